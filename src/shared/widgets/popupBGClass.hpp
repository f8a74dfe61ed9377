#pragma once

#include <optional>
#include <string>

#include "platform/core/geometry.hpp"
#include "platform/display/ref.hpp"

namespace vantoro {

struct Context;

struct PanelOptions {
  std::optional<Vec2> size;      ///< By default `popupSize` square.
  std::optional<Vec2> position;  ///< By default the middle of the screen.
  Vec2 anchor{0.5, 0.5};
  std::string normal = "images/crackle_01_1024_n.png";
  bool bump = true;  ///< Without it: a rounded gradient with no relief and no shadow.
  /// Of the rounded gradient, by default `popupCornerRad`.
  std::optional<double> cornerRadius;
};

/// The background of a pop-up: a panel in the theme's colour, lit by the device's tilt, that
/// swallows touches. Both objects belong to the group they were made in and go with it.
struct PopupBGClass {
  PopupBGClass(const Context& context, Group& group, const PanelOptions& options = {});

  /// Removes the panel and its shadow ahead of their group.
  void kill() const;

  Ref<Rect> panel;
  Ref<Rect> shadow;
};

}  // namespace vantoro
