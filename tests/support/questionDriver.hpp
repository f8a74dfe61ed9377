#pragma once

#include "questions/play/openQuestion.hpp"
#include "support/gameDriver.hpp"

// What a player does in a question, done by touch. Each gives a failure that says what is on the
// screen, for ASSERT_TRUE.
//
//     ASSERT_TRUE(openSeat(game, 1));
//     ASSERT_TRUE(answerRight(game));

namespace vantoro {

/// Null while none is open.
const OpenQuestion* openQuestion(GameDriver& game);

/// Runs until the open question's countdown runs, and answers are accepted.
testing::AssertionResult waitForCountdown(GameDriver& game);

/// The open question's right answer, and its first wrong one that has not been tried.
int rightAnswer(GameDriver& game);
int wrongAnswer(GameDriver& game);

/// Waits for the countdown and taps an answer; the verdict is still to come.
testing::AssertionResult chooseAnswer(GameDriver& game, int answer);
/// Waits for the hint's button to come up, and taps it.
testing::AssertionResult tapHint(GameDriver& game, Hint hint);

/// Runs until the question has gone, pressing "Next" after a picture question. A host pop-up that
/// came up is left open.
testing::AssertionResult waitForQuestionToClose(GameDriver& game);

/// Chooses, and runs until the question has gone.
testing::AssertionResult answerRight(GameDriver& game);
testing::AssertionResult answerWrong(GameDriver& game);

/// The picture test edition, with its question pictures enciphered and the pass phrase to them. It
/// has no sounds of its own.
TestOptions pictureEdition(TestOptions options = {});

}  // namespace vantoro
