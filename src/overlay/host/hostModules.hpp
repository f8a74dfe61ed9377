#pragma once

#include <string>

#include "platform/core/signal.hpp"
#include "shared/kinds/infoPopupKind.hpp"

namespace vantoro {

class HeaderItems;
class MenuOverlay;
class MouseCursor;
class Player;
struct Context;
struct Server;

/// What the host's pop-ups ask of the folders above.
struct HostEvents {
  /// The slide-out starts, and has ended.
  Signal<InfoPopupKind> closing;
  Signal<InfoPopupKind> closed;
  /// Reward cans worth these credits are due at the middle of the screen, with the name of the
  /// reward that they pay or an empty one (see CreditGrant).
  Signal<int, const std::string&> rewardDue;
  /// The player has agreed to watch an advert for energy.
  Signal<> advertWanted;
  /// The host has left the scores page, which may start its animation.
  Signal<> scoresExplained;
};

/// What the host's pop-ups work with.
struct HostModules {
  Context& context;
  Player& player;
  Server& server;
  HeaderItems& headerItems;
  MenuOverlay& menuOverlay;
  MouseCursor& mouseCursor;
  HostEvents& events;
};

}  // namespace vantoro
