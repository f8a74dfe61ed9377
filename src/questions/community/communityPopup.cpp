/*
 * Builds the panel that the community pop-ups share and runs its opening and closing. A derived
 * class calls openFrame() first, which creates the panel, and then adds texts and buttons to it. A
 * choice or a dismissal goes through close(), which keeps the follow-up in then_ until the panel
 * has faded away. Work tied to openScope() ends earlier, when the fade begins.
 */
#include "questions/community/communityPopup.hpp"

#include "questions/view/questionLook.hpp"
#include "shared/state/backKey.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/state/visibleArea.hpp"
#include "shared/widgets/popupButton.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr double panelShare = 0.9;
constexpr double panelCornerRadius = 100;
constexpr Milliseconds closeTime = 500ms;
constexpr double labelFontSize = 65;
// In canvas units, unlike the panel widths around it. On a panel 1440 wide a button is about 461
// wide, so it spans roughly -680 to -220, and its label starts at -144.
constexpr double buttonsLeftOfMiddle = 450;
// In panel widths.
constexpr Vec2 buttonSize{0.32, 0.13};
// Labels are anchored at their left end, so the wrapping width of 0.6 ends at 0.5, the panel's
// right edge.
constexpr double labelX = -0.1;
constexpr double labelWidth = 0.6;
// The icons stand out of their buttons.
constexpr Vec2 iconSize{320, 272};
constexpr Vec2 crossSize{300, 300};
constexpr double labelShrinkWidth = 0.95;
constexpr double labelShrinkStep = 0.99;
/// The sheet holds the pictures of the tallest screens, which draw a can at half its frame.
constexpr double canShare = 0.5;

// The switch has no default, so a style added to the enum without a case here gets the size of a
// note.
double fontSizeOf(CommunityPopup::TextStyle style) {
  using enum CommunityPopup::TextStyle;
  switch (style) {
    case title: return 100;
    case heading:
    case footLine: return 70;
    case label:
    case advice: return labelFontSize;
    case note: break;
  }
  return 60;
}

}  // namespace

// popup_ is the last member and so is destroyed first, while the scope and then_ that its
// callbacks use still exist.
CommunityPopup::CommunityPopup(const Context& context)
    : context_(context), openScope_(context.scheduler), popup_(context) {}

double CommunityPopup::side() const {
  return panelShare * context_.screen.CWp;
}

void CommunityPopup::openFrame(const std::string& name, std::function<void()> onDismissed) {
  // The back key and a touch on the backdrop share this path, so a dismissal is subject to the
  // same check in close() as a choice.
  const auto dismiss = [this, onDismissed = std::move(onDismissed)] { close(onDismissed); };
  // onClosed empties then_ before it calls the old value, so a follow-up that opens and closes
  // this same pop-up can store a new one without having it wiped.
  popup_.open({.name = name,
               .backSlot = Popup::BackSlot::backButtonFunction,
               .onTurn = Popup::OnTurn::recentre,
               .slideIn = {.time = 0ms},
               .slideOut = {.by = -1, .time = closeTime, .easing = easing::linear, .fades = true},
               .claim = Cover::unlockPopup,
               .claimEndsOnClose = true,
               .soundOnOpen = false,
               .slideVolume = slideVolume,
               .onBack = dismiss,
               .onBackdrop = dismiss,
               .onClosing = [this] { openScope_.clear(); },
               .onClosed = [this] { std::exchange(then_, nullptr)(); }});

  // The group sits at the middle of the screen, so the places of its children count from the
  // middle of the panel.
  panel_ = popup_.content()->add<Group>({.position = context_.screen.center()});
  const Color color = context_.images.logoColor;
  const auto plate = panel_->add<Rect>({.size = {side(), side()},
                                        .cornerRadius = panelCornerRadius,
                                        .fill = Gradient{color, color.shaded(0.5)}});
  // A touch on the panel must not count as one on the backdrop, which would dismiss the pop-up.
  plate->blockTouches();
}

void CommunityPopup::close(std::function<void()> then) {
  // During the fade the pop-up is no longer open. A second call would otherwise replace then_, and
  // the choice already made would be lost.
  if (!popup_.isOpen()) return;
  then_ = std::move(then);
  buttonPress(context_);
  popup_.close();
}

// `place` and `width` are scaled by side(), but font sizes are not. The horizontal anchor also
// sets the alignment: 0 is left, 0.5 is centred and any other value is right.
Ref<ShadowText> CommunityPopup::addText(const std::string& text, TextStyle style, Vec2 place,
                                        double width, double anchorX) {
  const Theme& theme = context_.images;
  ShadowText::Options options{.text = text,
                              .font = theme.fontsRaw.OSReg,
                              .fontSize = fontSizeOf(style),
                              .position = place * side(),
                              .anchor = {anchorX, 0.5},
                              .width = width * side(),
                              .align = anchorX == 0.5 ? TextAlign::center
                                       : anchorX == 0 ? TextAlign::left
                                                      : TextAlign::right};
  if (style == TextStyle::label) options.font = theme.fontsRaw.OSSemiBold;
  // The theme's second colour barely shows on the panel's gradient.
  if (style == TextStyle::title || style == TextStyle::heading)
    options.textColor = theme.accentColor;
  return newShadowText(*panel_, options);
}

void CommunityPopup::addButton(const std::string& icon, double y, const std::string& label,
                               std::function<void()> action) {
  const Vec2 size = buttonSize * side();
  // The theme's second colour is that of the panel half way down, where a button would vanish.
  const auto button = newPopupButton(context_, *panel_,
                                     {.position = {-buttonsLeftOfMiddle, y * side()},
                                      .size = size,
                                      .icon = icon,
                                      .iconSize = icon == "cross" ? crossSize : iconSize,
                                      .color = context_.images.accentColor});
  // The button can still be touched while the panel fades. The check in close() does not cover
  // actions that do other work first, such as sending a form, so presses are stopped here.
  onPress(*button, [this, action = std::move(action)] {
    if (!isClosing()) action();
  });
  // A word longer than the wrapping width is let out to the panel's edge, and no further.
  const auto text = addText(label, TextStyle::label, {labelX, y}, labelWidth, 0);
  const double natural = text->face().size().x;
  // Each pass takes one per cent off until the label is within the limit. With a side of 1440 the
  // limit is 1368, so a natural width of 1400 takes three passes and ends near 1358.
  double scale = 1;
  while (natural * scale > labelShrinkWidth * side()) scale *= labelShrinkStep;
  text->shrinkToWidth(natural * scale);
}

void CommunityPopup::addCans() {
  const SheetFrame can = context_.mainSheet.frame("zorbit10");
  // Two cans side by side and a third below, half way between them.
  for (const Vec2 place : {Vec2(-0.41, -0.38), Vec2(-0.31, -0.38), Vec2(-0.36, -0.31)}) {
    panel_->add<Image>({.frame = can, .size = can.size() * canShare, .position = place * side()});
  }
}

}  // namespace vantoro
