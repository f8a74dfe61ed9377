// Unlinking the social network or a game network from the player, and forgetting what came with
// the social account.

#include <algorithm>

#include "platform/files/files.hpp"
#include "platform/platform.hpp"
#include "platform/services/gameNetwork.hpp"
#include "platform/services/services.hpp"
#include "player/player.hpp"
#include "player/tables/history.hpp"
#include "server/account/loginOwner.hpp"
#include "server/game/remoteConnect.hpp"
#include "shared/kinds/enumText.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/loginState.hpp"

namespace vantoro {
namespace {

void clearFriendsTables(Player& player) {
  player.friendsHistory.clear();
  player.friendsScores.clear();
  player.friendsTimes.clear();
}

}  // namespace

void RemoteConnect::logOut(std::string_view networkName) {
  const LoginState::Account& account = context_.login.account;
  if (!account.hasLoggedIn) return;
  const auto network = fromText<UserType>(networkName);
  if (!network || *network == UserType::none) return;

  if (*network == UserType::facebook) {
    if (account.userType == UserType::facebook) {
      if (logins_) logins_->endSocialSession();
      resetFacebookAccount();
    }
  } else {
    const GameConfig& config = context_.config;
    const bool signsOut = std::ranges::any_of(account.linkedSocials, [&](const auto& link) {
      return link.network == UserType::gameservices;
    });
    if (signsOut && context_.login.gameNetwork.usingGooglePlayGameServices && !config.isSimulator &&
        !config.isWindowsPhone()) {
      context_.platform.services.playGames->signOut();
    }
    login_.unlinkGameNetwork(*network);
  }

  if (account.linkedSocials.empty()) {
    events_.loggedOut.emit();
    login_.disconnectAccount();
  } else if (*network == UserType::facebook) {
    // The player goes on as a game network that the server has registered, when there is one;
    // else as before, which a check-in cannot register without a token.
    const auto registered = std::ranges::find_if(account.linkedSocials, [](const auto& link) {
      return link.network != UserType::facebook && link.playerID.has_value();
    });
    if (registered != account.linkedSocials.end()) login_.setUserType(registered->network);
  } else if (!std::ranges::any_of(account.linkedSocials, [&](const LinkedSocial& link) {
               return link.network == account.userType;
             })) {
    // The game network in use is gone, and a check-in would register it without an id: the
    // player goes on as a remaining registered account, or as none.
    const auto registered = std::ranges::find_if(
        account.linkedSocials, [](const LinkedSocial& link) { return link.playerID.has_value(); });
    login_.setUserType(registered == account.linkedSocials.end() ? UserType::none
                                                                 : registered->network);
  }
  player_.saveGameData();
}

void RemoteConnect::logOutOfFacebook() {
  logOut(toText(UserType::facebook));
}

void RemoteConnect::resetFacebookAccount() {
  login_.forgetSocialAccount();
  clearFriendsTables(player_);
  events_.friendsHistoryChanged.emit();
  player_.energy.setFriendsMultiplier();
}

void RemoteConnect::removeForgottenFriends() {
  if (!context_.login.social.isForgettingFriends) return;
  // Gone from the device too, or the next start reads them again. An empty table is never
  // written, so its file goes by hand.
  Files& files = context_.platform.files;
  bool isRemoved = true;
  for (const char* file : {friendsHistoryFile, friendsScoresFile, friendsTimesFile}) {
    isRemoved &= files.remove(file);
  }
  for (const std::string& file : files.list()) {
    if (isFriendPhotoFile(file)) isRemoved &= files.remove(file);
  }
  if (!isRemoved) return;  // The next profile save, or the next start, tries again.
  login_.friendsForgotten();
  player_.requestSave({SavedFile::profile});
}

void RemoteConnect::finishLogOut() {
  if (!context_.login.social.isForgettingFriends) return;
  clearFriendsTables(player_);
  removeForgottenFriends();
}

}  // namespace vantoro
