#include "support/touchPlayer.hpp"

#include "overlay/overlay.hpp"
#include "player/player.hpp"
#include "progression/progression.hpp"
#include "questions/view/questionLook.hpp"
#include "screens/screens.hpp"
#include "seating/seatLock.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/device/gameClock.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/widgets/view.hpp"
#include "support/questionDriver.hpp"
#include "support/venueDriver.hpp"

namespace vantoro {

TouchPlayer::TouchPlayer(GameDriver& game) : game_(game) {
  follow();
}

void TouchPlayer::follow() {
  game_.scope().listen(game_.modules().progression->challenges.completed,
                       [this](ChallengeKind kind) { journey.challengesCompleted.insert(kind); });
}

int TouchPlayer::credits() const {
  return game_.player().consumableData.playerCredits;
}

bool TouchPlayer::isLocked(int seat) const {
  const Player& player = game_.player();
  const auto stamp = player.prevT.find(seat);
  return stamp != player.prevT.end() &&
         lockTimeLeft(stamp->second, game_.context().clock.utcSecond(),
                      lockoutSeconds(player.creditData.halfLockoutTime)) > 0s;
}

bool TouchPlayer::isPlayable(int seat) const {
  const Player& player = game_.player();
  return game_.player().progress().unlocks.unlockedBlocks[player.seating.seat(seat).blockNumber] &&
         !player.prevA[seat].isRight() && !isLocked(seat);
}

std::optional<int> TouchPlayer::nextSeat() const {
  const Challenges& challenges = game_.modules().progression->challenges;
  std::optional<int> lowest;
  for (const SeatRecord& seat : game_.player().seating.seatsTable()) {
    if (!isPlayable(seat.number)) continue;
    if (challenges.markOf(seat.number)) return seat.number;
    if (!lowest) lowest = seat.number;
  }
  return lowest;
}

testing::AssertionResult TouchPlayer::settle() {
  const MenuOverlay& blind = game_.modules().overlay->menuOverlay;
  for (int round = 0; round < 400; ++round) {
    const Bounds screen = game_.visibleBounds();
    const double middle = screen.center().x;
    // The host may come up over a block's pop-up, as the day's bonus does over a stamp that a new
    // day's start shows again, and takes the taps until he is answered.
    const bool isHostTalking = game_.context().showing.hasInfoPopupOpen();
    if (!game_.alertText().empty()) {
      // An alert stands over everything. Its first button keeps what the device has, or says no.
      game_.answerAlert(1);
    } else if (const OpenQuestion* question = openQuestion(game_)) {
      // A tap meant for the host may have landed on a seat. The host may come up in front of the
      // question, as the day's bonus does, and is seen to first.
      const QuestionPhase phase = question->phase();
      if (isHostTalking) {
        answerHost();
      } else if (question->wasAlreadyRight()) {
        if (phase == QuestionPhase::viewing) game_.tap(screen.center());
      } else if (phase == QuestionPhase::opening || phase == QuestionPhase::running) {
        // It may run out of time while the host talks, which is as good.
        if (auto answered = answer(true); !answered && openQuestion(game_)) return answered;
      }
    } else if (game_.find("wheelDisc") && !game_.find("wheelResult")) {
      if (auto spun = spinWheel(); !spun) return spun;
      game_.tap("wheelResult");
    } else if (game_.find("sharePopup") || game_.find("loginPopup") ||
               (game_.find("fbTVLoginPopup") && !isHostTalking)) {
      // Before the blind, since a log-in asked for on the settings page shows its code over it.
      // The host may talk over the code, and is answered first.
      game_.tap("cancel");
    } else if (blind.getIsBlindLowered()) {
      game_.drag({middle, screen.yMax - 300}, {middle, screen.yMin + 100}, 500ms);
    } else if (game_.find("pointer") && blind.waitForBlindDown) {
      // The host's hand shows where to pull the blind down.
      game_.drag({middle, screen.yMin + 200}, {middle, screen.yMax - 300}, 1s);
    } else if (game_.find("stamp") && !isHostTalking) {
      ++journey.blockUnlocks;
      game_.tap(besidePanel());
    } else if (game_.find("getZorbit") || game_.find("seatLock") ||
               (game_.find("blockLock") && !isHostTalking)) {
      game_.tap(game_.find("cross") ? game_.find("cross")->localToContent() : besidePanel());
    } else if (game_.modules().screens->rateGamePopup.isShowing()) {
      game_.tap(besidePanel());
    } else if (isHostTalking) {
      answerHost();
    } else if (canChooseSeat(game_) && blind.getIsBlindRaised()) {
      return testing::AssertionSuccess();
    }
    game_.run(300ms);
  }
  return testing::AssertionFailure() << "The venue stayed busy: " << game_.describe();
}

testing::AssertionResult TouchPlayer::spinWheel() {
  // A flick while the wheel is still coming in misses it.
  for (int flick = 0; flick < 5; ++flick) {
    if (!game_.waitFor("wheelDisc")) break;
    const Vec2 hub = game_.find("wheelDisc")->localToContent();
    game_.drag(hub + Vec2{800, 500}, hub + Vec2{800, -500});
    if (game_.waitFor("wheelResult", 20s)) {
      ++journey.wheelsSpun;
      return testing::AssertionSuccess();
    }
  }
  return testing::AssertionFailure() << "The wheel did not stop: " << game_.describe();
}

void TouchPlayer::answerHost() {
  const Phrases& phrases = game_.context().phrases;
  if (game_.find("confirm")) {
    game_.tap("confirm");
  } else if (game_.find(phrases("no"))) {
    game_.tap(phrases("no"));
  } else if (game_.find(phrases("yes"))) {
    game_.tap(phrases("yes"));
  } else {
    game_.tap(game_.visibleBounds().center());
  }
  game_.run(400ms);
}

Vec2 TouchPlayer::besidePanel() const {
  const VisibleArea& screen = game_.context().screen;
  return {screen.maxVisX - 20, screen.maxVisY - 20};
}

testing::AssertionResult TouchPlayer::openSeat(int seat) {
  // A block that has just opened shows its stamp at the first touch, which takes the seat's tap.
  testing::AssertionResult opened = vantoro::openSeat(game_, seat);
  for (int attempt = 0; attempt < 3 && !opened; ++attempt) {
    if (auto settled = settle(); !settled) return settled;
    opened = vantoro::openSeat(game_, seat);
  }
  return opened;
}

testing::AssertionResult TouchPlayer::tapSeatFor(int seat, std::string_view popup) {
  // The first tap may go to a can, or raise the blind.
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (auto settled = settle(); !settled) return settled;
    if (auto tapped = tapSeat(game_, seat); !tapped) return tapped;
    for (int round = 0; round < 20; ++round) {
      if (game_.find(popup)) return testing::AssertionSuccess();
      if (game_.context().showing.hasInfoPopupOpen()) answerHost();
      game_.run(300ms);
    }
  }
  return testing::AssertionFailure() << popup << " did not come: " << game_.describe();
}

