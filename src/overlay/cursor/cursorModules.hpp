#pragma once

namespace vantoro {

class AdRewards;
class HeaderItems;
class MenuOverlay;
class NotificationBubbles;
class OverlayHost;
class Player;
class ReloadTabButton;
struct Context;

/// What the cursor works with.
struct CursorModules {
  Context& context;
  Player& player;
  HeaderItems& headerItems;
  MenuOverlay& menuOverlay;
  NotificationBubbles& notificationBubbles;
  const ReloadTabButton& reloadTabButton;
  OverlayHost& host;
  const AdRewards& adRewards;  ///< What the developer's advert cheat pays.
};

}  // namespace vantoro
