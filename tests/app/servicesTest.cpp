/*
 * Tests how the shell deals with outside services: check-ins, version offers, adverts and the game
 * networks. A scripted server takes the place of the real connection inside a running game and
 * answers on the spot, while fakes stand for the networks, adverts and link opener. A restart
 * builds the game anew, so a test that needs the scripted server afterwards has to install it
 * again. Time is simulated, which lets the tests pin retries and batches to the second or closer.
 */
#include <gmock/gmock.h>

#include <array>

#include "ads/ads.hpp"
#include "app/modules/shellEvents.hpp"
#include "player/shell.hpp"
#include "server/server.hpp"
#include "shared/catalogue/phrases.hpp"
#include "support/loopbackServer.hpp"
#include "support/savedGame.hpp"

namespace vantoro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A game server that is out of reach until told otherwise.
struct ScriptedServer : RemoteConnect {
  // Built from the game's own context, events, login and player, so that what it changes, such as
  // the checked-in flag, is what the rest of the game sees.
  explicit ScriptedServer(GameDriver& game)
      : RemoteConnect(game.context(), game.modules().server.events, game.modules().server.login,
                      game.player()) {}

  // The game's modules own the server, and the caller gets only a reference. Use that reference no
  // longer than the installed server lasts: after a restart, take the one from a new install.
  static ScriptedServer& install(GameDriver& game) {
    auto server = std::make_unique<ScriptedServer>(game);
    ScriptedServer& installed = *server;
    game.modules().server.remoteConnect = std::move(server);
    return installed;
  }

  // The flag is set before the callback runs, so code called from there already sees the new
  // state. The answer comes within the call, not on a later frame.
  void authenticate(std::function<void()> onFail, std::function<void()> onDone, bool) override {
    ++checkIns;
    login().setCheckedIn(isReachable);
    isReachable ? onDone() : onFail();
  }
  void updatePlayer(Outcome callback, bool) override {
    if (callback) callback(isReachable);
  }
  // Counts the request and never calls back, so the timeline stays unanswered.
  void getFriendsHistory(EpochTime, Outcome) override { ++timelineRequests; }
  void postHistory(const HistoryPost& event) override { postedNames.push_back(event.value); }
  void trackAttribution(Callback<InstallAttribution>) override { ++installReports; }
  void getLatestVersionCatalog(Callback<LatestVersions> callback) override { callback(latest); }
  // Succeeds even while isReachable is false, so the network tests need not make the server
  // reachable first.
  void gamenetworkLogin(std::string_view network, Outcome onFinished) override {
    logins.emplace_back(network);
    if (onFinished) onFinished(true);
  }

  bool isReachable = false;
  std::optional<LatestVersions> latest;
  int checkIns = 0;
  int timelineRequests = 0;
  int installReports = 0;
  std::vector<std::string> postedNames;
  std::vector<std::string> logins;
};

/// Settings with which the network probe finds this server.
Json onlineThrough(const LoopbackServer& server) {
  return Json::object({{"probeHost", fmt::format("127.0.0.1:{}", server.port())}});
}

// The range stops before 37, so the ids are "1" to "36" and each achievement's id is simply its
// number as text. The tests below can then compare reports with plain numbers.
Json numberedAchievements() {
  const auto ids =
      Json::arrayOf(std::views::iota(1, 37), [](int id) { return std::to_string(id); });
  return Json::object({{"AchievementIDs", ids}});
}

TEST(CheckIn, IsRetriedUntilItSucceedsAndRepeatedAfterAnAbsence) {
  // A plain GameDriver is used here, so that the scripted server is in place before the venue is
  // reached and the first check-in is already counted.
  GameDriver game;
  loadSavedGame(game, {.seatsFilled = 12, .logIn = [](LoginState& login) {
                         login.account.hasLoggedIn = true;
                         login.social.facebookName = "Ada";
                       }});
  ScriptedServer& server = ScriptedServer::install(game);
  ASSERT_TRUE(waitForVenue(game));
  // Two attempts fail in this time. Once the server answers, the next 30 seconds bring exactly one
  // more, which shows that success ends the retries.
  game.run(14s);
  EXPECT_EQ(server.checkIns, 2);
  server.isReachable = true;
  game.run(30s);
  EXPECT_EQ(server.checkIns, 3);

  // Nine seconds away are too short to check in again, and ten are enough.
  game.suspendFor(9s);
  EXPECT_EQ(server.checkIns, 3);
  game.suspendFor(10s);
  EXPECT_EQ(server.checkIns, 4);
  game.run(2s);
  EXPECT_EQ(server.timelineRequests, 1);
  EXPECT_EQ(server.installReports, 1);

  // The event holds "won", but what goes to the server is the player's name from the social
  // log-in.
  game.player().saveHistoryEvent({.value = "won", .type = HistoryEventType::wheelPrize, .id = 2});
  EXPECT_THAT(server.postedNames, ElementsAre("Ada"));

  game.restart();
  // The new server counts from zero, so anything but 0 below would be a second report of the same
  // install.
  ScriptedServer& nextRun = ScriptedServer::install(game);
  ASSERT_TRUE(waitForVenue(game));
  EXPECT_EQ(nextRun.installReports, 0);
}