testing::AssertionResult TouchPlayer::answer(bool isRight) {
  // The host may speak, or a friend's share sheet stand, before the answers can be reached.
  const auto isInTheWay = [&] {
    return !waitForCountdown(game_) || game_.find("sharePopup") ||
           game_.context().showing.hasInfoPopupOpen();
  };
  for (int wait = 0; wait < 100 && openQuestion(game_) != nullptr && isInTheWay(); ++wait) {
    if (game_.find("sharePopup")) game_.tap("cancel");
    if (game_.context().showing.hasInfoPopupOpen()) answerHost();
  }
  if (openQuestion(game_) == nullptr) {
    return testing::AssertionFailure() << "The question ran out first: " << game_.describe();
  }
  // Once every wrong answer has been tried, the right one is all that is left to give.
  const bool givesRight = isRight || openQuestion(game_)->candidates().empty();
  const int choice = givesRight ? rightAnswer(game_) : wrongAnswer(game_);
  if (auto result = chooseAnswer(game_, choice); !result) return result;
  if (!givesRight) ++journey.wrongAnswers;
  return waitForQuestionToClose(game_);
}

testing::AssertionResult TouchPlayer::useHint(Hint hint) {
  if (auto result = waitForCountdown(game_); !result) return result;
  const std::string button = hintButtonName(hint);
  for (int wait = 0;
       wait < 60 && (!game_.find(button) || game_.context().showing.hasInfoPopupOpen()); ++wait) {
    if (game_.context().showing.hasInfoPopupOpen()) answerHost();
    game_.run(250ms);
  }
  if (auto result = tapHint(game_, hint); !result) return result;
  journey.hintsUsed.insert(hint);
  switch (hint) {
    case Hint::askFriend:
      if (auto shown = game_.waitFor("share"); !shown) return shown;
      game_.tap("share");
      return waitForQuestionToClose(game_);
    case Hint::fiftyFifty: return answer(true);
    case Hint::instantWin: return waitForQuestionToClose(game_);
  }
  return testing::AssertionFailure() << "No such hint";
}

testing::AssertionResult canStillOpenAQuestion(GameDriver& game) {
  TouchPlayer player(game);
  for (int wait = 0; wait < 4; ++wait) {
    if (auto settled = player.settle(); !settled) return settled;
    const std::optional<int> seat = player.nextSeat();
    if (seat && player.credits() >= CreditData::creditsToAnswer) return player.openSeat(*seat);
    game.suspendFor(6h);  // For the energy, or for a lock to end.
  }
  return testing::AssertionFailure() << "No seat came free: " << game.describe();
}

}  // namespace vantoro
