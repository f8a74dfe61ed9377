#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/geometry.hpp"
#include "platform/display/scope.hpp"

namespace vantoro {

class HeaderItems;
struct CreditGrant;
class Player;
class RewardCan;
struct CanOrder;
struct Context;

/// Pays rewards as cans of 50 and 10 credits, which the player touches or which collect themselves,
/// and which fly to the energy bar. It also hides the day's easter eggs on the blind's pages.
///
/// A reward is never lost: a can that goes with its parent group is credited there and then, and
/// so is every waiting can when the game is left. Every save of the energy holds what the cans
/// still carry, so a game stopped dead pays it at the next start; a found egg is saved so before
/// it is struck off. An egg that was not found just stays hidden for the next time.
class BonusItem {
public:
  BonusItem(const Context& context, Player& player, const HeaderItems& headerItems);
  ~BonusItem();

  /// The cans appear one by one, in the venue at the middle of the screen. A rest below 10 credits
  /// is not paid, and an amount beyond all reason is cut down. A named `reward` (see CreditGrant)
  /// that the last run promised already pays nothing.
  void pay(int amount, std::string reward = {});
  /// The same at a point of a group, by default the venue's.
  void pay(Vec2 position, int amount, Ref<Group> parent = {}, bool noAutoCollect = false,
           std::string reward = {});

  /// Places a can for each of today's eggs of the page `kind`, below `anchorObject`.
  void makeEggs(int kind, const Ref<Group>& hostGroup, const DisplayObject& anchorObject);
  /// Places them at a point of the group.
  void makeEggs(int kind, const Ref<Group>& hostGroup, Vec2 position);
  /// Brings the eggs placed on the pages in front of what the pages drew since.
  void moveToFront() const;
  /// Forgets today's eggs that the last run had found already.
  void strikeOffPaidEggs();

  /// No can collects itself between these two.
  void pauseTimers();
  void resumeTimers();

  /// The credits of the rewards that have not reached the energy bar.
  int outstandingCredits() const;
  /// The same, reward by reward.
  std::vector<CreditGrant> creditsOnTheWay() const;
  /// Adds them at once, and takes their cans away.
  void creditOutstanding();
  /// Takes every can away unpaid, for a player who starts again.
  void discardAll();

  /// A can has just been collected: for a moment, what lies beneath it ignores taps, so that the
  /// touch that took the can does nothing else.
  bool bonusItemClicked() const { return bonusItemClicked_; }

private:
  void order(CanOrder can, int amount);
  void spawn(const CanOrder& can);
  void noteCollected(std::optional<int> eggKind);
  Vec2 flightTarget() const;
  std::string eggReward(int kind) const;
  void credit(int amount);
  void sweep();

  const Context& context_;
  Player& player_;
  const HeaderItems& headerItems_;
  std::vector<CreditGrant> toSpawn_;  ///< Of cans that have yet to appear.
  bool isPaused_ = false;
  bool bonusItemClicked_ = false;
  std::vector<std::unique_ptr<RewardCan>> cans_;
  Task clickedTimer_;
  Task sweeping_;
  Scope spawnScope_;
  Scope scope_;
};

}  // namespace vantoro
