/*
 * Splits rewards into cans that appear one after another, and accounts for their credits until the
 * player has them. order() books each can in `toSpawn_` and sets its timer, spawn() turns it into
 * a RewardCan in `cans_`, and the can's callbacks report when it is collected and pay when it
 * lands. sweep() pays for cans that vanished with their parent. creditsOnTheWay() sums both lists,
 * so a credit has to leave one place before it enters the next, or it would be counted twice.
 */
#include "progression/cans/bonusItem.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "overlay/topbar/headerItems.hpp"
#include "player/player.hpp"
#include "progression/cans/canRules.hpp"
#include "progression/cans/rewardCan.hpp"
#include "shared/state/gameGroups.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr Milliseconds spawnInterval = 200ms;
/// For so long after a collection, what lies beneath the can ignores taps.
constexpr Milliseconds clickShieldTime = 250ms;
constexpr int scoresPageEgg = 3;

/// Adds credits, or takes them away, from the grant of their reward.
void addTo(std::vector<CreditGrant>& grants, const std::string& reward, int credits) {
  // Eggs arrive here with 0 credits, which must not open an empty grant.
  if (credits == 0) return;
  const auto grant = std::ranges::find(grants, reward, &CreditGrant::reward);
  if (grant == grants.end()) {
    grants.push_back({.amount = credits, .allowOverMax = true, .reward = reward});
    return;
  }
  grant->amount += credits;
  // A grant is dropped once it is back at zero. A reward of 60 is booked as 50 and then 60, and
  // falls to 10 and to nothing as its two cans appear.
  if (grant->amount == 0) grants.erase(grant);
}

}  // namespace

BonusItem::BonusItem(const Context& context, Player& player, const HeaderItems& headerItems)
    : context_(context),
      player_(player),
      headerItems_(headerItems),
      spawnScope_(context.scheduler),
      scope_(context.scheduler) {}

BonusItem::~BonusItem() = default;

// Without a venue the parent stays empty, and order() then credits the amount instead of showing
// cans.
void BonusItem::pay(int amount, std::string reward) {
  const Ref<Group> venue = context_.gameGroups.getGameGroup();
  pay(venue ? venue->contentToLocal(context_.screen.center()) : Vec2{}, amount, {}, false,
      std::move(reward));
}

void BonusItem::pay(Vec2 position, int amount, Ref<Group> parent, bool noAutoCollect,
                    std::string reward) {
  // Rewards without a name skip this check and are paid each time.
  if (!reward.empty() && player_.energy.wasPromisedEarlier(reward)) return;
  if (!parent) parent = context_.gameGroups.getGameGroup();
  order({.parent = std::move(parent),
         .position = position,
         .noAutoCollect = noAutoCollect,
         .reward = std::move(reward)},
        amount);
  // On the disk before whatever earned it is saved as rewarded.
  player_.energy.save();
}

void BonusItem::makeEggs(int kind, const Ref<Group>& hostGroup, const DisplayObject& anchorObject) {
  const Vec2 size = anchorObject.size();
  // A page that has not been laid out yet has nowhere to hide them.
  if (!hostGroup || hostGroup->size().x <= 0 || size.y <= 0) return;
  // With an anchor of 200 by 100 the point lies at (0, 100) from the group's position, and for
  // this one page at (-100, 50).
  const Vec2 shift = kind == scoresPageEgg ? -size / 2 : Vec2{};
  makeEggs(kind, hostGroup, hostGroup->position() + Vec2{0, size.y} + shift);
}

void BonusItem::makeEggs(int kind, const Ref<Group>& hostGroup, Vec2 position) {
  for (const int egg : player_.progress().days.easterEggs) {
    if (egg != kind) continue;
    // The amount is that of one large can, so each matching entry of the list gives one can.
    order({.parent = hostGroup,
           .position = position,
           .noAutoCollect = true,
           .eggKind = kind,
           .reward = eggReward(kind)},
          largeCanCredits);
  }
}

void BonusItem::moveToFront() const {
  for (const auto& can : cans_) {
    if (can->isHiddenEgg()) can->toFront();
  }
}

void BonusItem::strikeOffPaidEggs() {
  const auto isPaid = [this](int kind) {
    return player_.energy.wasPromisedEarlier(eggReward(kind));
  };
  player_.strikeOffEggs(isPaid);
}

// The day count is part of the name, so the same page's egg on another day counts as a different
// reward.
std::string BonusItem::eggReward(int kind) const {
  return fmt::format("egg {} of day {}", kind, player_.progress().days.eggDayCount);
}

// The flag is kept for cans that appear during the pause, whose clocks spawn() holds. The timers
// that make cans appear are not stopped.
void BonusItem::pauseTimers() {
  isPaused_ = true;
  for (const auto& can : cans_) can->holdClock(true);
}

