#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/signal.hpp"
#include "player/frameState.hpp"
#include "player/tables/creditData.hpp"

namespace vantoro {

class Json;
class Player;
struct Context;

/// What the energy account decides besides the balance, for the bar and the energy pop-up to read
/// through EnergyAccount::state().
struct EnergyState {
  /// The bar may change: not from the start until its first activation, nor in the background.
  bool canUpdateZBBar = false;
  std::vector<CreditGrant> creditsWaiting;  ///< Granted while the bar could not change.
  double powerScale = 1;          ///< How full the recharge ring is, 0.01 to 1, as of this frame.
  int tuesMultiplier = 1;         ///< Of the recharge: 3 when the due time falls on a Tuesday.
  double friendRechargeRate = 1;  ///< Of the recharge, by the friends who play.
  bool purchaseMade = false;      ///< The player owns an energy upgrade; the profile keeps it.
  /// The credits of the first filled row, which the host pays as its page closes; 0 once paid.
  std::optional<int> rowRewardSize;
};

/// The player's energy: every change of the balance, and the clock that recharges it.
///
/// While the energy bar may not change (during loading and in the background), a grant waits in
/// `creditsWaiting` and a charge is dropped. Waiting grants are saved with the balance, and so is
/// what is still on its way to the bar: the game may be stopped dead at any moment, and the next
/// start pays it once.
class EnergyAccount {
public:
  /// `owner` saves the two credit files when asked, and calls write() for them.
  EnergyAccount(Context& context, Player& owner, CreditData& creditData,
                ConsumableData& consumableData);

  /// Once; later calls do nothing.
  void load();
  /// Asks the owner to save the two credit files, also behind the splash.
  void save();
  /// Writes the two credit files, for the owner. Does nothing before load().
  void write();

  /// Grants credits or, below 0, spends them, and asks to save. A grant stops at the cap unless
  /// `allowOverMax` is set. An amount of 0 saves what else has changed in the two tables.
  void updateCredits(int amount, bool allowOverMax = false, bool skipFriendsRefresh = false);
  /// Lets the bar change, and pays the waiting grants, newest first.
  void activateZBBar();
  /// Keeps the bar as it is until the next activateZBBar(); grants wait meanwhile.
  void deactivateZBBar() { state_.canUpdateZBBar = false; }
  /// Queues grants until the bar is next activated, and asks to save them. Loads the account
  /// first, for a link that opens the game may bring them before the loader has run.
  void queueGrants(const std::vector<CreditGrant>& grants);
  /// Strikes off the waiting grants that `isVoid` picks, such as a refund for an answer that did
  /// not reach the disk.
  void dropWaitingGrants(const std::function<bool(const CreditGrant&)>& isVoid);
  /// Pays the energy earned while away.
  void onStartCreditCheck();

  /// Whether the last run promised that reward already. Its credits are then waiting, and the
  /// reward, given again because its own record did not reach the disk, must pay nothing.
  bool wasPromisedEarlier(std::string_view reward) const;
  /// Once the progress is wiped, no record of it can be given again, and every reward pays anew.
  void forgetPromises() { promisedEarlier_.clear(); }

  /// Holds the first filled row's credits for the host to pay as its page closes.
  void holdRowReward(int credits) { state_.rowRewardSize = credits; }
  /// The held row's credits, for the host's page, which pays its usual reward when none were held.
  /// Nothing is held afterwards.
  std::optional<int> takeRowReward() { return std::exchange(state_.rowRewardSize, std::nullopt); }
  /// The held row's credits, for a game that ends before the host's page has paid them. The page
  /// then pays nothing.
  std::optional<int> payRowRewardEarly();

  /// The profile's keys of the account, read as the profile is restored: an upgrade that the
  /// credit files show outweighs a profile that says there is none.
  void readProfile(const Json& profile);
  void writeProfile(Json& profile) const;

  /// Works out the recharge interval again, after a change of an upgrade or a multiplier.
  void setTimeBetweenCredits();
  /// Takes over a catalogue's seconds to a step.
  void setBaseTimeBetweenCredits(RechargeSpan base);
  /// Works out the interval after a change of the number of friends who play.
  void setFriendsMultiplier();
  /// What that many friends would give; 1 for a player who is not on the social network.
  double getFriendsMultiplierForValue(int friendCount) const;

  // Upgrades that are given rather than bought, as by a promo code. Each asks to save.

  /// Owns the recharge at 2, 5 or 10 times its speed; another rate owns nothing. The interval is
  /// worked out again either way.
  void ownRechargeRate(int rate);
  /// Owns the shorter seat lock.
  void ownShortLockout();
  /// Owns a cap of CreditData::doubleCap or maxPossibleCredits; another owns nothing. A cap that
  /// the player has already is never lowered.
  void ownCap(int cap);

  /// One frame of the recharge, which also sets `powerScale`.
  void recharge(const FrameState& frame);
  /// The recharge clock runs on frame time, so it must be set again after an absence.
  void resetRechargeClock();

  /// Asks for what has been promised and has not reached the bar, such as the credits that reward
  /// cans carry: each listener adds its own. Every save writes them among the waiting grants.
  Signal<std::vector<CreditGrant>&> creditsOnTheWay;

  const EnergyState& state() const { return state_; }

  /// The energy bar must show the balance at once, without moving there.
  Signal<> balanceRestated;
  /// A change that did not ask to skip the refresh of the player's copy on the server.
  Signal<> friendsRefreshWanted;

private:
  int multiplierAt(RechargeTime time) const;

  Context& context_;
  Player& owner_;
  CreditData& creditData_;
  ConsumableData& consumableData_;
  EnergyState state_;
  bool isLoaded_ = false;
  RechargeTime rechargeClock_;
  std::optional<RechargeSpan> lastInterval_;
  std::set<std::string, std::less<>> promisedEarlier_;
};

}  // namespace vantoro
