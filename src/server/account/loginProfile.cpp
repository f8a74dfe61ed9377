#include "server/account/loginProfile.hpp"

#include "platform/core/clock.hpp"
#include "player/profile.hpp"
#include "player/tables/profileFields.hpp"
#include "shared/state/loginState.hpp"

namespace vantoro {
namespace {

/// Marks an expiry that is in epoch seconds, as older versions did not write it.
constexpr std::string_view expirationIsEpoch = "facebookExpirationIsUTC";

/// Present while the friends' files of a forgotten social account are still on the device.
constexpr std::string_view forgettingFriends = "isForgettingFriends";

/// The user id of a player whom the server has not registered.
constexpr std::string_view unregistered = "0";

/// Read from the profile, then from the unlock record, whose copy holds.
void unlockCopyFields(auto& login, auto field) {
  field("unsentAchievements", login.gameNetwork.unsentAchievements);
}

void accountFields(auto& login, auto field) {
  auto& account = login.account;
  auto& social = login.social;
  auto& network = login.gameNetwork;
  field("userID", account.userID);
  field("authenticated", account.authenticated);
  field("salt", account.salt);
  field("device_count", account.device_count);
  field("serverSaveVersion", account.serverSaveVersion);
  field("returnAfterFail", account.returnAfterFail);
  field("hasShownLoginPopup", account.hasShownLoginPopup);
  field("firstName", social.firstName);
  field("lastName", social.lastName);
  field("facebookUserEmail", social.facebookUserEmail);
  field("facebookPublishActions", social.facebookPublishActions);
  field("facebookGamesActivity", social.facebookGamesActivity);
  field("facebookUserFriends", social.facebookUserFriends);
  field("facebookEmail", social.facebookEmail);
  field("facebookBusinessIDs", social.facebookBuinessIDs);
  field("quizFriendsStr", social.quizFriendsStr);
  field("numberOfFriends", social.numberOfFriends);
  field("linkedSocials", account.linkedSocials);
  field("hasGPGS", network.usingGooglePlayGameServices);
  field("hasGC", network.usingGameCenter);
  field("usingGameCircle", network.usingGameCircle);
  field("firstNetworkRequest", network.firstNetworkRequest);
  field("userRejectedGameNetworkLogin", network.userRejectedGameNetworkLogin);
  field("previouslyWithNetwork", network.previouslyWithNetwork);
  field("firstEverNetworkLoginFailed", network.firstEverNetworkLoginFailed);
  field("restrictGameNetworkCallback", network.restrictGameNetworkCallback);
}

/// Read only for a player who is logged in.
void loginFields(auto& login, auto field) {
  auto& social = login.social;
  auto& network = login.gameNetwork;
  field("userType", login.account.userType);
  field("facebookID", social.facebookID);
  field("facebookName", social.facebookName);
  field("facebookToken", social.facebookToken);
  field("iOSUserID", network.iOSUserID);
  field("iOSUserName", network.iOSUserName);
  field("GPUserID", network.GPUserID);
  field("GPUserName", network.GPUserName);
  field("friendStr", social.friendStr);
  field("businessUserStr", social.businessUserStr);
  field("friendsTable", social.friendsTable);
  field("quizFriendsTable", social.quizFriendsTable);
  field("userHasPhoto", social.userHasPhoto);
  field("prevNumberFriends", social.prevNumberFriends);
}

void writeStarts(Json& profile, const LoginState& login) {
  profile.edit("ruriDozo").set("starts", writeField(login.social.ruriDozo.starts));
}

}  // namespace

void LoginProfile::readProfile(Json& profile, const Json& unlockData) {
  const FieldReader fromProfile{profile};
  for (const FieldReader& read : {fromProfile, FieldReader{unlockData}}) {
    unlockCopyFields(state_, read);
  }
  // A profile without the key was saved before the server kept versions.
  state_.account.serverSaveVersion = 0;
  accountFields(state_, fromProfile);
  readField(profile["ruriDozo"]["starts"], state_.social.ruriDozo.starts);
  state_.social.isForgettingFriends = profile[forgettingFriends].boolOr(false);
  if (state_.account.userID.empty()) state_.account.userID = std::string(unregistered);

  state_.account.hasLoggedIn = isLoggedIn(profile);
  if (state_.account.hasLoggedIn) {
    loginFields(state_, fromProfile);
    readExpiration(profile);
  }
}

void LoginProfile::readExpiration(const Json& profile) {
  state_.social.facebookExpiration.reset();
  const auto seconds = profile["facebookExpiration"].toInt64();
  if (!seconds || *seconds <= 0) return;
  const EpochTime stored{Seconds(*seconds)};
  state_.social.facebookExpiration =
      profile[expirationIsEpoch].boolOr(false) ? stored : stored + clock_.utcOffset(stored);
}

void LoginProfile::writeExpiration(Json& profile) const {
  const auto& expiry = state_.social.facebookExpiration;
  profile.set("facebookExpiration",
              expiry ? Json(expiry->time_since_epoch().count()) : Json(std::string()));
  profile.set(expirationIsEpoch, true);
}

void LoginProfile::writeProfile(Json& profile) const {
  const FieldWriter write{profile};
  const LoginState::Account& account = state_.account;
  unlockCopyFields(state_, write);
  writeStarts(profile, state_);
  accountFields(state_, write);
  loginFields(state_, write);
  writeExpiration(profile);
  write("hasLoggedIn", account.hasLoggedIn);
  // The key is there only for the moment between a log-out and the removal of the files.
  if (state_.social.isForgettingFriends) {
    write(forgettingFriends, true);
  } else {
    profile.erase(forgettingFriends);
  }
  // The server reads these as a number and as flags when they are unknown.
  if (account.userID.empty() || account.userID == unregistered) write("userID", 0);
  if (!account.salt) write("salt", false);
  if (!state_.social.facebookUserEmail) write("facebookUserEmail", false);
}

void LoginProfile::writeUnlockData(Json& unlockData) const {
  unlockCopyFields(state_, FieldWriter{unlockData});
}

void LoginProfile::reset(Json& profile, Json& unlockData) {
  state_.gameNetwork.unsentAchievements.clear();
  state_.social.ruriDozo = {};
  unlockCopyFields(state_, FieldWriter{profile});
  writeStarts(profile, state_);
  writeUnlockData(unlockData);
}

}  // namespace vantoro
