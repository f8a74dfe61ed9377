#pragma once

#include "shared/widgets/popup.hpp"

namespace vantoro {

class Player;
class ProgressionHost;
class ShadowText;
class Shell;
struct Ads;

/// Counts down the lock on a seat, and offers an advert that lifts it.
class TimeUnlockPopup {
public:
  TimeUnlockPopup(const Context& context, Player& player, Ads& ads, Shell& shell,
                  ProgressionHost& host);

  /// False, and nothing opens, for a seat without a lock time and while it is showing.
  bool open(int seatNumber);
  void close() { popup_.close(); }
  /// Until it has slid out.
  bool isShowing() const { return popup_.isShowing(); }
  void dismiss() { popup_.dismiss(); }

private:
  void layOut(Group& content);
  Seconds remainingTime() const;
  void showTimeLeft();
  void askForAdvert();
  void liftLock(int seatNumber);

  const Context& context_;
  Player& player_;
  Ads& ads_;
  Shell& shell_;
  ProgressionHost& host_;
  int seatNumber_ = 0;
  EpochTime lockedAt_;
  Ref<ShadowText> time_;
  Ref<ShadowText> cost_;
  Task countdown_;
  Popup popup_;
  Scope scope_;
};

}  // namespace vantoro
