#pragma once

#include "platform/core/color.hpp"
#include "platform/core/geometry.hpp"
#include "platform/display/ref.hpp"

namespace vantoro {

struct Ads;
struct Context;

/// The measures that the parts of the energy pop-up share.
struct EnergyPanelStyle {
  double k = 1;  ///< The panel's size against the size that its art was drawn for.
  Color boxColor;

  static constexpr double gap = 30;
  static constexpr double cornerRadius = 40;
  static constexpr double lift = 5;  ///< Of a label's face above its shadow.
};

/// The buttons of the offers that this device has; the others are empty.
struct OfferButtons {
  Ref<Group> advert;
  Ref<Group> survey;
  Ref<Group> offerWall;
};

/// Two boxes side by side: the advert, or what a device without video adverts has in its place, and
/// the survey, or what a television has in its place.
OfferButtons addOfferRow(const Context& context, const Ads& ads, Group& parent, const Bounds& area,
                         const EnergyPanelStyle& style);

}  // namespace vantoro
