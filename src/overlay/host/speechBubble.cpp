/*
 * Draws the bubble as shadow, face, hook and text in one group, whose origin is the middle of the
 * face's top edge. setText() changes the words alone; the owner must call grow() frame after frame
 * for the face and shadow to catch up. As both hang from their top edge, they grow downwards and
 * the hook stays put.
 */
#include "overlay/host/speechBubble.hpp"

#include "overlay/host/hostPages.hpp"
#include "shared/state/visibleArea.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr double firstHeight = 210;
// Share of the remaining way, not of the height.
constexpr double growthPerFrame = 0.25;
constexpr double shadowDrop = 15;
constexpr double outlineWidth = 10;
constexpr double cornerShare = 0.06;
/// From the shadow's top edge to the foot of the screen.
constexpr double portraitRise = 900;
constexpr double landscapeRise = 855;

constexpr Vec2 hookSize{290, 270};
constexpr double hookOverlap = 25;

/// The bubble is this much wider and higher than its text.
constexpr double textMargin = 100;
constexpr double textShift = 25;
constexpr double textTop = 25;
constexpr double pictureQuizTextTop = 50;

constexpr Vec2 topMiddle{0.5, 0};

}  // namespace

SpeechBubble::SpeechBubble(const Context& context, Group& parent, InfoPopupKind kind)
    : context_(context), group_(parent.add<Group>({.name = "speechBubble"})) {
  const std::string& font = context.images.fontsRaw.OSSemiBold;
  const double radius = context.screen.Wp * cornerShare;
  const double width = context.screen.Wp - context.screen.offset;
  shadow_ = group_->add<Rect>({.size = {width, firstHeight},
                               .position = {0, shadowDrop},
                               .anchor = topMiddle,
                               .color = Color::black(0.3),
                               .cornerRadius = radius});
  face_ = group_->add<Rect>(
      {.size = {width, firstHeight}, .anchor = topMiddle, .cornerRadius = radius});
  face_->strokeWidth = outlineWidth;
  face_->strokeColor = Color::black();
  // Anchored at its foot, 25 below the face's top edge, and added after the face, so it covers the
  // outline where the two meet.
  hook_ = group_->add<Image>({.frame = context.mainSheet.frame("UI_Bubble_Hook"),
                              .size = hookSize,
                              .position = {-width / 4, hookOverlap},
                              .anchor = {0.5, 1}});
  // The width is fixed, so longer text wraps and adds height, which neededHeight() then reads.
  text_ = group_->add<Text>(
      {.font = font,
       .fontSize = speechFontSize(kind, context.phrases.langInUse(), font, context.screen.Wp),
       .position = {textShift, context.unique.isPictureQuiz ? pictureQuizTextTop : textTop},
       .anchor = topMiddle,
       .color = context.images.logoColor,
       .width = width - textMargin});
  text_->name = "hostText";
  layOut();
}

void SpeechBubble::setText(std::string_view text) {
  text_->setText(text);
}

double SpeechBubble::neededHeight() const {
  // An empty text keeps the present height, so the bubble does not shrink between two pages. The
  // room kept for buttons still counts.
  return std::max(text_->text().empty() ? face_->height : text_->size().y + textMargin,
                  leastHeight_);
}

void SpeechBubble::grow() {
  // From 210 towards 410 the first frame adds 50 and the next 37.5, so the steps get smaller as it
  // nears the goal.
  face_->height += (neededHeight() - face_->height) * growthPerFrame;
  shadow_->height = face_->height;
}

void SpeechBubble::layOut() {
  const VisibleArea& screen = context_.screen;
  const double rise = screen.isLandscape() ? landscapeRise : portraitRise;
  // With the foot at 1920 in portrait, the group goes to 1005 and the shadow, 15 lower, begins at
  // 1020, which is 900 above the foot.
  group_->setPosition({screen.centerX, screen.maxVisY - rise - shadowDrop});
}

Bounds SpeechBubble::textBox() const {
  const Vec2 size = text_->size();
  // The text's position is the middle of its top edge, so half its height leads to the centre that
  // the box is built around.
  return Bounds::around(text_->position() + Vec2(0, size.y / 2), size);
}

}  // namespace vantoro
