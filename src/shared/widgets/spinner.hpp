#pragma once

#include <functional>

#include "platform/display/group.hpp"
#include "platform/display/scope.hpp"
#include "shared/kinds/editionKey.hpp"

namespace vantoro {

class VisibleArea;

/// The busy indicator: a dimmed screen that takes no touches, a turning wheel and the logo.
class Spinner {
public:
  Spinner(Scheduler& scheduler, Stage& stage, const VisibleArea& screen, EditionKey edition);

  /// Which touches the spinner takes, by their place on the screen.
  using Holds = std::function<bool(Vec2)>;

  /// Comes in front of everything and starts turning. Without `holds` it takes every touch.
  void show(Holds holds = {});
  void hide();
  bool isActive() const { return group_ && group_->isVisible; }

  void start();
  void stop() { turning_.cancel(); }

private:
  void build();
  void orientationUpdate();

  Stage& stage_;
  const VisibleArea& screen_;
  EditionKey edition_;
  Owned<Group> group_;
  Ref<Rect> dimmer_;
  Ref<Image> wheel_;
  Holds holds_;
  Task turning_;
  Scope scope_;
};

}  // namespace vantoro
