#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/geometry.hpp"
#include "platform/display/scope.hpp"

namespace vantoro {

class FizzParticles;
struct Context;

/// One can of a reward, before it appears.
struct CanOrder {
  Ref<Group> parent;
  Vec2 position;
  bool noAutoCollect = false;
  std::optional<int> eggKind;  ///< The page that hides it, for an easter egg.
  std::string reward;          ///< See CreditGrant.
  int credits = 0;
  int number = 1;  ///< Among the `count` cans of its reward.
  int count = 1;
};

/// A can on the screen. It waits, shaking now and then, until it is touched or its clock runs out,
/// and then flies to the energy bar.
class RewardCan {
public:
  struct Callbacks {
    /// The can has been collected; gives the point of the screen to fly to.
    std::function<Vec2()> onCollected;
    std::function<void()> onLanded;
  };

  RewardCan(const Context& context, const CanOrder& order, Callbacks callbacks);
  ~RewardCan();

  void holdClock(bool isHeld) const;
  void toFront() const;
  /// An easter egg still in its hiding place.
  bool isHiddenEgg() const { return isEgg_ && state_ == State::waiting && !isGone(); }

  const std::string& reward() const { return reward_; }
  /// What the player has been promised but not yet given. An egg is owed only once it is found.
  int creditsOwed() const;
  /// It has landed or gone with its parent, and the last of its bubbles has burst.
  bool isGone() const;

private:
  enum class State { waiting, flying, landed };

  void leap(int side);
  void popUp();
  void waitToShake();
  void shake();
  void collect();
  void liftAboveEverything();
  void startFizzing();
  void flyTo(Vec2 target);
  void land();

  const Context& context_;
  Callbacks callbacks_;
  int credits_;
  std::string reward_;
  bool isEgg_;
  bool isInVenue_;
  double shadowOffset_ = 0;
  State state_ = State::waiting;
  Owned<Image> shadow_;
  Owned<Group> can_;
  Ref<Image> picture_;
  std::vector<std::unique_ptr<FizzParticles>> emitters_;
  Task clock_;
  Scope scope_;
};

}  // namespace vantoro
