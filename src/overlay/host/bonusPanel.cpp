/*
 * Builds the square panel that the bonus pop-ups share and runs its closing. The side is fixed
 * from the screen's width at construction, and the helpers multiply positions and sizes by it, so
 * derived panels work in shares of the side. A press of the confirm button gives the cursor back
 * and then calls confirm(); beginClose() gives it back if no press has, and then calls pay(). Both
 * paths go through one flag, so the shell is not released twice.
 */
#include "overlay/host/bonusPanel.hpp"

#include "overlay/host/hostModules.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/visibleArea.hpp"
#include "shared/widgets/popup.hpp"
#include "shared/widgets/popupBGClass.hpp"
#include "shared/widgets/popupButton.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr double sideShare = 0.9;
constexpr double headingWidth = 0.86;
constexpr double buttonY = 0.375;
constexpr Vec2 buttonSize{0.36, 0.13};

}  // namespace

BonusPanel::BonusPanel(const HostModules& game, Popup& shell, const std::string& title,
                       const std::string& subtitle)
    : game_(game),
      shell_(shell),
      group_(shell.content()->add<Group>({.name = "bonusPanel"})),
      side_(sideShare * game.context.screen.CWp) {
  const PopupBGClass background(game.context, *group_,
                                {.size = Vec2(side_, side_), .position = Vec2()});
  addLabel(title, {0, -0.39}, 0.09, headingWidth);
  addLabel(subtitle, {0, -0.28}, 0.045, headingWidth);
  layOut();
}

void BonusPanel::layOut() {
  // A turn of the screen only moves the group: side_ and the contents keep their size.
  group_->setPosition(game_.context.screen.center());
}

void BonusPanel::beginClose() {
  // Set before pay(), so isClosing() is already true for whatever the derived panel does there.
  isClosing_ = true;
  releaseCursor();
  pay();
}

void BonusPanel::releaseCursor() {
  if (std::exchange(isAwaitingConfirm_, false)) shell_.releaseCursor();
}

Ref<Group> BonusPanel::addButton(double x, const std::string& icon, const std::string& name) {
  return newPopupButton(game_.context, *group_,
                        {.position = Vec2(x, buttonY) * side_,
                         .size = buttonSize * side_,
                         .icon = icon,
                         .name = name});
}

void BonusPanel::addConfirmButton(double x) {
  const Context& context = game_.context;
  const auto button = addButton(x, "tick", "confirm");
  isAwaitingConfirm_ = true;
  onPress(*button, [this] {
    // The button stays on show after its press, so a second press, or one during the slide-out,
    // has to end here.
    if (!isAwaitingConfirm_) return;
    buttonPress(game_.context);
    releaseCursor();
    confirm();
  });
  shell_.setMiscOptions({.buttons = {button}, .delay = context.config.popupTransOnTime});
}

Ref<ShadowText> BonusPanel::addLabel(const std::string& text, Vec2 position, double fontSize,
                                     double maxWidth) {
  auto label = newShadowText(*group_, {.text = text,
                                       .font = game_.context.images.fontsRaw.OSBold,
                                       .fontSize = fontSize * side_,
                                       .position = position * side_,
                                       .align = TextAlign::center});
  label->shrinkToWidth(maxWidth * side_);
  return label;
}

Ref<Image> BonusPanel::addPicture(const std::string& file, Vec2 position, Vec2 size) {
  return group_->add<Image>({.file = file, .size = size * side_, .position = position * side_});
}

Ref<Image> BonusPanel::addIcon(const std::string& frame, Vec2 position, double height) {
  auto icon = group_->add<Image>(
      {.frame = game_.context.mainSheet.frame(frame), .position = position * side_});
  // Scales by height and keeps the proportions: on a side of 1000, a height of 0.1 makes a 50 by
  // 40 frame 125 by 100. A frame without height is left as it is, since the height is the divisor.
  if (icon->height > 0) icon->setSize(icon->size() * (height * side_ / icon->height));
  return icon;
}

}  // namespace vantoro
