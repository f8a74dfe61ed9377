// The game stopped dead at each change to its files while a second device takes a save from the
// game server, and while the player logs out: the next start reads every file, and finds each kind
// of progress as it was before or as it became, never a mix that neither had.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>
#include <string_view>

#include "platform/desktop/desktopSocialNetwork.hpp"
#include "platform/files/diskFile.hpp"
#include "platform/files/files.hpp"
#include "platform/platform.hpp"
#include "platform/services/services.hpp"
#include "player/shell.hpp"
#include "player/tables/blocksFilled.hpp"
#include "player/tables/creditData.hpp"
#include "player/tables/fields.hpp"
#include "player/tables/history.hpp"
#include "player/tables/profileFields.hpp"
#include "player/tables/savedChalData.hpp"
#include "player/tables/seatProgress.hpp"
#include "server/account/loginProfile.hpp"
#include "server/game/remoteConnect.hpp"
#include "server/server.hpp"
#include "server/social/socialLogin.hpp"
#include "shared/state/social.hpp"
#include "support/gameServerSaves.hpp"
#include "support/gameServerStandIn.hpp"
#include "support/savedGame.hpp"
#include "support/socialGraphStandIn.hpp"
#include "support/stoppedDead.hpp"

namespace vantoro {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// One kind of progress as a start has read it, as text that two starts can compare.
struct Kind {
  const char* name;
  std::function<std::string(const GameDriver&)> read;
};

std::string dumped(const Json& value) {
  return value.dump();
}

const Kind kinds[] = {
    {"seats and their answers",
     [](const GameDriver& game) {
       const Player& player = game.player();
       return dumped(writeAnswers(player.prevA)) + dumped(writeLockTimes(player.prevT)) +
              std::to_string(game.progress().scores.seatsFilled);
     }},
    {"rows",
     [](const GameDriver& game) { return dumped(writeFilledRows(game.player().filledRows)); }},
    {"achievements",
     [](const GameDriver& game) {
       const Player& player = game.player();
       return dumped(writeBlocksFilled(player.blocksFilled, player.seating.numBlocks()));
     }},
    {"unlocks",
     [](const GameDriver& game) {
       const UnlockRecord& unlocks = game.player().progress().unlocks;
       return dumped(writeField(unlocks.unlockedBlocks)) + dumped(writeField(unlocks.pembleSeats)) +
              dumped(writeField(unlocks.purchasedImages)) + (unlocks.hasGivenFreeZB ? "+" : "-");
     }},
    {"energy upgrades",
     [](const GameDriver& game) {
       // The recharge clock runs on from whenever the file was written, and its pace follows the
       // upgrades and the friends who play, which each start works out again.
       return dumped(
           writeCreditData(game.player().creditData).set("time", 0).set("timeBetweenCredits", 0));
     }},
    {"energy and hints",
     [](const GameDriver& game) {
       return dumped(writeConsumableData(game.player().consumableData));
     }},
    {"daily challenge",
     [](const GameDriver& game) {
       return dumped(writeSavedChalData(game.player().savedChalData)) +
              std::to_string(game.player().blocksFilled.dCC);
     }},
    {"settings",
     [](const GameDriver& game) {
       const PlayerSettings& settings = game.player().settings();
       return fmt::format("{}{}{}{}", settings.canPlayAudio, settings.canVibrate,
                          settings.isUsingTutorials, settings.isUsingNotifications);
     }},
    {"login",
     [](const GameDriver& game) {
       Json profile = Json::object();
       LoginProfile(game.login(), game.clock).writeProfile(profile);
       // The check-ins that failed in a row are counted as they happen, and the version that the
       // device agrees with the server has a rule of its own.
       profile.set("returnAfterFail", 0).set("serverSaveVersion", 0);
       return dumped(profile);
     }},
    {"friends",
     [](const GameDriver& game) {
       const Player& player = game.player();
       std::string pictures;
       for (const FriendRecord& friendRecord : game.context().login.social.quizFriendsTable) {
         pictures += game->files.exists(friendPhotoFile(friendRecord.id)) ? "+" : "-";
       }
       return dumped(writeFriendsScores(player.friendsScores)) +
              dumped(writeFriendsHistory(player.friendsHistory)) +
              std::to_string(player.friendsTimes.size()) + pictures;
     }},
};

using Reading = std::vector<std::string>;

/// Starts another game on the documents, offline, and reads every kind once it stands.
Reading startOn(const Documents& documents, const GameDriver& played) {
  GameDriver game(startingOn(documents, played));
  EXPECT_TRUE(waitForVenue(game));
  EXPECT_THAT(game.logLines, Not(Contains(HasSubstr("cannot be read"))));
  expectCountersAgree(game);
  expectMilestonesAgree(game);
  Reading reading;
  for (const Kind& kind : kinds) reading.push_back(kind.read(game));
  reading.push_back(std::to_string(game.context().login.account.serverSaveVersion));
  return reading;
}

/// The kinds that a save from the server holds.
constexpr std::size_t savedKinds = 5;

/// Each kind of every stop is as the first state or the last gives it, but for those `inSteps`,
/// which reach the device piece by piece as replies come.
void expectOldOrNew(const std::vector<Documents>& stops, const GameDriver& played,
                    const std::set<std::string_view>& inSteps = {}) {
  const Reading old = startOn(stops.front(), played);
  const Reading now = startOn(stops.back(), played);
  for (std::size_t stop = 1; stop + 1 < stops.size(); ++stop) {
    SCOPED_TRACE(testing::Message()
                 << "stopped before change " << stop << " of " << stops.size() - 2);
    const Reading reading = startOn(stops[stop], played);
    for (std::size_t kind = 0; kind < std::size(kinds); ++kind) {
      if (inSteps.contains(kinds[kind].name)) continue;
      EXPECT_TRUE(reading[kind] == old[kind] || reading[kind] == now[kind])
          << kinds[kind].name << "\n  read " << reading[kind] << "\n  old  " << old[kind]
          << "\n  new  " << now[kind];
    }
    // The version agreed with the server comes last: agreed on a save that is not whole, the next
    // check-in would not compare them, and the device's next upload would replace the server's.
    if (reading.back() != old.back() && reading.back() == now.back()) {
      EXPECT_TRUE(std::equal(reading.begin(), reading.begin() + savedKinds, now.begin()))
          << "version " << reading.back() << " agreed before its save was whole";
    }
  }
}

/// Which of old and new each kind of the last state is, so that a test shows what it changed.
std::vector<std::string> changedKinds(const std::vector<Documents>& stops,
                                      const GameDriver& played) {
  const Reading old = startOn(stops.front(), played);
  const Reading now = startOn(stops.back(), played);
  std::vector<std::string> changed;
  for (std::size_t kind = 0; kind < std::size(kinds); ++kind) {
    if (old[kind] != now[kind]) changed.push_back(kinds[kind].name);
  }
  return changed;
}

/// Player 17 of the game server, whose other device has gone further: sixteen seats and the first
/// block, a doubled recharge, and a lock. On the social network he is Ada, whose friend Bram plays
/// too; the game network knows him as "gp-7".
struct SecondDevice {
  /// `networkID` is what the other device signs in with, and what finds the player.
  explicit SecondDevice(const std::string& networkID = "gp-7") {
    const Json seed = Json::parseOrNull(fmt::format(R"({{"players": [
      {{"id": "17", "salt": "pepper-and-salt", "networkID": "{}",
       "social": {{"id": "1001", "name": "Ada Quill", "first_name": "Ada", "last_name": "Quill",
                   "friends": ["1002"]}}}},
      {{"id": "21", "salt": "bram-salt",
       "social": {{"id": "1002", "name": "Bram Fenn", "first_name": "Bram", "last_name": "Fenn"}}}}
    ]}})",
                                                    networkID));
    server.seed(seed);
    graph.seed(seed);
    ReadyGame other({.seatsFilled = 16,
                     .adjust =
                         [](Player& player) {
                           player.creditData.creditRatex2 = true;
                           player.prevA[18][2] = Mark::wrong;
                         },
                     .logIn =
                         [&](LoginState& login) {
                           logInAsNetworkPlayer(login);
                           login.gameNetwork.GPUserID = networkID;
                           login.account.serverSaveVersion = 4;
                         }},
                    {.device = "phone", .settings = server.settings()});
    EXPECT_TRUE(other.runUntil([&] { return other.context().login.account.checkedInServer; }));
    bool isSent = false;
    other.modules().server.remoteConnect->updatePlayer([&](bool) { isSent = true; }, true);
    EXPECT_TRUE(other.runUntil([&] { return isSent; }));
  }

  /// This device, anonymous, with twelve seats and the bigger energy cap, which reaches both the
  /// game server and the social network.
  TestOptions device(std::string name) const {
    Json settings = server.settings();
    settings.merge(graph.settings());
    return {.device = std::move(name), .settings = settings, .addServices = [](Platform& platform) {
              platform.services.social = makeDesktopSocialNetwork(platform);
            }};
  }

  /// The energy is full, so that no recharge changes it while a choice is settled: a recharge is
  /// no part of a save, and two of them would leave a state between.
  static SavedGame devicesSave(std::function<void(LoginState&)> logIn = {}) {
    return {.seatsFilled = 12,
            .credits = CreditData::maxPossibleCredits,
            .adjust = [](Player& player) { player.creditData.maxCreds300 = true; },
            .logIn = std::move(logIn)};
  }

  GameServerStandIn server;
  SocialGraphStandIn graph;
};

