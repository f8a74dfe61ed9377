/*
 * Registers the player with the game server under a game network's account type and then hands
 * over to the save choice. logIn() sets the new type before the server is asked, and
 * afterRegistration() either puts the former type back or passes the checked-in player to the save
 * sync. One wait, armed in logIn(), spans all of this and is ended on failure as well as after the
 * choice.
 */
#include "server/social/gameNetworkLogin.hpp"

#include <algorithm>

#include "platform/alerts/activityIndicator.hpp"
#include "platform/platform.hpp"
#include "server/account/loginOwner.hpp"
#include "server/client/serverSettings.hpp"
#include "server/game/remoteConnect.hpp"
#include "server/game/saveSync.hpp"
#include "shared/state/context.hpp"
#include "shared/state/loginState.hpp"
#include "shared/widgets/spinner.hpp"

namespace vantoro {
namespace {

/// How long a log-in may keep the spinner and the activity indicator up.
constexpr Milliseconds loginWaitSpan = 15s;

/// Who Amazon's network says the player is in test mode, where no test identity names them.
constexpr std::string_view testCirclePlayerID = "amzn1.account.TESTPLAYER";
constexpr std::string_view testCircleAlias = "Tester";

}  // namespace

GameNetworkLogin::GameNetworkLogin(Context& context, RemoteConnect& client)
    : context_(context), client_(client), scope_(context.scheduler) {}

void GameNetworkLogin::logIn(UserType network, Outcome onFinished) {
  const LoginState::Account& account = context_.login.account;
  if (account.hasLoggedIn && account.userType != UserType::facebook) {
    if (onFinished) onFinished(true);
    return;
  }
  const bool isLinked = std::ranges::any_of(account.linkedSocials, [network](const auto& link) {
    // A link without a player id does not count as known, so such a player is registered.
    return link.network == network && link.playerID;
  });
  // Accounts of other types left above, so only a logged-in social account stops here. A link
  // alone, without a log-in, still goes on to register.
  if (isLinked && account.hasLoggedIn) return;

  client_.loginWait_.arm(loginWaitSpan);
  if (client_.requests_.settings().isTestMode) standInForSignIn(network);
  // Copied before setUserType(), as account refers to the live log-in state; afterRegistration()
  // needs the old type to undo the change.
  const UserType previousType = account.userType;
  client_.login_.setUserType(network);
  client_.createPlayer(
      scope_.guard([this, previousType, onFinished](std::optional<CheckedInPlayer> checkedIn) {
        afterRegistration(std::move(checkedIn), previousType, onFinished);
      }));
}

void GameNetworkLogin::standInForSignIn(UserType network) {
  LoginOwner& login = client_.login_;
  const auto& identity = client_.requests_.settings().testIdentity;
  if (network == UserType::gameservices && identity) {
    login.nameGameNetworkPlayer(network, identity->networkID, identity->networkName);
  } else if (network == UserType::gamecircle) {
    login.nameGameNetworkPlayer(network, std::string(testCirclePlayerID),
                                std::string(testCircleAlias));
  }
  const LoginState::GameNetwork& names = context_.login.gameNetwork;
  // Nothing is linked for gamecenter, nor while the id is still empty, as it can be for
  // gameservices without a test identity.
  if (network != UserType::gamecenter && !names.GPUserID.empty()) {
    login.linkSocial({.network = network, .id = names.GPUserID, .name = names.GPUserName},
                     /*refresh=*/false);
  }
  if (context_.login.account.userType != UserType::facebook) login.setUserName(names.GPUserName);
}

void GameNetworkLogin::afterRegistration(std::optional<CheckedInPlayer> checkedIn,
                                         UserType previousType, const Outcome& onFinished) {
  if (!checkedIn) {
    // The account was not registered: the player goes on as before this attempt.
    client_.login_.setUserType(previousType);
    client_.login_.setCheckedIn(false);
    client_.loginWait_.end();
    // Called last, so that the caller finds the type restored and the wait over.
    if (onFinished) onFinished(false);
    return;
  }
  // The presence of a callback is itself the mark of a first log-in, so passing one for another
  // purpose would change how the save is chosen.
  const bool isFirstEver = static_cast<bool>(onFinished);
  // The log-in's wait ends with it, so that it never hides the spinner of a later wait.
  client_.sync_->gameNetworkChoice(std::move(*checkedIn), isFirstEver,
                                   [&wait = client_.loginWait_, onFinished] {
                                     wait.end();
                                     if (onFinished) onFinished(true);
                                   });
}

}  // namespace vantoro
