#pragma once

#include <optional>
#include <set>
#include <string_view>

#include "questions/play/questionRules.hpp"
#include "shared/kinds/challengeKind.hpp"
#include "support/gameDriver.hpp"

namespace vantoro {

/// A player who plays by touch alone and deals with whatever comes up as a person would: hears the
/// host out and says no to his offers, spins the wheel, puts pop-ups away and lifts the blind. It
/// looks at the game's state only to see what a person sees on the screen.
///
///     TouchPlayer player(game);
///     ASSERT_TRUE(player.settle());
///     ASSERT_TRUE(player.openSeat(*player.nextSeat()));
///     ASSERT_TRUE(player.answer(true));
class TouchPlayer {
public:
  /// What has come up on the way.
  struct Journey {
    int wrongAnswers = 0;
    int wheelsSpun = 0;
    int blockUnlocks = 0;
    std::set<Hint> hintsUsed;
    std::set<ChallengeKind> challengesCompleted;
  };

  explicit TouchPlayer(GameDriver& game);

  /// Runs, dealing with alerts, pop-ups and any question that is open, until a seat can be chosen.
  testing::AssertionResult settle();

  /// A seat of today's challenge first, then the lowest that can be played: its block is open, it
  /// is not filled and not locked. None when every such seat is locked.
  std::optional<int> nextSeat() const;
  bool isPlayable(int seat) const;
  bool isLocked(int seat) const;

  /// Brings the seat into view, taps it and runs until its question is open.
  testing::AssertionResult openSeat(int seat);
  /// Taps the seat until the pop-up of that name comes, and leaves that open.
  testing::AssertionResult tapSeatFor(int seat, std::string_view popup);
  /// Answers the open question, and runs until it has gone. Wrong when asked, unless every wrong
  /// answer has been tried already: then right.
  testing::AssertionResult answer(bool isRight);
  /// Asking a friend sends the question away; the other hints help to answer it right.
  testing::AssertionResult useHint(Hint hint);

  int credits() const;

  /// Call after a restart, which replaces everything that was followed.
  void follow();

  Journey journey;

private:
  testing::AssertionResult spinWheel();
  /// Taps through the host's pages, saying no to what he offers.
  void answerHost();
  Vec2 besidePanel() const;

  GameDriver& game_;
};

/// Whatever is on the screen, a player can get back to the seats and open a question: it settles,
/// and waits for energy or a lock to end when it must.
testing::AssertionResult canStillOpenAQuestion(GameDriver& game);

}  // namespace vantoro
