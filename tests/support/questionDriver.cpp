/*
 * Plays an open question by touch and prepares the resources of a picture edition. Answering goes
 * in a fixed order: wait until the countdown runs, pick an answer from the question then open, tap
 * it, and wait until the question has gone. A step that fails hands its result on, with the screen
 * described, and the later steps are skipped.
 */
#include "support/questionDriver.hpp"

#include "platform/crypto/crypto.hpp"
#include "questions/questions.hpp"
#include "questions/view/questionLook.hpp"
#include "shared/state/showingGate.hpp"
#include "support/contextDriver.hpp"

namespace vantoro {
namespace {

testing::AssertionResult failure(GameDriver& game, std::string_view what) {
  return testing::AssertionFailure() << what << ": " << game.describe();
}

// The answer is picked through a function rather than passed in as a number, because the pickers
// read the open question without a null check and so must run after the wait.
testing::AssertionResult answer(GameDriver& game, int (*pick)(GameDriver&)) {
  if (auto result = waitForCountdown(game); !result) return result;
  if (auto result = chooseAnswer(game, pick(game)); !result) return result;
  return waitForQuestionToClose(game);
}

}  // namespace

const OpenQuestion* openQuestion(GameDriver& game) {
  return game.modules().questions->questionPopup().openQuestion();
}

testing::AssertionResult waitForCountdown(GameDriver& game) {
  const auto takesAnswers = [&] {
    const OpenQuestion* question = openQuestion(game);
    // The null test comes first, since the condition is also tried on frames where no question is
    // open.
    return question != nullptr && question->isRunning() &&
           game.context().showing.timeBetweenPopups() <= 0ms;
  };
  return game.runUntil(takesAnswers, 10s) ? testing::AssertionSuccess()
                                          : failure(game, "No countdown");
}

int rightAnswer(GameDriver& game) {
  return openQuestion(game)->record().a;
}

int wrongAnswer(GameDriver& game) {
  return openQuestion(game)->candidates().at(0);
}

testing::AssertionResult chooseAnswer(GameDriver& game, int answer) {
  if (auto result = waitForCountdown(game); !result) return result;
  game.tap(answerButtonName(answer));
  if (openQuestion(game)->lastSelectedAnswer() == answer) return testing::AssertionSuccess();
  return failure(game, "The answer was not taken");
}

testing::AssertionResult tapHint(GameDriver& game, Hint hint) {
  if (auto result = game.waitFor(hintButtonName(hint)); !result) return result;
  game.tap(hintButtonName(hint));
  return testing::AssertionSuccess();
}

testing::AssertionResult waitForQuestionToClose(GameDriver& game) {
  const auto isClosed = [&] { return openQuestion(game) == nullptr; };
  // Stops at whichever comes first, the question's end or the "Next" button. If neither comes
  // within 60 s, the last check below reports the failure.
  if (game.runUntil([&] { return isClosed() || game.find("nextButton"); }, 60s) && !isClosed()) {
    // The button is already there; this lets it come to rest before the tap.
    if (auto result = game.waitFor("nextButton"); !result) return result;
    game.tap("nextButton");
  }
  return game.runUntil(isClosed, 1s) ? testing::AssertionSuccess()
                                     : failure(game, "The question stays");
}

testing::AssertionResult answerRight(GameDriver& game) {
  return answer(game, rightAnswer);
}

testing::AssertionResult answerWrong(GameDriver& game) {
  return answer(game, wrongAnswer);
}

TestOptions pictureEdition(TestOptions options) {
  const std::string passPhrase = "for the test edition only";
  options.settings.set("picturePassPhrase", passPhrase);
  for (const auto& [name, contents] : testEdition("fenwarra")) {
    const std::filesystem::path file = name;
    // Pictures move from `questionPictures` to `qData` and lose their extension:
    // `questionPictures/7.png` becomes `qData/7`. Other files keep their name and contents.
    if (file.parent_path() != "questionPictures") {
      options.resources.emplace(name, contents);
    } else {
      options.resources.emplace("qData" / file.stem(), crypto::base64Encode(crypto::aesEncrypt(
                                                           contents, crypto::md5Hex(passPhrase))));
    }
  }
  return options;
}

}  // namespace vantoro
