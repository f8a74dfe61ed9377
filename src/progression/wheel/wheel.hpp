#pragma once

#include <memory>

#include "platform/display/scope.hpp"
#include "player/profileSection.hpp"

namespace vantoro {

class BonusItem;
class MenuOverlay;
class Player;
class ProgressionHost;
struct Context;
struct TouchEvent;

/// The prize wheel that a filled block earns. There is no way out but to spin it. From the moment
/// it is earned until its prize has been handed over `wheelIsShowing` stays in the profile, which
/// the wheel keeps as a section of its own, so that the venue offers it again after a restart. Once
/// it has stopped, its result is saved with the holdings until the cans carry it, so that a game
/// stopped dead hands it over at the next start instead of spinning again. So each wheel pays
/// exactly once.
class Wheel : private ProfileSection {
public:
  /// Adds its section to the profile of `player`, which must not outlive it.
  Wheel(const Context& context, Player& player, MenuOverlay& menuOverlay, BonusItem& bonusItem,
        ProgressionHost& host);
  ~Wheel() override;

  /// From the moment that a wheel is earned until its prize has been handed over.
  bool wheelIsShowing() const { return wheelIsShowing_; }
  /// A filled block has earned a wheel, which is due from now on. Save the profile before the
  /// block is saved as rewarded, or a stop could lose it.
  void earn();

  /// Opens the wheel, after raising the blind if need be. Does nothing while there is one.
  void createWheel();
  /// The same for an offer that has had to wait: it lapses if the wheel has paid meanwhile.
  void createWheelIfDue();
  /// Takes the wheel away at once. One that has not paid is still due.
  void dismiss();
  /// Adds the credits of a result that is still on the screen, for when the game is left.
  void creditOutstanding();
  /// Hands over the result of a spin that the last run did not, and records it if need be.
  void settleEarlierSpin();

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
  /// Ends a spin's life at once, with its credits straight into the energy.
  void handOver(int credits);
  void markDone();

  void readProfile(Json& profile, const Json& unlockData) override;
  void writeProfile(Json& profile) const override;

  const Context& context_;
  Player& player_;
  MenuOverlay& menuOverlay_;
  BonusItem& bonusItem_;
  ProgressionHost& host_;
  bool wheelIsShowing_ = false;
  int creditsToPay_ = 0;
  std::unique_ptr<Showing> showing_;
  Task opening_;
  Scope scope_;
};

}  // namespace vantoro