TEST(Versions, OnlyANewerGameIsOffered) {
  ReadyGame game({}, {.settings = Json::object({{"autoFwdAddress", "https://example.org/get"}})});
  ScriptedServer& server = ScriptedServer::install(game);
  // The check at the top of each round looks at the round before: neither 1.99.99 nor 2.00.09 may
  // have raised an offer. Only 2.00.10 leaves an alert, which is answered after the loop. Each
  // short suspend makes the game ask for the latest version again.
  for (const char* version : {"1.99.99", "2.00.09", "2.00.10"}) {
    EXPECT_EQ(game.alertText(), "");
    server.latest = {.version = version};
    game.suspendFor(1s);
    game.step();
  }
  game.answerAlert(1);
  EXPECT_THAT(game.fakes.urlOpener.opened, ElementsAre("https://example.org/get"));
}

TEST(Adverts, AFailureIsExplainedAndAnEnergyAdvertStillPaysALittle) {
  struct Case {
    AdType kind;
    bool isOnline;
    const char* phrase;
    int reward = 0;
    bool hasVideos = true;
  };
  LoopbackServer network;
  // Only the first entry has to name its type; the others are converted to it. An energy advert
  // pays 30 when no advert is found or the device has no videos, but nothing when the connection
  // is at fault. A question advert fails without a word, hence the null phrase.
  for (const Case& c : {Case{AdType::zorbit, true, "unableToFindAd", 30},
                        {AdType::locked, true, "unableToFindLockAd"},
                        {AdType::zorbit, false, "checkInternetTry"},
                        {AdType::question, true, nullptr},
                        // A device without video adverts says so, and blames no connection.
                        {AdType::locked, false, "noVideoAdverts", 0, false},
                        {AdType::zorbit, true, "noVideoAdverts", 30, false}}) {
    ReadyGame game({},
                   {.device = c.hasVideos ? "iphone" : "tablet",
                    .settings = c.isOnline ? onlineThrough(network) : Json(),
                    .prepare = [](FakeServices& fakes) { fakes.videoAdverts.available = true; }});
    // Rewards are added up rather than overwritten, so paying 30 twice would show as 60.
    int reward = 0;
    game.scope().listen(game.modules().events.rewardDue, [&](int credits) { reward += credits; });
    game.modules().shell.showAd(c.kind);
    game.run(1s);
    if (c.phrase != nullptr) {
      EXPECT_THAT(game.alertText(), HasSubstr(game.context().phrases(c.phrase)));
      game.answerAlert(1);
    }
    // Empty after one answer, so a failure raises a single alert. The request must be cleared too,
    // or it would still name an advert that is no longer wanted.
    EXPECT_EQ(game.alertText(), "");
    EXPECT_EQ(reward, c.reward);
    EXPECT_FALSE(game.modules().ads.request.adType());
  }
}

