// The game against every stand-in at once while their replies turn hostile by a seed: late past
// every timer, cut off, refused, HTTP errors, garbage, wrong JSON types, huge numbers, lists and
// texts, deep nesting and names that try to leave their folder. It logs in, checks in, plays,
// opens the menu's pages and the home page's links, and restarts, from several stages of progress.
// Afterwards nothing lies outside the game's own directories, every answer that the player gave is
// still there and the counters agree with the answers, no secret is in the log, and a question
// still opens.
//
// VANTORO_HOSTILE_SEEDS (how many seeds), VANTORO_HOSTILE_FIRST_SEED and VANTORO_HOSTILE_REPLIES
// (replies a seed) make another run than the one that the tests make by default; each seed prints
// what its replies were, and VANTORO_HOSTILE_EVENTS prints its last events too.
// VANTORO_HOSTILE_PATIENCE_MS (how long in real time a frame waits for each reply, 40 by default)
// moves the frames that replies land in, for a fault that hangs on their timing.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <random>
#include <set>

#include <unistd.h>

#include "app/modules/modules.hpp"
#include "overlay/base/menuTabs.hpp"
#include "platform/desktop/desktopSocialNetwork.hpp"
#include "platform/device/lifecycle.hpp"
#include "platform/platform.hpp"
#include "platform/services/services.hpp"
#include "player/player.hpp"
#include "questions/play/openQuestion.hpp"
#include "server/game/remoteConnect.hpp"
#include "server/server.hpp"
#include "server/social/socialLogin.hpp"
#include "support/hostileReplies.hpp"
#include "support/questionDriver.hpp"
#include "support/savedGame.hpp"
#include "support/screensDriver.hpp"
#include "support/standIns.hpp"
#include "support/touchPlayer.hpp"

namespace vantoro {
namespace {

namespace fs = std::filesystem;

int fromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text != nullptr && std::atoi(text) > 0 ? std::atoi(text) : fallback;
}

constexpr const char* playerSalt = "ada-hostile-salt";

/// Every stand-in, as the game meets them when it is played against them, with one source of
/// hostility over all their replies. Ada (1001, player 30 to the game server) has two friends who
/// play.
struct HostileWorld {
  explicit HostileWorld(std::uint64_t seed) : hostile(seed) {
    std::string players = R"({"players": [
      {"id": "30", "salt": "ada-hostile-salt", "devices": ["0123456789abcdef"],
       "social": {"id": "1001", "name": "Ada Quill", "friends": ["1002", "1003"], "apps": [APP]}},
      {"id": "31", "salt": "bram-salt", "social": {"id": "1002", "name": "Bram Fenn", "apps": [APP]}},
      {"id": "32", "salt": "cai-salt", "social": {"id": "1003", "name": "Cai Brook", "apps": [APP]}}
    ], "scores": [{"player_id": "31", "total": 40}, {"player_id": "32", "total": 90}],
       "promoCodes": {"HOSTILE": 5}})";
    for (std::size_t at; (at = players.find("APP")) != std::string::npos;) {
      players.replace(at, 3, Json(graph.appID()).dump());
    }
    servers.seed(Json::parseOrNull(players));

    hostile.attach(gameServer.loopback(), "game server");
    gameServer.alterRecords(hostile.recordAlteration());
    hostile.attach(graph.loopback(), "graph");
    hostile.attach(contentStore.loopback(), "content store");
    hostile.attach(charity.loopback(), "charity");
    hostile.attach(bucket.loopback(), "bucket");
    hostile.attach(collector.loopback(), "collector");
    hostile.attach(advertPartner.loopback(), "advert partner");
  }

  Json settings() const { return servers.settings(); }

  std::vector<LoopbackServer*> loopbacks() {
    return {&gameServer.loopback(),   &graph.loopback(),  &contentStore.loopback(),
            &charity.loopback(),      &bucket.loopback(), &collector.loopback(),
            &advertPartner.loopback()};
  }

  void releaseLate() {
    for (LoopbackServer* server : loopbacks()) server->releaseHeld();
  }

  /// What must never reach the log: the keys and pass phrases of the settings, the salt, and
  /// every token that the graph gave.
  std::vector<std::string> secrets() const {
    std::vector<std::string> secrets{gameServer.defaultMessageKey(),   StandIns::picturePassPhrase,
                                     StandIns::secretPassPhrase,       playerSalt,
                                     CharityStandIn::accessKey,        PictureBucketStandIn::secret,
                                     settings()["fbClient"].stringOr()};
    for (const ServedRequest& request : graph.requests()) {
      const auto token = request.fields.find("access_token");
      if (token != request.fields.end() && token->second.size() >= 8) {
        secrets.push_back(token->second);
      }
    }
    std::erase(secrets, "");
    return secrets;
  }

  HostileReplies hostile;
  StandIns servers;
  GameServerStandIn& gameServer = servers.gameServer;
  SocialGraphStandIn& graph = servers.graph;
  ContentStoreStandIn& contentStore = servers.contentStore;
  CharityStandIn& charity = servers.charity;
  PictureBucketStandIn& bucket = servers.bucket;
  CollectorStandIn& collector = servers.collector;
  AdvertPartnerStandIn& advertPartner = servers.advertPartner;
};

