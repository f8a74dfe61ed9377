#include "app/services/networkLogin.hpp"

#include <algorithm>

#include "app/modules/modules.hpp"
#include "platform/services/gameNetwork.hpp"
#include "player/shell.hpp"
#include "server/server.hpp"
#include "shared/state/context.hpp"
#include "shared/state/globals.hpp"

namespace vantoro {

NetworkLogin::NetworkLogin(Modules& game)
    : reporter(game, state), game_(game), scope_(game.context.scheduler) {}

void NetworkLogin::beginFirstEver() {
  isFirstEver_ = true;
  timeOut_ = scope_.after(10s, [this] { finishGameNetworkLogin(); });
}

void NetworkLogin::finishGameNetworkLogin() {
  Globals& globals = game_.context.globals;
  timeOut_.cancel();
  game_.shell.runPostLoadCallback();
  if (globals.hasLoggedIn) globals.firstEverNetworkLoginFailed = false;
  isFirstEver_ = false;
}

LinkedSocial& NetworkLogin::link(UserType network, const NetworkPlayer& player) {
  Globals& globals = game_.context.globals;
  if (globals.userType != UserType::facebook) globals.userName = player.alias;

  const auto known = std::ranges::find(globals.linkedSocials, network, &LinkedSocial::network);
  if (known == globals.linkedSocials.end()) {
    return globals.linkedSocials.emplace_back(LinkedSocial{network, player.id, player.alias});
  }
  scope_.after(3s, [this] { reporter.sendUnsentAchievements(); });
  return *known;
}

void NetworkLogin::logInToServer(UserType network) {
  std::function<void()> onFinished;
  if (isFirstEver_) onFinished = scope_.guard([this] { finishGameNetworkLogin(); });
  game_.server.remoteConnect->gamenetworkLogin(toText(network), std::move(onFinished));
}

}  // namespace vantoro