TEST(GameNetworks, EachSignsInAndLaterCatchesUpOnAchievements) {
  struct Case {
    const char* device;
    // A pointer to member picks the fake that belongs to the device, so one test body serves all
    // three networks.
    FakeGameNetwork FakeServices::*network;
    const char* name;
    const char* id;
  };
  for (const Case& c : {Case{"iphone", &FakeServices::gameCenter, "gamecenter", "42"},
                        {"phone", &FakeServices::playGames, "gameservices", "G:42"},
                        {"firetv", &FakeServices::gameCircle, "gamecircle", "G:42"}}) {
    SCOPED_TRACE(c.name);
    const bool isAmazon = c.network == &FakeServices::gameCircle;
    ReadyGame game(
        {.seatsFilled = 16},
        {.device = c.device, .settings = numberedAchievements().set("isAmazon", isAmazon)});
    game.player().blocksFilled.specials = {SpecialAchievement::dCh3};
    // Starts with a duplicate on purpose. After 20 is added twice the list must be 5 and 20, so
    // both the old and the new repeats are dropped.
    game.login().gameNetwork.unsentAchievements = {5, 5};
    game.modules().shell.updateAchievements(20);
    game.modules().shell.updateAchievements(20);
    EXPECT_THAT(game.login().gameNetwork.unsentAchievements, ElementsAre(5, 20));
    game.player().saveGameData();

    FakeGameNetwork& network = game.fakes.*c.network;
    network.available = true;
    network.player = {"G:42", "Ada"};
    // The first start links the account and the second signs in again, which must leave one linked
    // entry and not two. Game Center's id loses its "G:" on the way, while the other networks keep
    // it.
    for (int start = 0; start < 2; ++start) {
      network.ready = false;
      game.restart();
      ScriptedServer& server = ScriptedServer::install(game);
      game.run(17s);
      EXPECT_THAT(server.logins, ElementsAre(c.name));
      ASSERT_EQ(game.login().account.linkedSocials.size(), 1U);
      EXPECT_EQ(game.login().account.linkedSocials[0].id, c.id);
    }
    // Id 20 was waiting unsent, 1 is the first block, filled by the 16 seats, and 30 is the
    // special one: specials follow the 18 blocks, so their ids begin at 19.
    EXPECT_THAT(network.unlocked, testing::IsSupersetOf({"20", "30", "1"}));
    EXPECT_TRUE(game.login().gameNetwork.unsentAchievements.empty());
  }
}

// The networks drop reports that come too fast, so a catch-up spreads them out.
TEST(GameNetworks, ACatchUpReportsWhatIsHeldInTimedBatches) {
  ReadyGame game(
      {},
      {.device = "iphone", .settings = numberedAchievements(), .prepare = [](FakeServices& fakes) {
         fakes.gameCenter.available = true;
         fakes.gameCenter.player = {"42", "Ada"};
       }});
  BlocksFilled& held = game.player().blocksFilled;
  for (int special = 1; special <= specialAchievementCount; ++special)
    held.specials.insert(static_cast<SpecialAchievement>(special));
  for (int block = 1; block <= 18; ++block) held.blocks.insert(block);
  game.player().saveGameData();

  // Signed in before, so this start catches up.
  game.restart();
  ScriptedServer::install(game);
  const std::vector<std::string>& reported = game.fakes.gameCenter.unlocked;
  std::vector<Milliseconds> reportedAt;
  for (Milliseconds now{}; now < 30s; now += frameDuration) {
    game.step();
    // Growing the list stamps only the new entries with this frame's time; earlier reports keep
    // theirs. Several reports in one frame share a stamp.
    reportedAt.resize(reported.size(), now);
  }

  ASSERT_EQ(reported.size(), 36U);
  for (int i = 0; i < 36; ++i) {
    SCOPED_TRACE(i);
    const bool isSpecial = i < specialAchievementCount;
    // Specials are reported first, as ids 19 to 36, and then the blocks as 1 to 18. For example,
    // report 7 is id 26, and report 18 is block 1.
    const int index = isSpecial ? 18 + i + 1 : i - specialAchievementCount + 1;
    EXPECT_EQ(reported[i], std::to_string(index));
    // Specials go out in three batches of six, and blocks follow one by one, half a second apart.
    // Report 7 is in the second batch, due at 1900 ms; block 1 is due at 6400 ms and block 18 at
    // 14900 ms. Times count from the first report, with some slack because they are seen only once
    // a frame.
    const Milliseconds due =
        isSpecial ? std::array{0ms, 1900ms, 3900ms}[i / 6] : 5900ms + index * 500ms;
    EXPECT_NEAR((reportedAt[i] - reportedAt[0]).count(), due.count(), 40);
  }
}

TEST(GameNetworks, ARefusedGoogleSignInIsNotAskedForAgainUnbidden) {
  LoopbackServer network;
  ReadyGame game({}, {.settings = onlineThrough(network),
                      .prepare = [](FakeServices& fakes) { fakes.playGames.available = true; }});
  EXPECT_THAT(game.alertText(), HasSubstr(game.context().phrases("loginUseGPGS")));
  game.restart();
  ASSERT_TRUE(waitForVenue(game));
  // Still one after the restart: the game does not ask by itself again. Passing true marks the
  // request as the player's own, and that does ask.
  EXPECT_EQ(game.fakes.playGames.signInCount, 1);
  game.modules().shell.openGPGS(true);
  EXPECT_EQ(game.fakes.playGames.signInCount, 2);
}

}  // namespace
}  // namespace vantoro
