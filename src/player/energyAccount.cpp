/*
 * Keeps the player's credits in step with grants, charges and elapsed time. A change of the
 * balance ends in updateCredits(), which applies it or, while the bar may not change, leaves a
 * grant in `creditsWaiting` for activateZBBar(). Time pays in two ways: recharge() counts frames,
 * and onStartCreditCheck() settles a whole absence through catchUp(). setTimeBetweenCredits() must
 * follow a change of any rate that it divides by. save() asks the owner, which calls write() back
 * for the files.
 */
#include "player/energyAccount.hpp"

#include <algorithm>
#include <utility>

#include "platform/platform.hpp"
#include "platform/services/notices.hpp"
#include "platform/services/services.hpp"
#include "player/energyRules.hpp"
#include "player/player.hpp"
#include "player/tables/profileFields.hpp"
#include "shared/device/gameClock.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/loginState.hpp"
#include "shared/storage/jsonHandler.hpp"

namespace vantoro {
namespace {

/// Beside the balance, so that paying a grant and striking it off are one write.
constexpr const char* waitingGrantsKey = "creditsWaiting";
constexpr const char* purchaseMadeKey = "purchaseMade";

constexpr int tuesday = 3;
constexpr int debugImageTokens = 5;
constexpr RechargeSpan shortestBaseInterval = 1s;
constexpr double leastPowerScale = 0.01;

}  // namespace

// Starts the recharge clock at the offset clock, so that recharge() has a sound base even before
// onStartCreditCheck().
EnergyAccount::EnergyAccount(Context& context, Player& owner, CreditData& creditData,
                             ConsumableData& consumableData)
    : context_(context), owner_(owner), creditData_(creditData), consumableData_(consumableData) {
  resetRechargeClock();
}

void EnergyAccount::load() {
  // queueGrants() may have loaded the account already; a second read would put the saved grants in
  // the queue twice.
  if (std::exchange(isLoaded_, true)) return;
  const GameConfig& config = context_.config;

  creditData_ = readCreditData(context_.jsonHandler.loadFile(creditDataFile));
  // Joined with what is known so far, so neither this nor a later readProfile() can take the flag
  // back.
  state_.purchaseMade |=
      creditData_.maxCreds200 || creditData_.maxCreds300 || creditData_.halfLockoutTime;
  setTimeBetweenCredits();

  const Json holdings = context_.jsonHandler.loadFile(consumableDataFile);
  consumableData_ = readConsumableData(holdings);
  if (config.isDebug)
    consumableData_.imageTokens = std::max(consumableData_.imageTokens, debugImageTokens);

  // The link that started the game may have queued a grant already.
  std::vector<CreditGrant> kept;
  readField(holdings[waitingGrantsKey], kept);
  // Saved grants go in front of those queued in this run, which keeps the newest at the back,
  // where activateZBBar() starts.
  state_.creditsWaiting.insert(state_.creditsWaiting.begin(), kept.begin(), kept.end());
  for (const CreditGrant& grant : kept) {
    // Grants of this run stay out: the set tells of earlier promises alone, and a grant without a
    // reward name cannot be recognised again.
    if (!grant.reward.empty()) promisedEarlier_.insert(grant.reward);
  }
}

void EnergyAccount::save() {
  owner_.requestSave(energyFiles);
}

void EnergyAccount::write() {
  // Before load() the tables hold no saved values, and writing them would replace the player's
  // files.
  if (!isLoaded_) return;
  Json holdings = writeConsumableData(consumableData_);
  // A copy, for the listeners add credits that are still on their way; in the live queue they
  // would be paid twice, once from there and once on arrival.
  std::vector<CreditGrant> waiting = state_.creditsWaiting;
  creditsOnTheWay.emit(waiting);
  if (!waiting.empty()) holdings.set(waitingGrantsKey, writeField(waiting));

  // The due time moves on only once what fell due is safe.
  if (context_.jsonHandler.saveData(holdings, consumableDataFile)) {
    context_.jsonHandler.saveData(writeCreditData(creditData_), creditDataFile);
  }
}

void EnergyAccount::updateCredits(int amount, bool allowOverMax, bool skipFriendsRefresh) {
  const GameConfig& config = context_.config;
  if (!skipFriendsRefresh) friendsRefreshWanted.emit();

  if (state_.canUpdateZBBar) {
    int& balance = consumableData_.playerCredits;
    balance = changedBalance(balance, amount, creditData_.maxCredits, allowOverMax);
  } else if (amount > 0) {
    // A charge or an amount of 0 leaves nothing in the queue, though the save below still follows.
    state_.creditsWaiting.push_back({amount, allowOverMax});
  }

  // The multiplier belongs to the day of the next due time, not to today: a step due just after
  // midnight on Tuesday counts as Tuesday's already.
  const int multiplier = multiplierAt(creditData_.time.value_or(context_.clock.offsetNow()));
  if (std::exchange(state_.tuesMultiplier, multiplier) != multiplier) setTimeBetweenCredits();

  if (!config.isSimulator) context_.platform.services.localNotices->cancelAll();
  save();
}

void EnergyAccount::activateZBBar() {
  // Must come before the loop, or updateCredits() would put each grant back in the queue and the
  // loop would not end.
  state_.canUpdateZBBar = true;
  while (!state_.creditsWaiting.empty()) {
    const CreditGrant grant = state_.creditsWaiting.back();
    // Taken off before it is paid, because updateCredits() may write the files at once, and they
    // would then show the grant both in the balance and as waiting.
    state_.creditsWaiting.pop_back();
    updateCredits(grant.amount, grant.allowOverMax);
  }
}

void EnergyAccount::queueGrants(const std::vector<CreditGrant>& grants) {
  // Without this, write() would return early and the new grants would miss the disk.
  load();
  state_.creditsWaiting.insert(state_.creditsWaiting.end(), grants.begin(), grants.end());
  save();
}

void EnergyAccount::dropWaitingGrants(const std::function<bool(const CreditGrant&)>& isVoid) {
  std::erase_if(state_.creditsWaiting, isVoid);
}

void EnergyAccount::onStartCreditCheck() {
  balanceRestated.emit();
  // catchUp() measures the absence up to this clock, so it must be set first.
  resetRechargeClock();
  const CatchUp earned = catchUp(creditData_, consumableData_.playerCredits, rechargeClock_,
                                 [this](RechargeTime time) { return multiplierAt(time); });
  creditData_.time = earned.nextDue;
  state_.tuesMultiplier = earned.multiplier;
  setTimeBetweenCredits();
  // The steps may add up to more than the room left, so the grant goes through the cap. It also
  // saves the new due time, even when nothing was earned.
  updateCredits(earned.grant);
}

bool EnergyAccount::wasPromisedEarlier(std::string_view reward) const {
  return promisedEarlier_.contains(reward);
}

std::optional<int> EnergyAccount::payRowRewardEarly() {
  // Leaves 0 rather than nothing, so that takeRowReward() later finds a row that is paid, not one
  // that was never held.
  if (!state_.rowRewardSize) return std::nullopt;
  return std::exchange(*state_.rowRewardSize, 0);
}

void EnergyAccount::readProfile(const Json& profile) {
  state_.purchaseMade |= profile[purchaseMadeKey].boolOr(false);
}

void EnergyAccount::writeProfile(Json& profile) const {
  profile.set(purchaseMadeKey, state_.purchaseMade);
}

void EnergyAccount::setTimeBetweenCredits() {
  const int rate = creditData_.ownedRate();
  state_.purchaseMade |= rate > 1;
  // A base of 60 s with a rate of 2, Tuesday's 3 and a friends' rate of 2 gives 60 / 12 = 5 s.
  creditData_.timeBetweenCredits = creditData_.baseTimeBetweenCredits /
                                   (rate * state_.tuesMultiplier * state_.friendRechargeRate);
}

void EnergyAccount::ownRechargeRate(int rate) {
  switch (rate) {
    case 2: creditData_.creditRatex2 = true; break;
    case 5: creditData_.creditRatex5 = true; break;
    case 10: creditData_.creditRatex10 = true; break;
    default: break;
  }
  // Also sets `purchaseMade`, from the rate now owned.
  setTimeBetweenCredits();
  save();
}

void EnergyAccount::ownShortLockout() {
  creditData_.halfLockoutTime = true;
  state_.purchaseMade = true;
  save();
}

void EnergyAccount::ownCap(int cap) {
  if (cap == CreditData::doubleCap) {
    creditData_.maxCreds200 = true;
  } else if (cap == CreditData::maxPossibleCredits) {
    creditData_.maxCreds300 = true;
  } else {
    return;
  }
  state_.purchaseMade = true;
  creditData_.maxCredits = std::max(creditData_.maxCredits, cap);
  save();
}

void EnergyAccount::setBaseTimeBetweenCredits(RechargeSpan base) {
  // The lower bound keeps the interval above 0, since recharge() divides by it.
  creditData_.baseTimeBetweenCredits = std::max(base, shortestBaseInterval);
  setTimeBetweenCredits();
}

void EnergyAccount::setFriendsMultiplier() {
  const LoginState& login = context_.login;
  state_.friendRechargeRate = getFriendsMultiplierForValue(login.social.numberOfFriends);
  setTimeBetweenCredits();
}

double EnergyAccount::getFriendsMultiplierForValue(int friendCount) const {
  return context_.login.social.facebookID.empty() ? 1 : friendsMultiplier(friendCount);
}

void EnergyAccount::recharge(const FrameState& frame) {
  rechargeClock_ += frame.dt;
  const RechargeSpan interval = creditData_.timeBetweenCredits;
  const RechargeTime fullStepAway = rechargeClock_ + interval;
  // On the first frame there is no earlier interval to compare with, and that must not count as a
  // change of pace, which would pay a step.
  const bool hasNewInterval = std::exchange(lastInterval_, interval).value_or(interval) != interval;

  std::optional<RechargeTime>& due = creditData_.time;
  if (!due || consumableData_.playerCredits >= creditData_.maxCredits) {
    // With a full balance the due time keeps moving ahead, so the first charge starts a whole step
    // rather than paying at once.
    due = fullStepAway;
  } else if (hasNewInterval || rechargeClock_ >= *due) {
    // A change of pace completes the step in hand, so that the dial never jumps back. The clock
    // stays with the offset clock: moved on to the due time, it would set later due times ahead of
    // it, and a catch-up would then lose that time.
    due = fullStepAway;
    // The due time is set before this call, which reads it for the multiplier and may write it to
    // the disk.
    updateCredits(creditsPerRechargeStep, false, true);
  } else {
    // Brings back a due time that lies too far off: with 60 s to a step, one 200 s ahead becomes
    // 60 s.
    due = std::min(*due, fullStepAway);
  }
  // With 15 s left of 60 the ring stands at 0.75. Just after a step it would be 0, and is held at
  // 0.01.
  state_.powerScale = std::clamp(1 - (*due - rechargeClock_) / interval, leastPowerScale, 1.0);
}

void EnergyAccount::resetRechargeClock() {
  rechargeClock_ = context_.clock.offsetNow();
}

int EnergyAccount::multiplierAt(RechargeTime time) const {
  const DateTime date = context_.clock.calendar().localDate(std::chrono::floor<Seconds>(time));
  return date.weekday == tuesday ? tuesdayMultiplier : 1;
}

}  // namespace vantoro
