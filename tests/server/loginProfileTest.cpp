/*
 * Checks how the login part of the player's profile survives loading, saving and a reset of
 * progress. The tests put raw JSON into the rig's files, call reload() to have it read, act on the
 * player, and compare both the state in memory and the files written. Unsent achievements lie in
 * two files, the profile and the unlock record, so tests that touch them look at both.
 */
#include <gmock/gmock.h>

#include "player/playerRig.hpp"
#include "player/progressReset.hpp"

namespace vantoro {
namespace {

/// A player logged in through the social network and a game network, as the profile keeps them.
constexpr std::string_view loggedInProfile = R"({
  "isFirstStartup": false, "hasLoggedIn": true, "userID": "812", "authenticated": true,
  "salt": "s4lt", "device_count": "2", "serverSaveVersion": 7, "returnAfterFail": 0,
  "hasShownLoginPopup": true, "userType": "facebook", "facebookID": "1001",
  "facebookName": "Ada Byron", "firstName": "Ada", "lastName": "Byron",
  "facebookToken": "t0ken", "facebookExpiration": 1900000000, "facebookExpirationIsUTC": true, "facebookUserEmail": "a@b.c",
  "facebookPublishActions": [true, false],
  "facebookBusinessIDs": ["b1"], "businessUserStr": "b1", "friendStr": ",5",
  "friendsTable": [{"hasPhoto": false, "id": "5", "name": "Bo"}], "quizFriendsStr": ",9",
  "quizFriendsTable": [{"hasPhoto": true, "id": "9", "lastname": "", "name": "Cy", "player_id": "19"}],
  "numberOfFriends": 1,
  "prevNumberFriends": 1, "userHasPhoto": true, "iOSUserID": "g7", "iOSUserName": "Me",
  "linkedSocials": [["gamecenter", "g7", "Me", "3"]], "hasGC": true, "firstNetworkRequest": true,
  "unsentAchievements": [4], "ruriDozo": {"starts": [2, 5]}, "someoneElsesKey": "kept"
})";

TEST(LoginProfile, WritesBackEveryKeyThatItRead) {
  PlayerRig rig;
  rig.store(profileFile, loggedInProfile);
  // Differs from the profile's [4] on purpose, so that the result shows which copy wins on
  // loading.
  rig.store(unlockDataFile, R"({"unsentAchievements": [4, 6]})");
  rig.reload();
  EXPECT_EQ(rig.login().social.facebookToken, "t0ken");
  EXPECT_EQ(rig.login().gameNetwork.unsentAchievements, (std::vector<int>{4, 6}))
      << "The unlock record's copy holds.";

  rig.player().saveGameData();
  rig.player().saveUnlockData();
  const Json saved = rig.stored(profileFile);
  // Compares key by key in dumped form, so a change of type, such as "2" turning into 2, fails as
  // well. Keys that the game has no use for, like someoneElsesKey, must come through too.
  for (const auto& [key, value] : Json::parseOrNull(loggedInProfile).members()) {
    // Left out because the unlock record's list has replaced the profile's, and checked on its own
    // below.
    if (key == "unsentAchievements") continue;
    EXPECT_EQ(saved[key].dump(), value.dump()) << key;
  }
  EXPECT_EQ(saved["unsentAchievements"], Json::array({4, 6}));
  EXPECT_EQ(rig.stored(unlockDataFile)["unsentAchievements"], Json::array({4, 6}));
}

TEST(LoginProfile, AResetForgetsWhatWasPostedAndKeptButNotWhoThePlayerIs) {
  PlayerRig rig;
  rig.store(profileFile, loggedInProfile);
  rig.store(unlockDataFile, R"({"unsentAchievements": [4]})");
  rig.reload();
  resetProgress(rig.context(), rig.player(), false);

  EXPECT_TRUE(rig.login().gameNetwork.unsentAchievements.empty());
  EXPECT_TRUE(rig.login().social.ruriDozo.starts.empty());
  // The files are read without a save in between, so the reset itself has to write them.
  const Json profile = rig.stored(profileFile);
  EXPECT_EQ(profile["ruriDozo"]["starts"], Json::array());
  EXPECT_EQ(profile["unsentAchievements"], Json::array());
  EXPECT_EQ(rig.stored(unlockDataFile)["unsentAchievements"], Json::array());
  EXPECT_EQ(profile["facebookID"], Json("1001"));
  EXPECT_EQ(rig.login().account.userID, "812");
}

TEST(LoginProfile, ReadsAnOlderTokenExpiryWrittenAsUtcReadAsLocalTime) {
  // Two hours east of UTC, older versions wrote an expiry two hours early.
  PlayerRig rig({.utcOffset = 2h});
  // Has no facebookExpirationIsUTC, which marks the time as one to correct: 1900000000 plus the
  // offset of 7200 seconds gives 1900007200.
  rig.store(profileFile,
            R"({"hasLoggedIn": true, "userType": "facebook", "facebookToken": "t0ken",
                "facebookExpiration": 1900000000})");
  rig.reload();
  EXPECT_EQ(rig.login().social.facebookExpiration, EpochTime(1900000000s + 2h));

  // Saving has to mark the corrected time as UTC. Otherwise the second reload would add the offset
  // again and arrive at 1900014400.
  rig.player().saveGameData();
  rig.reload();
  EXPECT_EQ(rig.login().social.facebookExpiration, EpochTime(1900000000s + 2h))
      << "Written back in epoch seconds, it is read as it is.";
}

}  // namespace
}  // namespace vantoro
