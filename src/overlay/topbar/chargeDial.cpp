/*
 * Builds the dial in layers and drives its two moving parts. The order in which the pictures join
 * the group is the order in which they lie: shading, dish, pie, bubbles, then rim and label on
 * top. On an update the pie works out the charge, and the bubbles are fed with it.
 */
#include "overlay/topbar/chargeDial.hpp"

#include "overlay/base/blindLayout.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

// Shares of the layout's badge scale.
constexpr double shadingShare = 0.937;
constexpr double dishShare = 0.85;
constexpr Vec2 labelShare{0.75, 0.75 * 0.87};
constexpr double labelDrop = 0.5;
constexpr double edgeMargin = 2 * BlindLayout::unit;
/// How far above the bar's foot the dial's middle stands; a little further on the chunky bar.
constexpr double riseAboveFoot = 55 * BlindLayout::unit;
constexpr double riseOnSmall = 3 * BlindLayout::unit;
/// How far out the bubbles of the charge rise, as a share of the dish's width.
constexpr double bubbleReach = 0.43;

// Adds two pictures but returns only the upper one, the dish, which the bubbles take as their
// reference and area.
Ref<Image> addDish(const Context& context, Group& group, double scale) {
  group.add<Image>({.frame = context.mainSheet.frame("UI_ZBChargeShading"),
                    .size = Vec2{scale, scale} * shadingShare,
                    .color = Color::black(0.5)});
  return group.add<Image>({.file = "images/UI_ZBChargeInnerRect.png",
                           .size = Vec2{scale, scale} * dishShare,
                           .color = context.images.secondaryColor});
}

}  // namespace

ChargeDial::ChargeDial(const Context& context, const Player& player, const BlindLayout& layout,
                       Group& parent)
    : size_(dishShare * layout.badgeScale),
      group_(parent.add<Group>(
          {.position = {layout.origin.x + size_ / 2 + edgeMargin,
                        layout.bar.yMax - riseAboveFoot - (layout.isSmall ? riseOnSmall : 0)},
           .name = "dial"})),
      dish_(addDish(context, *group_, layout.badgeScale)),
      pie_(context, player, *group_, size_, {}),
      bubbles_(context, {.mode = ParticleMode::circle,
                         .group = group_->add<Group>(),
                         .refObject = dish_,
                         .areaObject = dish_}) {
  group_->add<Image>({.frame = context.mainSheet.frame("UI_ZBChargeRim"),
                      .size = Vec2{layout.badgeScale, layout.badgeScale} * shadingShare});
  group_->add<Image>({.frame = context.mainSheet.frame("UI_Blind_v2_ZBchargerText"),
                      .size = labelShare * layout.badgeScale,
                      .position = {0, labelDrop}});
}

void ChargeDial::update(Milliseconds dt, bool isStill) {
  // The pie is brought up to date even when the dial is still; only the bubbles stop.
  const double charge = pie_.update();
  if (isStill) return bubbles_.clear();
  // The bubbles' limits are given as squared distances. For a dish of 100 the reach is 43 and its
  // square 1849; fading is set at 0.8 * 1849 = 1479.2, which is about 38.5 from the middle.
  const double rimSquared = std::pow(bubbleReach * size_, 2);
  bubbles_.update(
      dt, {.percentage = charge * 100, .maxRadius = rimSquared, .fadeRad = 0.8 * rimSquared});
}

}  // namespace vantoro
