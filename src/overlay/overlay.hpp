#pragma once

#include "overlay/blind/menuOverlay.hpp"
#include "overlay/bubbles/notificationBubbles.hpp"
#include "overlay/cursor/mouseCursor.hpp"
#include "overlay/host/infoPopUp.hpp"
#include "overlay/topbar/headerItems.hpp"
#include "overlay/topbar/offlineLine.hpp"
#include "overlay/topbar/tips.hpp"
#include "shared/widgets/reloadTabButton.hpp"

namespace vantoro {

class OverlayHost;
class Player;
struct Ads;
struct Context;
struct Server;

/// Everything that lies over the venue. Its modules live as long as the game does; their pictures
/// come and go with the venue's builds.
class Overlay {
public:
  Overlay(Context& context, Player& player, Server& server, Ads& ads, OverlayHost& host);

  HeaderItems headerItems;
  Tips tips;
  MenuOverlay menuOverlay;
  NotificationBubbles notificationBubbles;
  ReloadTabButton reloadTabButton;  ///< Shared by the pages.
  MouseCursor mouseCursor;
  InfoPopUp infoPopUp;

private:
  OfflineLine offlineLine_;
};

}  // namespace vantoro