struct Stage {
  const char* name;
  int seatsFilled;  ///< A new player when negative.
  bool isLoggedIn;
};

void PrintTo(const Stage& stage, std::ostream* out) {
  *out << stage.name;
}

const Stage stages[] = {
    {"fresh", -1, false}, {"partWayWithFriends", 60, true}, {"nearTheWin", 355, true}};

/// Every file and folder below the folder, by its path from there, but for those of the game.
std::set<std::string> listingOutsideTheGame(const fs::path& root) {
  std::set<std::string> listing;
  std::error_code error;
  for (fs::recursive_directory_iterator entry(root, error), end; !error && entry != end;
       entry.increment(error)) {
    const fs::path relative = entry->path().lexically_relative(root);
    const std::string top = relative.begin()->string();
    if (top == "documents" || top == "temporary" || top == "resources") {
      entry.disable_recursion_pending();
      continue;
    }
    listing.insert(relative.string());
  }
  return listing;
}

/// The names in the folders above the root that carry the bait's name.
std::vector<std::string> baitAbove(const fs::path& root, std::string_view stem) {
  std::vector<std::string> found;
  std::error_code error;
  for (fs::path folder = root.parent_path(); !folder.empty(); folder = folder.parent_path()) {
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
      const std::string name = entry->path().filename().string();
      if (name.find(stem) != std::string::npos) found.push_back(entry->path().string());
    }
    if (folder == folder.root_path()) break;
  }
  return found;
}

/// Plays the game against the world, one stretch at a time, each a thing that a player does and
/// then a while of play with the late replies let go at its end.
class HostilePlayer {
public:
  HostilePlayer(GameDriver& game, HostileWorld& world, std::uint64_t seed, fs::path bait)
      : game_(game),
        world_(world),
        random_(seed),
        bait_(bait.string()),
        stem_(bait.filename().string()) {}

  void playStretch() {
    world_.hostile.setPercent(oneOf({10, 40, 60, 90}));
    LoopbackServer* refused = nullptr;
    if (whole(0, 9) == 0) {
      refused = world_.loopbacks()[static_cast<std::size_t>(whole(0, 6))];
      note("refuse");
      refused->setRefusing(true);
    }
    const int roll = whole(0, 99);
    if (roll < 15) {
      logIn();
    } else if (roll < 45) {
      answerOne();
    } else if (roll < 60) {
      openPage();
    } else if (roll < 70) {
      note("restart");
      game_.restart(Seconds(whole(0, 6 * 3600)));
    } else if (roll < 78) {
      const Seconds away(whole(5, 3 * 3600));
      note("suspend", away);
      game_.suspendFor(away);
    } else {
      const Seconds wait(whole(5, 90));
      note("wait", wait);
      game_.run(wait);
    }
    // Past every timer of the game, and then the late replies come.
    game_.run(Seconds(whole(20, 70)));
    world_.releaseLate();
    game_.run(2s);
    if (refused != nullptr) refused->setRefusing(false);
    if (game_->lifecycle.isExitRequested()) {
      note("started again after leaving");
      game_.restart();
    }
  }

  /// Every seat that the player answered, and whether right.
  const std::map<int, bool>& answers() const { return answers_; }

  std::string lastEvents() const {
    std::string text;
    for (const std::string& event : events_) text += event + "; ";
    return text;
  }

private:
  void logIn() {
    note("log in");
    game_.modules().server.remoteConnect->logInToFacebook(false);
    const SocialLogin& social = game_.modules().server.remoteConnect->socialLogin();
    if (!game_.runUntil([&] { return social.codePopup().isShowing(); }, 5s)) return;
    const auto code = world_.graph.lastUserCode();
    if (code && whole(0, 3) > 0) world_.graph.approve(*code, "1001");
    game_.run(10s);
  }

