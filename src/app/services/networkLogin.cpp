#include "app/services/networkLogin.hpp"

#include <algorithm>

#include "app/modules/modules.hpp"
#include "platform/services/gameNetwork.hpp"
#include "player/shell.hpp"
#include "server/server.hpp"
#include "shared/state/context.hpp"
#include "shared/state/loginState.hpp"

namespace vantoro {

NetworkLogin::NetworkLogin(Modules& game)
    : reporter(game, state), game_(game), scope_(game.context.scheduler) {}

// Armed before the attempt, so that an attempt which ends at once also ends its time-out: left
// running, it would later run the post-load callback of a venue entered since, before its time.
void NetworkLogin::beginFirstEver() {
  isFirstEver_ = true;
  timeOut_ = scope_.after(10s, [this] { finishGameNetworkLogin(); });
}

void NetworkLogin::finishGameNetworkLogin() {
  timeOut_.cancel();
  game_.shell.runPostLoadCallback();
  if (game_.context.login.account.hasLoggedIn) game_.server.login.forgetFirstNetworkFailure();
  isFirstEver_ = false;
}

const LinkedSocial& NetworkLogin::link(UserType network, const NetworkPlayer& player,
                                       bool refresh) {
  LoginOwner& owner = game_.server.login;
  const LoginState::Account& account = owner.state().account;
  if (account.userType != UserType::facebook) owner.setUserName(player.alias);

  const bool isKnown =
      std::ranges::count(account.linkedSocials, network, &LinkedSocial::network) > 0;
  if (isKnown) scope_.after(3s, [this] { reporter.sendUnsentAchievements(); });
  return owner.linkSocial(LinkedSocial{network, player.id, player.alias}, refresh);
}

void NetworkLogin::logInToServer(UserType network) {
  std::function<void(bool)> onFinished;
  if (isFirstEver_) onFinished = scope_.guard([this](bool) { finishGameNetworkLogin(); });
  game_.server.remoteConnect->gamenetworkLogin(toText(network), std::move(onFinished));
}

}  // namespace vantoro
