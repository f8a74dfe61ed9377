/*
 * Builds shadowed labels, a heading, a divider and tick or cross buttons, and looks up a friend's
 * photo. The heading goes through addLabel and then recolours the text that comes back. The
 * divider and the buttons take their size from the panel width passed in, so the parts of one
 * panel need the same width.
 */
#include "progression/popups/popupParts.hpp"

#include "platform/files/files.hpp"
#include "platform/platform.hpp"
#include "shared/state/social.hpp"
#include "shared/widgets/popupButton.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {

Ref<ShadowText> addLabel(Group& parent, const PopupLabel& label) {
  auto text = newShadowText(parent, {.text = label.text,
                                     .font = label.font,
                                     .fontSize = label.size,
                                     .position = label.position,
                                     .anchor = label.anchor,
                                     .width = label.wrapWidth,
                                     .align = TextAlign::center,
                                     .yOffset = -label.lift});
  if (label.face == PopupLabel::Face::gold) {
    text->face().setFill(Gradient{Color::bytes(255, 241, 0), Color::bytes(255, 183, 0)});
  }
  // Shrinking comes last, when the text already has its font and size.
  if (label.maxWidth > 0) text->shrinkToWidth(label.maxWidth);
  return text;
}

void addLockedTitle(const Context& context, Group& parent, double fontSize, double y) {
  addLabel(parent, {.text = context.phrases("locked"),
                    .font = context.images.fontsRaw.OSSemiBold,
                    .size = fontSize,
                    .position = {context.screen.centerX, y}})
      ->setFillColor(context.images.accentColor);
}

void addDivider(const Context& context, Group& parent, double panelWidth, double y) {
  parent.add<Rect>({.size = {0.8 * panelWidth, 2 * layoutUnit},
                    .position = {context.screen.centerX, y},
                    .color = context.images.secondaryColor});
}

// Both sides are shares of the width: a panel 1000 wide gets buttons of 320 by 130. A layout that
// fits text above the buttons depends on these shares.
Vec2 panelButtonSize(double panelWidth) {
  return Vec2{0.32, 0.13} * panelWidth;
}

Ref<Group> addPanelButton(const Context& context, Group& parent, PanelButton kind,
                          double panelWidth, Vec2 position) {
  const char* name = kind == PanelButton::tick ? "tick" : "cross";
  return newPopupButton(
      context, parent,
      {.position = position, .size = panelButtonSize(panelWidth), .icon = name, .name = name});
}

std::optional<std::string> findPhoto(const Context& context, const std::string& socialID) {
  std::string file = friendPhotoFile(socialID);
  // The name is checked first, so an id that would not make a plain file name never reaches the
  // file system.
  if (!isPlainPictureName(file) || !context.platform.files.exists(file)) return std::nullopt;
  return file;
}

}  // namespace vantoro
