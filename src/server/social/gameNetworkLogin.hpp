#pragma once

#include <functional>

#include "platform/core/task.hpp"
#include "platform/display/scope.hpp"
#include "server/sync/checkedInPlayer.hpp"
#include "shared/kinds/userType.hpp"

namespace vantoro {

class RemoteConnect;
struct Context;

/// The log-in with a platform's game network, once the shell has signed the player in there: the
/// account is registered with the game server, and the save choice follows. A player who plays
/// through a game network already is not registered again, nor one of the social network whose
/// game-network account the server already knows.
///
/// A registration that fails leaves the player as they were: not checked in, with the account type
/// of before, and the caller hears false.
class GameNetworkLogin {
public:
  using Outcome = std::function<void(bool succeeded)>;

  GameNetworkLogin(Context& context, RemoteConnect& client);

  /// `network` is a game network. Only the first log-in of an installation passes `onFinished`
  /// (while the shell waits for it), and for it a save on the server is taken without asking; it
  /// is called once on every path but one, the known account of a social player, which sends
  /// nothing.
  void logIn(UserType network, Outcome onFinished);

private:
  /// In test mode the settings' test identity stands in for the network's own sign-in.
  void standInForSignIn(UserType network);
  void afterRegistration(std::optional<CheckedInPlayer> checkedIn, UserType previousType,
                         const Outcome& onFinished);

  Context& context_;
  RemoteConnect& client_;
  Scope scope_;
};

}  // namespace vantoro
