#pragma once

// The online half: the game server's client, the social network's log-in with the friends, the
// content and picture stores and the advert partners, each in a room of its own, on `player` and
// everything below. From the bottom, each room includes only those before it: `client/` (how a
// request travels), `sync/` (the saves compared), `account/` (who the player is), `partners/`,
// `game/` (the game server's methods), `stores/` and `social/`; this record holds them all.

#include <functional>
#include <memory>

#include "platform/platform.hpp"
#include "server/account/loginOwner.hpp"
#include "server/account/loginProfile.hpp"
#include "server/game/remoteConnect.hpp"
#include "server/social/inviteShare.hpp"
#include "server/social/loginOffer.hpp"
#include "server/social/loginRoads.hpp"
#include "server/stores/newsFeed.hpp"
#include "server/stores/s3Manager.hpp"
#include "shared/state/context.hpp"

namespace vantoro {

/// Everything that talks to the game server or the social network, and the owner of the log-in
/// state. A test may put a fake in the place of any member, so reach them through this record at
/// each call and keep no reference.
struct Server {
  /// Takes the one log-in state of the game, which from then on changes only through `login`.
  Server(Context& context, LoginState& state, Player& player)
      : login(state),
        profile(state, context.platform.clock),
        remoteConnect(makeClient(context, events, login, player)),
        serverMessages(std::make_unique<NewsFeed>(context, events)),
        invite(std::make_unique<InviteShare>(context, events)),
        loginPopup(std::make_unique<LoginOffer>(context, events, remoteConnect)),
        s3Manager(std::make_unique<S3Manager>(context, remoteConnect)) {}

  /// Every change of the log-in state.
  LoginOwner login;
  /// The log-in state's keys of the profile; the player reads and writes them with the rest.
  LoginProfile profile;
  ServerEvents events;
  /// The venue runs this once, at the end of its next frame.
  std::function<void()> waitingForRefresh;
  std::unique_ptr<RemoteConnect> remoteConnect;
  std::unique_ptr<ServerMessages> serverMessages;
  std::unique_ptr<Invite> invite;
  std::unique_ptr<LoginPopup> loginPopup;
  /// The downloads of bought pictures.
  std::unique_ptr<S3Manager> s3Manager;

private:
  static std::unique_ptr<RemoteConnect> makeClient(Context& context, ServerEvents& events,
                                                   LoginOwner& login, Player& player) {
    auto client = std::make_unique<RemoteConnect>(context, events, login, player);
    client->plugIn(std::make_unique<LoginRoads>(context, *client, login, player));
    return client;
  }
};

}  // namespace vantoro
