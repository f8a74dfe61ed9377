#pragma once

#include <memory>

#include "platform/core/geometry.hpp"
#include "platform/core/numbered.hpp"
#include "platform/display/scope.hpp"

namespace vantoro {

class EnergyFlash;
class FizzParticles;
class TokenShards;
struct BlindLayout;
struct Context;

/// The row of sockets along the top of the screen. The drink fills it from the left, and each full
/// socket holds a token that pays for one question.
class EnergyBar {
public:
  EnergyBar(const Context& context, const BlindLayout& layout, Group& parent, TokenShards& shards,
            int credits);
  ~EnergyBar();

  Vec2 size() const { return track_.size(); }
  double filledShare() const;
  void fillTo(double credits);

  /// Over the sockets and under the tokens, so that energy beyond the cap is still seen.
  Group& coverLayer() const { return *coverLayer_; }
  const Numbered<Ref<Image>>& tokens() const { return tokens_; }
  int tokenCount() const { return tokenCount_; }
  /// New tokens pop in and spent ones shatter. True when one was spent.
  bool showTokens(int count);

  void showDrain(int fromCredits);
  void setDrainCredits(double credits);
  void hideDrain();

  /// Moves the bubbles and shows the flash.
  void update(Milliseconds dt, const EnergyFlash& flash);

private:
  void popIn(const Ref<Image>& token);

  const Context& context_;
  TokenShards& shards_;
  Bounds track_;
  Ref<Rect> fill_;
  Ref<Rect> drain_;
  std::unique_ptr<FizzParticles> fizz_;  // Not on a television.
  Ref<Group> coverLayer_;
  Numbered<Ref<Image>> tokens_;
  int tokenCount_ = 0;
  Scope scope_;
};

}  // namespace vantoro
