#include "support/overlayRig.hpp"

#include "shared/state/visibleArea.hpp"
#include "support/ownedState.hpp"

namespace vantoro {

void FakeOverlayHost::showHostPopup(InfoPopupKind kind, const std::string& text) {
  calls.push_back(std::string(toText(kind)) + " " + text);
}

void FakeOverlayHost::showCertificate(int achievement) {
  calls.push_back("certificate " + std::to_string(achievement));
}

OverlayRig::OverlayRig(ScreenDriver& screen)
    : services_(*screen),
      context(services_.context()),
      login(services_.loginState()),
      tutorial(services_.tutorialState()),
      player(context, services_.playerSettings(), tutorial),
      server(context, login, player),
      overlay(context, player, server, ads, host),
      scope_(context.scheduler) {
  player.loadHoldings();
  tutorial.isFirstStartup = false;
  player.explained(TutorialFlag::hasExplainedFirstQuestion);
  energyOf(player).canUpdateZBBar = true;
  const auto followDevice = [this] {
    services_.visibleArea().readDevice();
    services_.visibleArea().apply();
  };
  followDevice();
  scope_.listen(screen->screen.resized, followDevice);
  scope_.everyFrame([this](const FrameEvent& frame) {
    bar.update({.curTime = frame.time, .dt = frame.delta, .unrestrictedDt = frame.delta});
  });
}

void OverlayRig::build() {
  bubbles.init();
  menu.build();
}

}  // namespace vantoro
