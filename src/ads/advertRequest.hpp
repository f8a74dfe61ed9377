#pragma once

#include <optional>
#include <utility>

#include "shared/kinds/adType.hpp"

namespace vantoro {

/// The advert that the game has asked for, and the seats that an advert for a seat lock concerns.
/// The advert layer keeps it: whoever offers an advert says what it is for through these calls,
/// and everyone else only asks.
class AdvertRequest {
public:
  /// The kind asked for last, until it could not be shown.
  std::optional<AdType> adType() const { return adType_; }
  /// The seat whose lock a "locked" advert lifts.
  std::optional<int> adSeatNum() const { return adSeatNum_; }

  void ask(AdType kind) { adType_ = kind; }
  /// No advert could be shown: the request ends, and this is what it asked for.
  std::optional<AdType> fail() { return std::exchange(adType_, std::nullopt); }
  /// The seat-lock pop-up is about to offer an advert for this seat.
  void aimAt(int seat) { adSeatNum_ = seat; }
  /// An advert has lifted the seat's lock.
  void lockLifted(int seat) {
    canPlayUnlockSound_ = seat;
    if (adSeatNum_ == seat) adSeatNum_.reset();
  }
  /// Whether the unlock sound is due for the seat whose clock goes; it is due once.
  bool takeUnlockSound(int seat) {
    if (canPlayUnlockSound_ != seat) return false;
    canPlayUnlockSound_.reset();
    return true;
  }

private:
  std::optional<AdType> adType_;
  std::optional<int> adSeatNum_;
  std::optional<int> canPlayUnlockSound_;
};

}  // namespace vantoro