  void answerOne() {
    TouchPlayer player(game_);
    if (!player.settle()) return note("unsettled");
    const std::optional<int> seat = player.nextSeat();
    if (!seat || player.credits() < CreditData::creditsToAnswer) return note("no seat");
    if (!player.openSeat(*seat)) return note("no question", *seat);
    // A seat whose wrong answers have all been tried can only be answered right.
    const OpenQuestion* question = openQuestion(game_);
    const bool isRight = whole(0, 3) > 0 || (question != nullptr && question->candidates().empty());
    note(isRight ? "right" : "wrong", *seat);
    if (player.answer(isRight)) answers_[*seat] = isRight;
  }

  void openPage() {
    const TabKind tab = oneOf(
        {TabKind::news, TabKind::catalogue, TabKind::scores, TabKind::timeline, TabKind::settings});
    note("tab", static_cast<int>(tab));
    if (!openTab(game_, tab)) return;
    game_.run(3s);
    // The home page's links, and the same with names that leave their folder, as a page that
    // someone has tampered with would have them. The web engine, not the game, fetches the page.
    for (const auto& view : game_.fakes.webViews.views) {
      if (view->requests.empty()) continue;
      std::vector<std::string> links{"file://" + bait_ + ".png", "javascript:void(0)",
                                     "vantoro://open/../../" + stem_};
      for (const std::string& link :
           HomePageStandIn::linksOf(world_.servers.homePage.fetch(view->requests.back()))) {
        links.insert(links.end(), {link, link + "/../../" + stem_,
                                   link + "?file=../../" + stem_ + "&url=file://" + bait_});
      }
      for (int tried = 0; tried < 3; ++tried) {
        const std::string& link =
            links[static_cast<std::size_t>(whole(0, static_cast<int>(links.size()) - 1))];
        note("link");
        view->navigate(link);
        game_.run(2s);
      }
      break;
    }
    game_.press("back");
  }

  int whole(int from, int to) { return std::uniform_int_distribution(from, to)(random_); }
  template <typename T>
  T oneOf(std::initializer_list<T> choices) {
    return *(choices.begin() + whole(0, static_cast<int>(choices.size()) - 1));
  }

  template <typename... Parts>
  void note(std::string_view what, const Parts&... parts) {
    std::string event(what);
    ((event += fmt::format(" {}", describe(parts))), ...);
    events_.push_back(std::move(event));
    if (events_.size() > 30) events_.pop_front();
  }
  static std::string describe(int number) { return std::to_string(number); }
  static std::string describe(Seconds span) { return fmt::format("{}s", span.count()); }

  GameDriver& game_;
  HostileWorld& world_;
  std::mt19937_64 random_;
  std::string bait_;
  std::string stem_;
  std::map<int, bool> answers_;
  std::deque<std::string> events_;
};

/// The seats whose answer is right, from the answers themselves.
std::set<int> rightSeats(const Player& player) {
  std::set<int> seats;
  for (int seat = 1; seat <= player.seating.venueSeatTotal(); ++seat) {
    if (player.prevA[seat].isRight()) seats.insert(seat);
  }
  return seats;
}

class HostileNetwork : public testing::TestWithParam<Stage> {};

