/*
 * Builds the whole game in dependency order, connects its modules and starts it, then takes it
 * apart in the opposite direction. All wirings are made before the first is connected, and the
 * shell starts up only after that.
 */
#include "app/app.hpp"

#include <vector>

#include "ads/ads.hpp"
#include "app/gameShell.hpp"
#include "app/wiring/wiring.hpp"
#include "platform/platform.hpp"
#include "platform/scenes/scenes.hpp"
#include "player/player.hpp"
#include "questions/questions.hpp"
#include "server/server.hpp"
#include "shared/sharedServices.hpp"

namespace vantoro {

struct App::Parts {
  explicit Parts(Platform& platform) : shared(platform) {
    player.addProfileSection(server.profile);
    player.addProfileSection(shell.pushProfile());
    player.addProfileSection(shell.installReport());
  }

  // The order of these members matters: each is built from those above it, and destruction runs
  // from the bottom up. The constructor's body runs after all of them exist, which is why it can
  // already use the server and the shell.
  SharedServices shared;
  Player player{shared.context(), shared.playerSettings(), shared.tutorialState()};
  Server server{shared.context(), shared.loginState(), player};
  Ads ads{shared.context(), player, server};
  GameShell shell{
      shared.context(), shared.visibleArea(), shared.debugSwitches(), player, server, ads};
  std::vector<std::unique_ptr<Wiring>> wirings;
};

App::App(Platform& platform) : parts_(std::make_unique<Parts>(platform)) {
  for (const auto wire : {wireServices, wireOverlay, wireProgression, wireScreens, wireQuestions}) {
    parts_->wirings.push_back(wire(modules()));
  }
  parts_->wirings.push_back(wireVenue(modules(), parts_->shared.venueState()));
  for (const auto& wiring : parts_->wirings) wiring->connect();
  parts_->shared.followQuestions(&modules().questions->questionPopup());
  parts_->shell.startUp();
}

App::~App() {
  // What closes from here on must not be saved as something that the player did.
  parts_->player.holdSaving(true);
  auto& wirings = parts_->wirings;
  // Every wiring is disconnected before any is destroyed, and the scenes are cleared in between,
  // while the wirings still exist. They are then destroyed last made first.
  for (const auto& wiring : wirings) wiring->disconnect();
  parts_->shared.followQuestions(nullptr);
  modules().context.platform.scenes.clear();
  while (!wirings.empty()) wirings.pop_back();
}

GameShell& App::shell() {
  return parts_->shell;
}

Modules& App::modules() {
  return parts_->shell.modules();
}

}  // namespace vantoro
