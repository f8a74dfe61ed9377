#pragma once

#include <functional>

#include "platform/display/group.hpp"

namespace vantoro {

/// The "disconnected" picture that a tab page shows in place of content that failed to load. The
/// pages share one, so that at most one picture exists.
class ReloadTabButton {
public:
  /// Makes the picture, shown, and removes the one before.
  void create(Group& parent, Vec2 position);
  /// What a press on the picture does. Guard it.
  void setCallback(std::function<void()> callback);

  void show() const { setShown(true); }
  void hide() const { setShown(false); }
  void remove() { picture_.reset(); }
  bool isActive() const;

private:
  void setShown(bool isShown) const;

  Owned<DisplayObject> picture_;
};

}  // namespace vantoro
