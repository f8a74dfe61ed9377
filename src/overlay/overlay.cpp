/*
 * Builds the overlay's parts and hands each the others it works with. Members are built in the
 * order the class declares them, whatever the order here, so a part used during construction must
 * be declared earlier.
 */
#include "overlay/overlay.hpp"

#include "ads/ads.hpp"

namespace vantoro {

Overlay::Overlay(Context& context, Player& player, Server& server, Ads& ads, OverlayHost& host)
    : headerItems(context, player, server, ads),
      tips(context, headerItems),
      menuOverlay(context, player, headerItems, tips, host),
      notificationBubbles(context, menuOverlay, host),
      mouseCursor({context, player, headerItems, menuOverlay, notificationBubbles, reloadTabButton,
                   host, ads.rewards}),
      infoPopUp(context, player, server, headerItems, menuOverlay, mouseCursor, host),
      offlineLine_(context, headerItems) {}

}  // namespace vantoro
