/*
 * Builds the page as one group centred in the area, drawing a translucent disc, the tab's icon on
 * it and a line of text below, then hands control back to the blind.
 */
#include "screens/pages/emptyPages.hpp"

#include "overlay/blind/menuOverlay.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr double discRadius = 210;
constexpr double iconWidth = 250;
constexpr double discLift = 90;
constexpr double lineGap = 60;
constexpr double fontSize = 80;

}  // namespace

void EmptyPage::createScene(const PageArea& area) {
  group_ = area.group->add<Group>({.position = area.bounds.center(), .name = "emptyPage"});
  const Vec2 middle{0, -discLift};
  group_->add<Circle>({.radius = discRadius,
                       .position = middle,
                       .color = context_.images.secondaryColor.withAlpha(0.6)});
  const SheetFrame icon = context_.mainSheet.frame(icon_);
  // Scaled by width alone, so the icon keeps its proportions: a frame of 500 by 400 is drawn at
  // 250 by 200.
  group_->add<Image>(
      {.frame = icon, .size = icon.size() * (iconWidth / icon.size().x), .position = middle});
  // The anchor is the text's top, at -90 + 210 + 60 = 180 from the centre, so a longer text grows
  // away from the disc.
  newShadowText(*group_, {.text = context_.phrases("emptyPage"),
                          .font = context_.images.fontsRaw.OSSemiBold,
                          .fontSize = fontSize,
                          .position = middle + Vec2{0, discRadius + lineGap},
                          .anchor = {0.5, 0},
                          .width = 0.9 * area.bounds.width(),
                          .align = TextAlign::center});
  blind_.reenableTabPress();
}

}  // namespace vantoro
