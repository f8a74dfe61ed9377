#pragma once

#include "platform/core/time.hpp"
#include "seating/answerMarks.hpp"

namespace vantoro {

/// What the player's progress says about one seat.
struct SeatState {
  AnswerMarks marks;
  bool isBlockOpen = true;
  bool hasQuestion = true;  ///< False when the bank left it a placeholder.
  bool isAsked = false;     ///< Shared with friends.
  Seconds lockTimeLeft{};

  /// Filling a seat or asking friends about it lifts its lock.
  bool isLockedOut() const { return lockTimeLeft > 0s && !isAsked && !marks.isRight(); }
};

/// What stands on a seat.
enum class SeatLook { filled, asked, lockedOut, triedWrong, untried };

SeatLook seatLook(const SeatState& seat);

/// What the player can pay for a question with.
struct Wallet {
  int credits = 0;
  int creditsToAnswer = 100;
  bool hasAdToken = false;  ///< One shows at the charge position.
};

enum class SeatAction {
  nothing,
  openQuestion,
  reportNoQuestion,
  offerEnergy,
  showLock,
  showBlockLock,
};

/// What choosing a seat does, by touch or by remote control.
SeatAction decideSeat(const SeatState& seat, const Wallet& wallet, int seatsFilled);

}  // namespace vantoro
