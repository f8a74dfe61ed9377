/*
 * Creates the big screens and their pop-up and hands both to `ads`, through which each one reaches
 * the other.
 */
#include "ads/nativeAdverts/installNativeAdverts.hpp"

#include "ads/ads.hpp"
#include "ads/nativeAdverts/bigScreens.hpp"
#include "ads/nativeAdverts/nativeAdvertPopup.hpp"

namespace vantoro {

void installNativeAdverts(Ads& ads, Context& context, const Player& player) {
  ads.fbAudienceManager = std::make_unique<BigScreens>(context, player, ads);
  ads.fbAdPopup = std::make_unique<NativeAdvertPopup>(context, ads);
}

}  // namespace vantoro
