#pragma once

#include <optional>

#include "platform/display/scope.hpp"

namespace vantoro {

struct Context;

/// The sound of the timer bar running into the energy bar, and the cheer that follows it. It lasts
/// from question to question, so that no cheer is heard twice in a row.
class DrainSound {
public:
  explicit DrainSound(const Context& context);

  void playDrain(Milliseconds duration);

private:
  void cheer();

  const Context& context_;
  std::optional<int> lastCheer_;
  Scope scope_;
};

}  // namespace vantoro
