#pragma once

#include <memory>

#include "platform/core/scope.hpp"

namespace vantoro {

class BonusItem;
class MenuOverlay;
class Player;
class ProgressionHost;
struct Context;
struct TouchEvent;

/// The prize wheel that a filled block earns. There is no way out but to spin it. From the moment
/// it is earned until its prize has been handed over `wheelIsShowing` stays in the profile, so that
/// the venue offers it again after a restart. So each wheel pays exactly once.
class Wheel {
public:
  Wheel(const Context& context, Player& player, MenuOverlay& menuOverlay, BonusItem& bonusItem,
        ProgressionHost& host);
  ~Wheel();

  /// Opens the wheel, after raising the blind if need be. Does nothing while there is one.
  void createWheel();
  /// The same for an offer that has had to wait: it lapses if the wheel has paid meanwhile.
  void createWheelIfDue();
  /// Takes the wheel away at once. One that has not paid is still due.
  void dismiss();
  /// Adds the credits of a result that is still on the screen, for when the game is left.
  void creditOutstanding();

  /// The screen is about to be captured; the cursor must not be in the picture.
  Signal<> aboutToOpen;
  /// Instant wins or fifty-fifties were won.
  Signal<> hintsChanged;

private:
  struct Showing;

  void open();
  bool drag(const TouchEvent& event);
  void spinByRemote();
  void step();
  void award(int wedge);
  void close();
  void finish();
  void markDone();

  const Context& context_;
  Player& player_;
  MenuOverlay& menuOverlay_;
  BonusItem& bonusItem_;
  ProgressionHost& host_;
  int creditsToPay_ = 0;
  std::unique_ptr<Showing> showing_;
  Task opening_;
  Scope scope_;
};

}  // namespace vantoro