TEST(SavesStoppedDead, EachSaveChoiceLeavesEveryKindOldOrNewWhereverItStops) {
  for (const int button : {1, 2, 3}) {
    SCOPED_TRACE(testing::Message() << "button " << button);
    SecondDevice world;
    GameServerStandIn& server = world.server;
    server.refuseConnections(true);
    ReadyGame device(SecondDevice::devicesSave(logInAsNetworkPlayer),
                     {.settings = server.settings()});
    const std::vector<Documents> stops = stopsDuring(device, [&] {
      server.refuseConnections(false);
      ASSERT_TRUE(device.runUntil([&] { return !device.alertText().empty(); }, 15s));
      device.answerAlert(button);
      ASSERT_TRUE(device.runUntil([&] { return device.context().login.account.checkedInServer; }));
      device.run(3s);
    });
    EXPECT_GT(stops.size(), 4U);
    const bool takesAnswers = button != 1;
    EXPECT_EQ(takesAnswers, std::ranges::count(changedKinds(stops, device), kinds[0].name) > 0);
    expectOldOrNew(stops, device);
  }
}

/// Settles the choice that shows by `button`, and runs until the game has done what follows it.
std::vector<Documents> stopsOfChoice(ReadyGame& device, int button) {
  return stopsDuring(device, [&] {
    device.answerAlert(button);
    ASSERT_TRUE(device.runUntil([&] { return device.context().login.account.checkedInServer; }));
    device.run(5s);
  });
}