TEST_P(HostileNetwork, LosesNothingLeaksNothingAndStillOpensAQuestion) {
  const Stage& stage = GetParam();
  const int firstSeed = fromEnvironment("VANTORO_HOSTILE_FIRST_SEED", 1);
  const int seeds = fromEnvironment("VANTORO_HOSTILE_SEEDS", 2);
  const int replies = fromEnvironment("VANTORO_HOSTILE_REPLIES", 120);
  for (int seed = firstSeed; seed < firstSeed + seeds; ++seed) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    const auto began = std::chrono::steady_clock::now();
    HostileWorld world(static_cast<std::uint64_t>(seed));
    world.hostile.setPercent(0);
    GameDriver game({.settings = world.settings(),
                     .seed = static_cast<std::uint64_t>(seed),
                     .prepare = [](FakeServices& fakes) { fakes.webViews.available = true; },
                     .addServices =
                         [](Platform& platform) {
                           platform.services.social = makeDesktopSocialNetwork(platform);
                         }});
    // A reply that does not come costs each frame this much real time, once.
    game.networkPatience = Milliseconds(fromEnvironment("VANTORO_HOSTILE_PATIENCE_MS", 40));
    const std::string stem = fmt::format("vantoro-bait-{}-{}", ::getpid(), seed);
    const fs::path bait = game.folder() / "outside" / stem;
    world.hostile.aimNamesAt(bait);
    const std::set<std::string> listingBefore = listingOutsideTheGame(game.folder());

    const std::string token = world.graph.issueToken("1001");
    if (stage.seatsFilled >= 0) {
      loadSavedGame(game, {.seatsFilled = stage.seatsFilled, .logIn = [&](LoginState& login) {
                             if (!stage.isLoggedIn) return;
                             login.account.hasLoggedIn = true;
                             login.account.userType = UserType::facebook;
                             login.account.userID = "30";
                             login.account.salt = playerSalt;
                             login.account.device_count = "1";
                             login.account.linkedSocials = {
                                 {.network = UserType::facebook, .id = "1001", .playerID = "30"}};
                             login.social.facebookID = "1001";
                             login.social.facebookToken = token;
                             login.social.facebookExpiration = EpochTime(Seconds(4'000'000'000));
                           }});
    }
    const std::set<int> rightAtFirst = rightSeats(game.player());

    world.hostile.setPercent(60);
    HostilePlayer player(game, world, static_cast<std::uint64_t>(seed), bait);
    // A filled house asks for little, so the stretches have a bound of their own.
    int stretches = 0;
    // The stretch after which a right answer was first missing, for a fault that shows late.
    std::string firstMissed;
    for (; stretches < 12 || (world.hostile.replies() < replies && stretches < replies / 5);
         ++stretches) {
      player.playStretch();
      if (!firstMissed.empty()) continue;
      std::set<int> wanted = rightAtFirst;
      for (const auto& [seat, isRight] : player.answers()) {
        if (isRight) wanted.insert(seat);
      }
      std::vector<int> missing;
      std::ranges::set_difference(wanted, rightSeats(game.player()), std::back_inserter(missing));
      if (!missing.empty()) {
        firstMissed =
            fmt::format("; seat {} first missing after {}", missing.front(), player.lastEvents());
      }
    }
    world.hostile.setPercent(0);
    world.releaseLate();
    const std::string summary = world.hostile.summary();
    const std::string after = player.lastEvents() + firstMissed;

    // Every answer that the player gave is still there, once and as it was given, and what the
    // game counts agrees with the answers after a start from the files.
    game.restart();
    game.run(5s);
    const std::set<int> right = rightSeats(game.player());
    for (const int seat : rightAtFirst) EXPECT_TRUE(right.contains(seat)) << seat << after;
    for (const auto& [seat, isRight] : player.answers()) {
      if (isRight) {
        EXPECT_TRUE(right.contains(seat)) << "seat " << seat << " lost, after " << after;
      } else {
        EXPECT_TRUE(game.player().prevA[seat].isTried()) << "seat " << seat << after;
      }
    }
    if (const auto venue = waitForVenue(game); !venue) {
      ADD_FAILURE() << venue.message() << " after " << after;
      continue;
    }
    EXPECT_EQ(game.progress().scores.seatsFilled, static_cast<int>(right.size())) << after;

    EXPECT_EQ(listingOutsideTheGame(game.folder()), listingBefore) << after;
    EXPECT_THAT(baitAbove(game.folder(), stem), testing::IsEmpty()) << after;
    for (const std::string& secret : world.secrets()) {
      const auto leak = std::ranges::find_if(game.logLines, [&](const std::string& line) {
        return line.find(secret) != std::string::npos;
      });
      EXPECT_TRUE(leak == game.logLines.end()) << "a secret in the log: " << *leak;
    }
    // Near the win the house may have filled, and then no question is left to open.
    if (std::ssize(right) < game.player().seating.venueSeatTotal()) {
      EXPECT_TRUE(canStillOpenAQuestion(game)) << "after " << after;
    }

    const auto took =
        std::chrono::duration_cast<Milliseconds>(std::chrono::steady_clock::now() - began);
    std::cout << fmt::format("{} seed {}: {} stretches, {}, in {:.0f} ms\n", stage.name, seed,
                             stretches, summary, took.count());
    if (std::getenv("VANTORO_HOSTILE_EVENTS")) std::cout << after << '\n';
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, HostileNetwork, testing::ValuesIn(stages),
                         [](const auto& test) { return std::string(test.param.name); });

// A list whose first item is small says nothing of the size of the others: grown, it still stays
// within a few megabytes.
TEST(HostileReplies, HugeValuesStayWithinAFewMegabytesWhateverTheFirstItem) {
  const HostileReplies hostile(1);
  const std::string list = Json::array({1, std::string(2000, 'x'), Json::array({2, "y"})}).dump();
  for (std::uint64_t roll = 0; roll < 16; ++roll) {
    EXPECT_LT(hostile.alterJson(list, Hostility::hugeValues, roll).size(), 8'000'000U) << roll;
  }
}

}  // namespace
}  // namespace vantoro