void BonusItem::resumeTimers() {
  isPaused_ = false;
  for (const auto& can : cans_) can->holdClock(false);
}

int BonusItem::outstandingCredits() const {
  int credits = 0;
  for (const CreditGrant& grant : creditsOnTheWay()) credits += grant.amount;
  return credits;
}

std::vector<CreditGrant> BonusItem::creditsOnTheWay() const {
  // Starts from a copy of the cans still to appear and adds those on the screen; a landed can owes
  // 0 and changes nothing.
  std::vector<CreditGrant> grants = toSpawn_;
  for (const auto& can : cans_) addTo(grants, can->reward(), can->creditsOwed());
  return grants;
}

void BonusItem::creditOutstanding() {
  // The sum has to be taken before the lists are emptied. Clearing the spawn timers keeps their
  // callbacks from paying the same credits again.
  const int credits = outstandingCredits();
  spawnScope_.clear();
  toSpawn_.clear();
  // Hidden eggs owe nothing and so stay on their pages, and cans that have landed may finish their
  // bubbles.
  std::erase_if(cans_, [](const auto& can) { return can->creditsOwed() > 0; });
  credit(credits);
}

void BonusItem::discardAll() {
  spawnScope_.clear();
  toSpawn_.clear();
  cans_.clear();
}

// An amount of 120 gives cans of 50, 50, 10 and 10, which appear after 200, 400, 600 and 800 ms,
// as `number` starts at 1.
void BonusItem::order(CanOrder can, int amount) {
  const std::vector<int> worths = splitIntoCans(amount);
  can.count = static_cast<int>(worths.size());
  for (const int credits : worths) {
    can.credits = credits;
    // An egg is not promised until it is found, so it is never booked as owed.
    const int owed = can.eggKind ? 0 : credits;
    addTo(toSpawn_, can.reward, owed);
    // The timer holds its own copy of the can, because the loop goes on changing this one. The
    // booking is taken back first; from then on the new can answers for the credits, or they are
    // paid directly if the parent has gone.
    spawnScope_.after(can.number * spawnInterval, [this, can, owed] {
      addTo(toSpawn_, can.reward, -owed);
      if (can.parent && !can.parent->isRemoved()) {
        spawn(can);
      } else {
        credit(owed);
      }
    });
    ++can.number;
  }
}

void BonusItem::spawn(const CanOrder& can) {
  context_.sound.play(Sfx::fizzSpawn);
  const auto onCollected = [this, eggKind = can.eggKind] {
    noteCollected(eggKind);
    return flightTarget();
  };
  const auto onLanded = [this, credits = can.credits] { credit(credits); };
  cans_.push_back(
      std::make_unique<RewardCan>(context_, can, RewardCan::Callbacks{onCollected, onLanded}));
  // A new can's clock is already running, so a pause in force has to be applied to it.
  cans_.back()->holdClock(isPaused_);
  // One sweep serves all cans. It cancels itself when the list is empty, and the next can starts
  // it again.
  if (!sweeping_.isActive()) sweeping_ = scope_.everyFrame([this](const FrameEvent&) { sweep(); });
}

void BonusItem::noteCollected(std::optional<int> eggKind) {
  // RewardCan::collect() is already in its flying state when it calls this, which is why
  // creditsOwed() includes the egg in this save.
  if (eggKind) {
    // The can carries the egg's credits now, and must be on the disk before the egg is struck off.
    player_.energy.save();
    player_.collectEgg(*eggKind);
  }
  bonusItemClicked_ = true;
  // The old timer would otherwise end the shield early. With collections at 0 and 100 ms, it lasts
  // until 350 ms.
  clickedTimer_.cancel();
  clickedTimer_ = scope_.after(clickShieldTime, [this] { bonusItemClicked_ = false; });
}

Vec2 BonusItem::flightTarget() const {
  const Numbered<Ref<Image>> tokens = headerItems_.tokens();
  if (tokens.empty()) return {context_.screen.centerX, context_.screen.minVisY};
  // Tokens are numbered from 1, so with none visible the clamp picks the first.
  const Image& last = *tokens[std::clamp(headerItems_.visibleTokenCount(), 1, tokens.size())];
  return last.localToContent({0, last.height / 2});
}

void BonusItem::credit(int amount) {
  if (amount > 0) player_.updateCredits(amount, /*allowOverMax=*/true, /*skipFriendsRefresh=*/true);
}

// A can that was removed while waiting or flying still owes its credits, while a landed one has
// been paid and adds 0. The total is credited after the erasure, when these cans no longer count
// as outstanding.
void BonusItem::sweep() {
  int stranded = 0;
  std::erase_if(cans_, [&stranded](const auto& can) {
    if (can->isGone()) stranded += can->creditsOwed();
    return can->isGone();
  });
  credit(stranded);
  if (cans_.empty()) sweeping_.cancel();
}

}  // namespace vantoro