TEST(SavesStoppedDead, TheSocialLogInsAndTheGameNetworksSaveChoicesLeaveEveryKindOldOrNew) {
  for (const bool isSocial : {true, false}) {
    for (const int button : {1, 2, 3}) {
      SCOPED_TRACE(testing::Message()
                   << (isSocial ? "social" : "game network") << ", button " << button);
      SecondDevice world(isSocial ? "1001" : "gp-7");
      ReadyGame device(SecondDevice::devicesSave(), world.device(isSocial ? "tablet" : "phone"));
      if (isSocial) {
        device.modules().server.remoteConnect->logInToFacebook(false);
        const auto& codes = device.modules().server.remoteConnect->socialLogin().codePopup();
        ASSERT_TRUE(device.runUntil([&] { return codes.isShowing(); }, 5s));
        ASSERT_TRUE(world.graph.approve(*world.graph.lastUserCode(), "1001"));
      } else {
        device.fakes.playGames.player = {"gp-7", "Tess"};
        device.fakes.playGames.available = true;
        device.modules().shell.openGPGS(/*isUserInitiated=*/true);
      }
      ASSERT_TRUE(device.runUntil([&] { return !device.alertText().empty(); }, 10s));
      const std::vector<Documents> stops = stopsOfChoice(device, button);
      EXPECT_EQ(device.context().login.account.userID, "17");
      EXPECT_EQ(button != 1, std::ranges::count(changedKinds(stops, device), kinds[0].name) > 0);
      // After the choice the social log-in fetches the friends who play, then each picture.
      expectOldOrNew(
          stops, device,
          isSocial ? std::set<std::string_view>{"login", "friends"} : std::set<std::string_view>{});
    }
  }
}

/// Ada, logged in through the social network, with her friend Bram, his news and both their
/// pictures; his score comes once she is in the venue.
SavedGame withAFriend() {
  return {.seatsFilled = 12,
          .adjust =
              [](Player& player) {
                player.friendsHistory = {{.type = HistoryEventType::cameBack,
                                          .player_id = "21",
                                          .facebook_id = "1002",
                                          .string = " is back"}};
                player.requestSave({SavedFile::friendsHistory});
              },
          .logIn =
              [](LoginState& login) {
                logInAsSocialPlayer(login, "ada-token");
                login.social.userHasPhoto = true;
                login.social.numberOfFriends = 1;
                login.social.quizFriendsStr = ",1002";
                login.social.quizFriendsTable = {
                    {.id = "1002", .player_id = "21", .name = "Bram", .hasPhoto = true}};
              }};
}

TEST(SavesStoppedDead, ALogOutLeavesThePlayerWithTheFriendsOrWithoutThemWhereverItStops) {
  const std::string picture = *readDiskFile(builtResourceDirectory() / "images/AllVantoro.png");
  ReadyGame game(withAFriend(), {.documents = {{friendPhotoFile("1001"), picture},
                                               {friendPhotoFile("1002"), picture}}});
  // The score board is kept only as the server sends it, which a start does not.
  game.player().friendsScores = {{.total = 40, .id = "1002"}};
  game.player().requestSave({SavedFile::friendsScores});
  const std::vector<Documents> stops = stopsDuring(game, [&] {
    game.scope().after(frameDuration,
                       [&] { game.modules().server.remoteConnect->logOut("facebook"); });
    game.run(2s);
  });
  EXPECT_FALSE(game.context().login.account.hasLoggedIn);
  EXPECT_THAT(changedKinds(stops, game), testing::ElementsAre("login", "friends"));
  EXPECT_THAT(stops.back(), testing::Each(testing::Key(Not(testing::StartsWith("friend")))));
  expectOldOrNew(stops, game);
}

}  // namespace
}  // namespace vantoro
