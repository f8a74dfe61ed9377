#pragma once

#include <chrono>

#include "platform/display/group.hpp"
#include "platform/display/scope.hpp"

namespace vantoro {

struct Context;

/// A debug build's read-out of frames a second and memory, at the top of the screen.
class FrameMeter {
public:
  explicit FrameMeter(Context& context);

  /// It starts hidden.
  void create();
  Ref<Group> group() const { return group_.ref(); }

private:
  void refresh();

  Context& context_;
  std::chrono::steady_clock::time_point lastRefresh_;
  Owned<Group> group_;
  Ref<Text> label_;
  Scope scope_;
};

}  // namespace vantoro
