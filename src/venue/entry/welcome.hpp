#pragma once

#include "platform/display/scope.hpp"
#include "shared/kinds/infoPopupKind.hpp"
#include "venue/base/venueModules.hpp"

namespace vantoro {

class HostPopups;
class VenueRemote;
class Theatre;

/// A new player's first sight of the venue: the whole house, the host's greeting, and the zoom
/// onto block 1. Outside the first start-up every call does nothing.
class Welcome {
public:
  Welcome(const VenueModules& game, Theatre& theatre, HostPopups& hostPopups, VenueRemote& remote);

  /// Fits the whole house to the screen, unless the zoom has begun.
  void setLevelPosition();
  /// Has the host greet the player or, without tutorials, zooms in at once.
  void begin();
  void startTransition();

private:
  void arrive();
  void sayWhenFree(InfoPopupKind kind);

  const VenueModules& game_;
  Theatre& theatre_;
  HostPopups& hostPopups_;
  VenueRemote& remote_;
  bool hasGreeted_ = false;
  bool zoomingIn_ = false;
  Task waiting_;
  Scope scope_;
};

}  // namespace vantoro
