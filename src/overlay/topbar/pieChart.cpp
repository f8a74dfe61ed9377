#include "overlay/topbar/pieChart.hpp"

#include "player/player.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

/// Of the mask's picture: a disc of this radius, scaled to the share of the dial's square.
constexpr double maskRadius = 61;
constexpr double radiusShare = 0.47;
/// A smaller change than this would not move a pixel.
constexpr double leastChange = 0.001;
/// The slice's outline in its own colour, so that even a thin wedge shows.
constexpr double outlineWidth = 0.9;

/// A slice from twelve o'clock whose outer side stays beyond half of `reach`.
std::vector<Vec2> slicePoints(double share, double reach) {
  const double sweep = 360 * share;
  const auto rim = [&](double angle) {
    return Vec2{std::sin(radians(angle)), -std::cos(radians(angle))} * reach;
  };
  if (share >= 1) return {rim(0), rim(90), rim(180), rim(270)};
  std::vector<Vec2> points{{}};
  for (int corner = 0; corner < sweep; corner += 90) points.push_back(rim(corner));
  points.push_back(rim(sweep));
  return points;
}

}  // namespace

PieChart::PieChart(const Context& context, const Player& player, Group& parent, double size,
                   Vec2 center)
    : context_(context),
      player_(player),
      size_(size),
      slice_(parent.add<Polygon>({.position = center, .color = context.images.accentColor})) {
  slice_->strokeWidth = outlineWidth;
  slice_->strokeColor = context.images.accentColor;
  const double scale = radiusShare * size / maskRadius;
  slice_->setMask(Mask{.file = "images/UI_Blind_v2_ZBchargerMask.png", .scale = {scale, scale}});
  update();
}

double PieChart::update() {
  const bool isFull = player_.consumableData.playerCredits >= player_.creditData.maxCredits;
  const double charge = isFull ? 1 : player_.energy.state().powerScale;
  if (std::abs(charge - shownCharge_) >= leastChange || (charge == 1 && shownCharge_ < 1)) {
    shownCharge_ = charge;
    slice_->isVisible = charge > 0;
    if (charge > 0) slice_->setPoints(slicePoints(charge, 0.7 * size_));
  }
  return charge;
}

}  // namespace vantoro
