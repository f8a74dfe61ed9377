#pragma once

#include <functional>
#include <memory>

#include "platform/core/geometry.hpp"
#include "platform/platform.hpp"
#include "server/loginOwner.hpp"
#include "server/loginProfile.hpp"
#include "server/remoteConnect.hpp"
#include "server/s3Manager.hpp"
#include "shared/state/context.hpp"

namespace vantoro {

/// The news lines of the ticker. Without a network there are none.
class ServerMessages {
public:
  virtual ~ServerMessages() = default;

  virtual void getMessages() {}
};

/// Invitations to the game, which only a player who has logged in is offered. This one is a device
/// without a share sheet.
class Invite {
public:
  virtual ~Invite() = default;

  /// Opens the share sheet beside the button that was pressed.
  virtual void share(const Bounds& /*button*/) {}
};

/// The offer to log in. This one is never made.
class LoginPopup {
public:
  virtual ~LoginPopup() = default;

  virtual void show() {}
  virtual bool getIsShowing() const { return false; }
};

struct Server;

/// The offer of the social log-in that the daily bonus makes.
std::unique_ptr<LoginPopup> makeLoginOffer(const Context& context, Server& server);
/// The news of the content store, for the ticker.
std::unique_ptr<ServerMessages> makeNewsFeed(const Context& context, ServerEvents& events);
/// Invitations through the device's share sheet.
std::unique_ptr<Invite> makeInviteShare(const Context& context, ServerEvents& events);

/// Everything that talks to the game server or the social network, and the owner of the log-in
/// state. A test may put a fake in the place of any member, so reach them through this record at
/// each call and keep no reference.
struct Server {
  /// Takes the one log-in state of the game, which from then on changes only through `login`.
  Server(Context& context, LoginState& state, Player& player)
      : login(state),
        profile(state, context.platform.clock),
        remoteConnect(std::make_unique<RemoteConnect>(context, events, login, player)),
        serverMessages(makeNewsFeed(context, events)),
        invite(makeInviteShare(context, events)),
        loginPopup(makeLoginOffer(context, *this)),
        s3Manager(std::make_unique<S3Manager>(context, *this)) {}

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
};

}  // namespace vantoro
