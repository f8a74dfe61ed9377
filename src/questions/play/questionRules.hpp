#pragma once

#include <array>

#include "platform/core/time.hpp"

namespace vantoro {

/// Numbered as their buttons are.
enum class Hint { askFriend = 1, fiftyFifty, instantWin };

inline constexpr std::array allHints{Hint::askFriend, Hint::fiftyFifty, Hint::instantWin};

/// What an answer or a hint was chosen with.
enum class QuestionControl { touch, remote };

/// What differs between the question pop-ups. The defaults are those of a text question.
struct QuestionRules {
  static constexpr Milliseconds slideInTime = 750ms;
  static constexpr Milliseconds judgeDelay = 1200ms;
  static constexpr int hint2SeatCount = 13;
  static constexpr int hint3SeatCount = 19;

  Milliseconds timeLimit = 20s;
  Milliseconds openingTime = slideInTime;  ///< From the opening to the start of the countdown.
  Milliseconds hint2Time = 15s;            ///< The time left at which the fifty-fifty comes up.
  Milliseconds hint3Time = 8s;
  Milliseconds drainBase = 1750ms;  ///< How long a full bar takes to drain into the energy bar.
  bool offersAskFriend = true;
  double dimmedOpacity = 0.6;  ///< Of the other answers while one is held or chosen.
  /// The fifty-fifty has a sound of its own where the edition has one; otherwise every hint that
  /// is used plays the hint sound.
  bool hasFiftyFiftySound = true;
  /// The question stays, with the buttons favourite, share and next, until the player moves on.
  bool hasPostQuestionButtons = false;
  /// An ad-token question is free, yet shows the strip of what a right answer gives back, and
  /// stands for the first question that was charged before its tutorial.
  bool isAdTokenCountedAsPaid = false;
  /// The middle of the top bar slides out while a question is played.
  bool clearsTopBarMiddle = false;
  /// The drain into the energy bar sounds, and the vibration follows it, also in an edition that
  /// has no cheer to end it with.
  bool drainsWithoutCheers = true;
  /// From the end of the camera's flash to the share pop-up that asks a friend.
  Milliseconds askFriendDelay{};
  /// The back key asks whether to leave also once the seat has been answered right, until the
  /// question closes.
  bool asksToLeaveOnceRight = true;
  /// In the simulator the host explains the fifty-fifty even with the tutorials off.
  bool explainsFiftyFiftyInSimulator = true;
};

}  // namespace vantoro
