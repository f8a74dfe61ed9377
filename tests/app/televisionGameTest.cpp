// A new player's game on a television, played with the remote control's keys alone: through the
// welcome and the tutorial, answering every question right, spinning the wheel for each full block
// and taking the third block when it opens, until a seat of it is filled. The player looks at the
// game only for what a person sees: where the cursor is, which seats are filled and which answer
// is right.

#include <gtest/gtest.h>

#include <algorithm>

#include "overlay/cursor/venueFocus.hpp"
#include "overlay/overlay.hpp"
#include "player/player.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/state/gameGroups.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/widgets/view.hpp"
#include "support/questionDriver.hpp"
#include "support/remoteDriver.hpp"
#include "support/venueDriver.hpp"

namespace vantoro {
namespace {

int signOf(int number) {
  return (number > 0) - (number < 0);
}

/// A player who plays with the remote control's keys alone, and deals with whatever comes up as a
/// person would: hears the host out, spins the wheel and takes a block that has opened.
class KeyPlayer {
public:
  explicit KeyPlayer(GameDriver& game) : game_(game) {}

  int wheelsSpun = 0;
  int blocksTaken = 0;

  /// Deals with whatever is in the way until a seat can be chosen.
  testing::AssertionResult settle() {
    for (int round = 0; round < 400; ++round) {
      if (openQuestion(game_) != nullptr) {
        if (auto answered = answerRight(); !answered) return answered;
      } else if (game_.context().showing.wheelExists()) {
        // The first press spins it, and a later one closes it once it has stopped.
        for (int keys = 0; keys < 30 && game_.context().showing.wheelExists(); ++keys)
          press("enter");
        ++wheelsSpun;
      } else if (game_.context().showing.hasInfoPopupOpen()) {
        hearTheHost();
      } else if (game_.find("blockLock")) {
        // A block that has opened is stamped once its panel is in, and the centre key takes it.
        game_.run(1500ms);
        const bool hasOpened = game_.find("stamp") != nullptr;
        press(hasOpened ? "enter" : "back");
        blocksTaken += hasOpened;
      } else if (canChooseSeat(game_)) {
        return testing::AssertionSuccess();
      }
      game_.run(300ms);
    }
    return testing::AssertionFailure() << "The venue stayed busy: " << game_.describe();
  }

  /// The lowest seat that is not filled in a block that is open; 0 when there is none.
  int nextSeat() const {
    for (const SeatRecord& seat : game_.player().seating.seatsTable()) {
      if (game_.player().progress().unlocks.unlockedBlocks[seat.blockNumber] &&
          !isFilled(seat.number))
        return seat.number;
    }
    return 0;
  }

  bool isFilled(int seat) const { return game_.player().prevA[seat].isRight(); }

  /// Steers the cursor to the seat and presses it: zoomed out from block to block and in to the
  /// block, then from seat to seat.
  testing::AssertionResult openSeat(int seat) {
    const SeatingPlan& plan = game_.player().seating;
    const SeatRecord& target = plan.seat(seat);
    for (int keys = 0; keys < 100 && !game_.context().showing.hasQuestionPopUpOpen(); ++keys) {
      if (auto settled = settle(); !settled) return settled;
      const std::optional<int> current = cursor().getCurrentSeat();
      if (!current) return testing::AssertionFailure() << "No cursor: " << game_.describe();
      const SeatRecord& at = plan.seat(*current);
      const bool isCloseUp = zoom() > VenueFocus::closeUpScale;
      const int down = signOf(target.row - at.row);
      const int right = signOf(target.col - at.col);
      if (at.blockNumber != target.blockNumber) {
        press(isCloseUp ? "back"
                        : towards(seatOnScreen(game_, seat) - seatOnScreen(game_, *current)));
      } else if (!isCloseUp) {
        press("enter");
      } else if (down != 0 && (plan.find(at.blockNumber, at.row + down, at.col) || right == 0)) {
        press(down > 0 ? "down" : "up");
      } else if (right != 0) {
        press(right > 0 ? "right" : "left");
      } else {
        press("enter");
        game_.run(1s);
      }
    }
    if (game_.context().showing.hasQuestionPopUpOpen() == seat) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "Seat " << seat << " did not open: " << game_.describe();
  }

  /// Hears the host out, steers to the right answer and presses it, and runs until the question
  /// has gone.
  testing::AssertionResult answerRight() {
    for (int wait = 0; wait < 100 && openQuestion(game_) != nullptr &&
                       (!waitForCountdown(game_) || game_.context().showing.hasInfoPopupOpen());
         ++wait) {
      if (game_.context().showing.hasInfoPopupOpen()) hearTheHost();
    }
    if (openQuestion(game_) == nullptr) {
      return testing::AssertionFailure() << "The question ran out first: " << game_.describe();
    }
    // The answers stand in two columns.
    const int right = rightAnswer(game_) - 1;
    const QuestionFocus& focus = cursor().question.focus;
    for (int keys = 0; keys < 6 && focus.currentAnswer - 1 != right; ++keys) {
      const int at = focus.currentAnswer - 1;
      if (at / 2 != right / 2) {
        press(at / 2 < right / 2 ? "down" : "up");
      } else {
        press(at % 2 < right % 2 ? "right" : "left");
      }
    }
    press("enter");
    if (game_.runUntil([&] { return openQuestion(game_) == nullptr; }, 60s)) {
      return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "The question stays: " << game_.describe();
  }

private:
  MouseCursor& cursor() const { return game_.modules().overlay->mouseCursor; }
  double zoom() const { return game_.context().gameGroups.getGameGroup()->xScale; }
  void press(const char* key) { pressKeys(game_, {key}); }

  static const char* towards(Vec2 way) {
    if (std::abs(way.x) > std::abs(way.y)) return way.x > 0 ? "right" : "left";
    return way.y > 0 ? "down" : "up";
  }

  /// Turns the host's page; asked whether to have the tutorial, says yes.
  void hearTheHost() {
    const std::string yes = game_.context().phrases("yes");
    for (int keys = 0; keys < 2 && game_.find(yes) && !pointsAt(game_, yes); ++keys) press("left");
    press("enter");
  }

  GameDriver& game_;
};

TEST(TelevisionGame, ANewPlayerReachesTheThirdBlockByKeysAlone) {
  GameDriver game({.device = "tv"});
  KeyPlayer player(game);
  const auto hasFilledTheThirdBlock = [&] {
    return std::ranges::any_of(game.player().seating.seatsOfBlock(3), [&](const SeatRecord& seat) {
      return player.isFilled(seat.number);
    });
  };
  ASSERT_TRUE(game.runUntil([&] { return game.context().showing.hasInfoPopupOpen(); }));
  while (!hasFilledTheThirdBlock()) {
    ASSERT_TRUE(player.settle());
    const int seat = player.nextSeat();
    ASSERT_NE(seat, 0) << "Every open seat is filled";
    ASSERT_TRUE(player.openSeat(seat));
    ASSERT_TRUE(player.answerRight()) << "seat " << seat;
    ASSERT_TRUE(player.isFilled(seat)) << seat;
  }
  EXPECT_TRUE(game.player().settings().isUsingTutorials);
  EXPECT_EQ(player.wheelsSpun, 2);
  EXPECT_EQ(player.blocksTaken, 1);
}

}  // namespace
}  // namespace vantoro
