// Unlinking the social network or a game network from the player, and forgetting what came with
// the social account.

#include <algorithm>

#include "platform/files/fileNames.hpp"
#include "platform/files/files.hpp"
#include "platform/platform.hpp"
#include "platform/services/gameNetwork.hpp"
#include "platform/services/services.hpp"
#include "player/player.hpp"
#include "player/tables/history.hpp"
#include "server/loginOwner.hpp"
#include "server/remoteConnect.hpp"
#include "server/socialLogin.hpp"
#include "shared/kinds/enumText.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/loginState.hpp"

namespace vantoro {

void RemoteConnect::logOut(std::string_view networkName) {
  const LoginState::Account& account = context_.login.account;
  if (!account.hasLoggedIn) return;
  const auto network = fromText<UserType>(networkName);
  if (!network || *network == UserType::none) return;

  if (*network == UserType::facebook) {
    if (account.userType == UserType::facebook) {
      social_->logOut();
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
    // The shell's periodic check-in asks only for a player who has logged in.
    login_.disconnectAccount();
  } else if (!std::ranges::any_of(account.linkedSocials, [&](const LinkedSocial& link) {
               return link.network == account.userType;
             })) {
    // The account in use is gone: the player goes on as a remaining registered one, or as none.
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
  const LoginState::Social& social = context_.login.social;
  Files& files = context_.platform.files;
  // The friends' pictures and tables are gone from the device too, or the next start reads them.
  const auto removePicture = [&files](const std::string& socialID) {
    const std::string file = friendPhotoFile(socialID);
    if (!socialID.empty() && isPlainPictureName(file)) files.remove(file);
  };
  removePicture(social.facebookID);
  for (const FriendRecord& friendRecord : social.quizFriendsTable) removePicture(friendRecord.id);
  login_.forgetSocialAccount();
  player_.friendsHistory.clear();
  player_.friendsScores.clear();
  player_.friendsTimes.clear();
  for (const char* file : {friendsHistoryFile, friendsScoresFile, friendsTimesFile}) {
    files.remove(file);
  }
  events_.friendsHistoryChanged.emit();
  player_.energy.setFriendsMultiplier();
}

}  // namespace vantoro
