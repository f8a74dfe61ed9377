#pragma once

#include "platform/display/group.hpp"
#include "platform/display/scope.hpp"

namespace vantoro {

class Skeleton;
struct Context;

/// The host, who slides in behind his speech bubble and gestures while it shows.
class Pemble {
public:
  explicit Pemble(const Context& context);

  /// Brings him in from the left, in front of everything else.
  void slideIn();
  void playAnimation();
  /// He waves and leaves to the right.
  void stopAnimation();
  bool isPlaying() const { return isPlaying_; }

  const Ref<Group>& group() const { return group_.ref(); }

private:
  void orientationChange();
  double startX() const;

  const Context& context_;
  Owned<Group> group_;
  Ref<Skeleton> skeleton_;
  std::size_t cyclePosition_ = 0;
  bool isPlaying_ = false;
  Task frames_;
  Scope scope_;
};

}  // namespace vantoro
