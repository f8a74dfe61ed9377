#include "progression/cans/bonusItem.hpp"

#include <algorithm>

#include "overlay/topbar/headerItems.hpp"
#include "player/player.hpp"
#include "progression/cans/canRules.hpp"
#include "progression/cans/rewardCan.hpp"
#include "shared/state/gameGroups.hpp"
#include "shared/view.hpp"

namespace vantoro {
namespace {

constexpr Milliseconds spawnInterval = 200ms;
/// For so long after a collection, what lies beneath the can ignores taps.
constexpr Milliseconds clickShieldTime = 250ms;
constexpr int scoresPageEgg = 3;

}  // namespace

BonusItem::BonusItem(const Context& context, Player& player, const HeaderItems& headerItems)
    : context_(context),
      player_(player),
      headerItems_(headerItems),
      spawnScope_(context.scheduler),
      scope_(context.scheduler) {}

BonusItem::~BonusItem() = default;

void BonusItem::pay(int amount) {
  const Ref<Group> venue = context_.gameGroups.getGameGroup();
  pay(venue ? venue->contentToLocal(context_.screen.center()) : Vec2{}, amount);
}

void BonusItem::pay(Vec2 position, int amount, Ref<Group> parent, bool noAutoCollect) {
  if (!parent) parent = context_.gameGroups.getGameGroup();
  order({.parent = std::move(parent), .position = position, .noAutoCollect = noAutoCollect},
        amount);
}

void BonusItem::makeEggs(int kind, const Ref<Group>& hostGroup, const DisplayObject& anchorObject) {
  if (!hostGroup) return;
  const Vec2 size = anchorObject.size();
  const Vec2 shift = kind == scoresPageEgg ? -size / 2 : Vec2{};
  makeEggs(kind, hostGroup, hostGroup->position() + Vec2{0, size.y} + shift);
}

void BonusItem::makeEggs(int kind, const Ref<Group>& hostGroup, Vec2 position) {
  for (const int egg : context_.globals.easterEggs) {
    if (egg != kind) continue;
    order({.parent = hostGroup, .position = position, .noAutoCollect = true, .eggKind = kind},
          largeCanCredits);
  }
}

void BonusItem::moveToFront() {
  for (const auto& can : cans_) {
    if (can->isEgg()) can->toFront();
  }
}

void BonusItem::pauseTimers() {
  isPaused_ = true;
  for (const auto& can : cans_) can->holdClock(true);
}

void BonusItem::resumeTimers() {
  isPaused_ = false;
  for (const auto& can : cans_) can->holdClock(false);
}

int BonusItem::outstandingCredits() const {
  int credits = creditsToSpawn_;
  for (const auto& can : cans_) credits += can->creditsOwed();
  return credits;
}

void BonusItem::creditOutstanding() {
  const int credits = outstandingCredits();
  spawnScope_.clear();
  creditsToSpawn_ = 0;
  std::erase_if(cans_, [](const auto& can) { return can->creditsOwed() > 0; });
  credit(credits);
}

void BonusItem::discardAll() {
  spawnScope_.clear();
  creditsToSpawn_ = 0;
  cans_.clear();
}

void BonusItem::order(CanOrder can, int amount) {
  const std::vector<int> worths = splitIntoCans(amount);
  can.count = static_cast<int>(worths.size());
  for (const int credits : worths) {
    can.credits = credits;
    const int owed = can.eggKind ? 0 : credits;
    creditsToSpawn_ += owed;
    spawnScope_.after(can.number * spawnInterval, [this, can, owed] {
      creditsToSpawn_ -= owed;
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
  cans_.back()->holdClock(isPaused_);
  if (!sweeping_.isActive()) sweeping_ = scope_.everyFrame([this](const FrameEvent&) { sweep(); });
}

void BonusItem::noteCollected(std::optional<int> eggKind) {
  Globals& globals = context_.globals;
  if (eggKind) {
    const auto egg = std::ranges::find(globals.easterEggs, *eggKind);
    if (egg != globals.easterEggs.end()) globals.easterEggs.erase(egg);
    player_.saveGameData();
  }
  globals.bonusItemClicked = true;
  clickedTimer_.cancel();
  clickedTimer_ = scope_.after(clickShieldTime, [&globals] { globals.bonusItemClicked = false; });
}

Vec2 BonusItem::flightTarget() const {
  const Numbered<Ref<Image>> tokens = headerItems_.tokens();
  if (tokens.empty()) return {context_.screen.centerX, context_.screen.minVisY};
  const Image& last = *tokens[std::clamp(headerItems_.visibleTokenCount(), 1, tokens.size())];
  return last.localToContent({0, last.height / 2});
}

void BonusItem::credit(int amount) {
  if (amount > 0) player_.updateCredits(amount, /*allowOverMax=*/true, /*skipFriendsRefresh=*/true);
}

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
