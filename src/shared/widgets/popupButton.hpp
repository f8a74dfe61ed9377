#pragma once

#include <optional>
#include <string>

#include "platform/core/color.hpp"
#include "platform/core/geometry.hpp"
#include "platform/display/ref.hpp"

namespace vantoro {

struct Context;

struct PopupButtonOptions {
  Vec2 position;
  Vec2 size;
  std::string icon;   ///< A frame of the main sheet, such as "tick" or "cross".
  Vec2 iconSize;      ///< By default it is fitted to the button.
  std::string label;  ///< Shown instead of an icon.
  std::string name;
  std::optional<Color> color;  ///< By default the theme's second colour.
  std::optional<double> cornerRadius;
  /// The label's font and size, by default the theme's semi-bold at a share of the height; it is
  /// shrunk to fit the button's width either way.
  std::string labelFont;
  std::optional<double> labelSize;
};

/// The rounded button of a pop-up, shaded, over its shadow. Give the
/// group to Popup::onPress and to the cursor.
Ref<Group> newPopupButton(const Context& context, Group& parent, const PopupButtonOptions& options);

}  // namespace vantoro
