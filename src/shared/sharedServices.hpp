#pragma once

#include <memory>

#include "shared/state/context.hpp"

namespace vantoro {

/// Builds and owns all that a Context refers to: it measures the screen, loads the edition, the
/// catalogue, the sounds and the theme, and chooses the language. It needs only a platform.
class SharedServices {
public:
  explicit SharedServices(Platform& platform);
  ~SharedServices();

  Context& context();

private:
  struct Members;
  std::unique_ptr<Members> members_;
};

}  // namespace vantoro
