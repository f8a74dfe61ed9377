#pragma once

#include "platform/display/scope.hpp"
#include "progression/strip/stripButtonType.hpp"

namespace vantoro {

class ButtonStrip;
class GameNetwork;
class Shell;
class ZorbitPopup;
struct Ads;
struct Context;
struct Server;

/// What the strip's buttons do when they are tapped.
class StripActions {
public:
  StripActions(const Context& context, Server& server, Ads& ads, Shell& shell, ButtonStrip& strip,
               ZorbitPopup& zorbitPopup);

  /// The strip's log-in: probes the social network, then logs in while the strip has its log-in
  /// button, or says that the network cannot be reached. Nothing for a player logged in through
  /// it already.
  void logIn();

private:
  void act(StripButtonType type);
  void reconnect();
  void openGameNetwork();
  void simulateGameNetwork();
  /// The game network of this build's platform.
  const GameNetwork& platformGameNetwork() const;
  void tellGameNetworkMissing();
  void askToCheckNetwork(const char* titlePhrase);

  const Context& context_;
  Server& server_;
  Ads& ads_;
  Shell& shell_;
  ButtonStrip& strip_;
  ZorbitPopup& zorbitPopup_;
  bool isProbing_ = false;
  Scope scope_;
};

}  // namespace vantoro
