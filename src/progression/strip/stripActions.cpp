/*
 * Turns each tap on the strip into a call on the server, the ads' help desk, the shell or the
 * popup. The strip's `tapped` signal leads to act(), which picks the handler by button type.
 * Answers that come later, from the connectivity probe or the server, run through scope_ and then
 * change the strip or show an alert.
 */
#include "progression/strip/stripActions.hpp"

#include <algorithm>

#include "ads/ads.hpp"
#include "platform/alerts/alerts.hpp"
#include "platform/core/log.hpp"
#include "platform/device/settings.hpp"
#include "platform/platform.hpp"
#include "platform/services/gameNetwork.hpp"
#include "platform/services/services.hpp"
#include "player/shell.hpp"
#include "progression/popups/zorbitPopup.hpp"
#include "progression/strip/buttonStrip.hpp"
#include "server/server.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/net/connectivity.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/loginState.hpp"
#include "shared/state/tutorialState.hpp"
#include "shared/widgets/phraseAlert.hpp"

namespace vantoro {

StripActions::StripActions(const Context& context, Server& server, Ads& ads, Shell& shell,
                           ButtonStrip& strip, ZorbitPopup& zorbitPopup)
    : context_(context),
      server_(server),
      ads_(ads),
      shell_(shell),
      strip_(strip),
      zorbitPopup_(zorbitPopup),
      scope_(context.scheduler) {
  scope_.listen(strip.tapped, [this](StripButtonType type) { act(type); });
}

// Every type has a case that returns, and there is no default, so a new type does nothing until it
// gets one here. The invite case needs its button to be on the strip still, because the sharing is
// given that button's bounds.
void StripActions::act(StripButtonType type) {
  switch (type) {
    case StripButtonType::getZB: return zorbitPopup_.explainOrOpen();
    case StripButtonType::login: return logIn();
    case StripButtonType::invite:
      return server_.invite->share(strip_.getButton(type)->contentBounds());
    case StripButtonType::reconnect: return reconnect();
    case StripButtonType::gameNetwork: return openGameNetwork();
    case StripButtonType::help: return ads_.supportDesk->showFAQs();
  }
}

void StripActions::logIn() {
  const LoginState& login = context_.login;
  if (login.account.hasLoggedIn && login.account.userType == UserType::facebook) return;
  // A second tap during a probe ends here, so that one probe runs at a time.
  if (std::exchange(isProbing_, true)) return;
  context_.connectivity.hasInternet(scope_, Connectivity::Host::social, [this](bool isOnline) {
    // Lowered whichever way the probe ends, or the next tap on the button would be ignored.
    isProbing_ = false;
    if (isOnline) {
      // The log-in shows its progress on the strip's button, so without one it does not start.
      if (strip_.getButton(StripButtonType::login)) {
        server_.remoteConnect->logInToFacebook(/*silent=*/false);
      }
    } else {
      askToCheckNetwork("fbUnreachable");
    }
  });
}

void StripActions::reconnect() {
  const auto onFail = scope_.guard([this] {
    strip_.stopSpinReconnect();
    askToCheckNetwork("noInternet");
  });
  const auto onDone = scope_.guard([this] { strip_.changeLogin(); });
  // The spin starts before the request, so that a failure has arrows to stop. Success needs no
  // stop, since changeLogin() takes the reconnect button away.
  strip_.spinReconnect(/*dim=*/false);
  server_.remoteConnect->authenticate(onFail, onDone, /*silent=*/false);
}

// The simulator's branch comes before the availability check, as it logs in from the settings and
// opens no real network. The branches after it must choose in the same way as
// platformGameNetwork(), or one network would be checked and another opened.
void StripActions::openGameNetwork() {
  const GameConfig& config = context_.config;
  if (context_.tutorial.isFirstStartup) return;
  if (config.isSimulator) {
    simulateGameNetwork();
  } else if (!platformGameNetwork().isAvailable()) {
    tellGameNetworkMissing();
  } else if (config.isIOS()) {
    shell_.openGC(/*isUserInitiated=*/true);
  } else if (config.isAmazon) {
    // The call below has no argument to say that the player asked, as the other two have, so this
    // flag is raised ahead of it.
    server_.login.setManualGCRequest(true);
    shell_.openAmazonGameCircle();
  } else {
    shell_.openGPGS(/*isUserInitiated=*/true);
  }
}

void StripActions::simulateGameNetwork() {
  const std::string id = context_.platform.settings.text("simulatorPlayerID");
  const std::string name = context_.platform.settings.text("simulatorPlayerName");
  // Only the id is required. Leaving here keeps the log-in state untouched.
  if (id.empty()) {
    context_.log.write("The simulator needs the setting simulatorPlayerID to log in.");
    tellGameNetworkMissing();
    return;
  }

  LoginOwner& login = server_.login;
  login.nameGameNetworkPlayer(UserType::gamecenter, id, name);
  login.nameGameNetworkPlayer(UserType::gameservices, id, name);
  const UserType network = context_.config.gameNetworkSim;
  if (network == UserType::gamecenter) {
    login.linkSocial({.network = network, .id = id, .name = name}, /*refresh=*/false);
  }
  server_.remoteConnect->gamenetworkLogin(toText(network), nullptr);
}

const GameNetwork& StripActions::platformGameNetwork() const {
  const Services& services = context_.platform.services;
  if (context_.config.isIOS()) return *services.gameCenter;
  return context_.config.isAmazon ? *services.gameCircle : *services.playGames;
}

/// As on a desktop, where the button would otherwise do nothing at all.
void StripActions::tellGameNetworkMissing() {
  showOkAlert(context_, scope_, "loginFail", context_.phrases("noGameNetwork"));
}

void StripActions::askToCheckNetwork(const char* titlePhrase) {
  context_.platform.alerts.show(scope_, {.title = context_.phrases(titlePhrase),
                                         .message = context_.phrases("checkNetwork"),
                                         .buttons = {context_.phrases("ok")}});
}

}  // namespace vantoro
