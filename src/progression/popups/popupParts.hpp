#pragma once

#include <optional>
#include <string>

#include "platform/display/group.hpp"
#include "shared/widgets/shadowText.hpp"

// The pieces that the pop-ups of this folder are made of.

namespace vantoro {

struct Context;

/// Layouts step in fives of units.
inline constexpr double layoutUnit = 5;

struct PopupLabel {
  enum class Face { plain, gold };

  std::string text;
  std::string font;
  double size = 50;
  Vec2 position;
  Face face = Face::plain;
  double wrapWidth = 0;          ///< 0 for no wrapping.
  double maxWidth = 0;           ///< A wider one is shrunk to this; 0 for no limit.
  double lift = 2 * layoutUnit;  ///< Of the face above its shadow.
  Vec2 anchor{0.5, 0.5};
};

/// Centred lines over their shadow.
Ref<ShadowText> addLabel(Group& parent, const PopupLabel& label);

/// The word "locked" that heads a panel.
void addLockedTitle(const Context& context, Group& parent, double fontSize, double y);
void addDivider(const Context& context, Group& parent, double panelWidth, double y);

enum class PanelButton { tick, cross };
Vec2 panelButtonSize(double panelWidth);
/// Named "tick" or "cross".
Ref<Group> addPanelButton(const Context& context, Group& parent, PanelButton kind,
                          double panelWidth, Vec2 position);

/// The file, in the documents directory, of the photo of someone on the social network. Nothing
/// when it has not been fetched, or the id would not make a plain file name.
std::optional<std::string> findPhoto(const Context& context, const std::string& socialID);

}  // namespace vantoro
