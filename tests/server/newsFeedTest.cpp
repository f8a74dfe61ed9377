/*
 * Follows the news from the content store to the ticker: choosing the lines for an edition and
 * platform, fetching and keeping the file, and showing or withdrawing what it says. chooseNews()
 * is tested on bare JSON and NewsFeed with its events against a loopback store. The last tests run
 * a whole game. A feed announces either newsArrived or newsWithdrawn, or stays silent when the
 * store refuses, so listeners are in place before getMessages() is called.
 */
#include <gmock/gmock.h>

#include "app/modules/modules.hpp"
#include "overlay/overlay.hpp"
#include "platform/files/files.hpp"
#include "platform/json/json.hpp"
#include "questions/questions.hpp"
#include "server/server.hpp"
#include "server/stores/newsFeed.hpp"
#include "shared/state/gameConfig.hpp"
#include "support/contextDriver.hpp"
#include "support/loopbackServer.hpp"
#include "support/savedGame.hpp"

namespace vantoro {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Where the feed asks when the settings give s3Path but no s3Folder.
constexpr const char* newsPath = "/dud3o8d/news_info_v1.json";

// Keeps the order of the messages, which the comparisons rely on.
std::vector<std::string> textsOf(const std::vector<NewsMessage>& messages) {
  std::vector<std::string> texts;
  texts.reserve(messages.size());
  for (const NewsMessage& message : messages) texts.push_back(message.text);
  return texts;
}

TEST(NewsFeed, ChoosesTheEditionsEntryFirstAndThenThePlatformsList) {
  struct Case {
    const char* file;
    const char* platform;
    std::vector<std::string> texts;
  };
  // The file is keyed by edition and then by platform, with "all" as the fallback at both levels.
  // A line holds its text, a priority and four colour channels. Priorities 1 and 2 are accepted
  // here and 3 is not, and a channel of 2 drops its line.
  const Case cases[] = {
      {R"({"all": {"all": [["For all", 2, [0, 0, 1, 1]]]}})", "google", {"For all"}},
      {R"({"all": {"google": [["Ours", 1, [1, 0, 0, 1]]], "all": [["Not", 1, [1, 0, 0, 1]]]}})",
       "google",
       {"Ours"}},
      {R"({"all": {"ios": [["Not", 1, [1, 0, 0, 1]]], "all": [["Ours", 1, [1, 0, 0, 1]]]}})",
       "google",
       {"Ours"}},
      // An entry for the edition hides the one for every edition, even when it has nothing here.
      {R"({"Ondrela": {"ios": [["Not", 1, [1, 0, 0, 1]]]}, "all": {"all": [["Not", 2, [0, 0, 0, 1]]]}})",
       "google",
       {}},
      {R"({"Ondrela": {"all": [["One", 1, [0, 0, 0, 1]], ["Two", 2, [0, 0, 0, 1]]]},
           "Zimra": {"all": [["Not", 1, [0, 0, 0, 1]]]}})",
       "google",
       {"One", "Two"}},
      // A platform without a word reads the list for every platform.
      {R"({"all": {"": [["Not", 1, [0, 0, 0, 1]]], "all": [["Ours", 1, [0, 0, 0, 1]]]}})",
       "",
       {"Ours"}},
      // Malformed lines are left out, and the sound ones kept.
      {R"({"all": {"all": [["Good", 1, [0, 0, 0, 1]], ["Priority", 3, [0, 0, 0, 1]],
                           ["Channels", 1, [0, 0, 1]], ["Bright", 1, [0, 0, 2, 1]],
                           [7, 1, [0, 0, 0, 1]], ["", 1, [0, 0, 0, 1]], "Plain",
                           ["Text priority", "1", [0, 0, 0, 1]]]}})",
       "google",
       {"Good"}},
      {R"({"all": {"all": "Not a list"}})", "google", {}},
      {R"(["all"])", "google", {}},
  };
  for (const Case& each : cases) {
    // Checks order and number as well as the texts, so an empty expectation means that no line at
    // all may be chosen.
    EXPECT_THAT(textsOf(chooseNews(Json::parseOrNull(each.file), "Ondrela", each.platform)),
                ElementsAreArray(each.texts))
        << each.file;
  }
  // Takes the first case again for the fields that the texts do not show: its line has priority 2
  // and the colour 0, 0, 1, 1.
  const auto line = chooseNews(Json::parseOrNull(cases[0].file), "Ondrela", "google").at(0);
  EXPECT_EQ(line.priority, 2);
  EXPECT_EQ(line.colour, (Color{0, 0, 1, 1}));
}

TEST(NewsFeed, NamesEachPlatformAsTheNewsFileDoes) {
  // The isAmazon setting turns google into amazon on a phone and androidtv into amazontv on a
  // television. The simulator counts as amazon even without it.
  const std::tuple<const char*, bool, const char*> cases[] = {
      {"tablet", false, "google"},    {"phone", true, "amazon"}, {"tv", false, "androidtv"},
      {"firetv", true, "amazontv"},   {"iphone", false, "ios"},  {"winphone", false, "winph"},
      {"simulator", false, "amazon"},
  };
  for (const auto& [device, isAmazon, word] : cases) {
    ContextDriver test({.device = device, .settings = Json::object({{"isAmazon", isAmazon}})});
    EXPECT_EQ(newsPlatformOf(test.context().config, test.context().screen), word) << device;
  }
}

TEST(NewsFeed, WithdrawsTheNewsUnlessTheStoreRefusedAndKeepsOnlyAWholeFile) {
  enum class Told { news, withdrawal, nothing };
  struct Case {
    const char* name;
    ServedReply reply;
    Told told;
  };
  const std::string good = R"({"all": {"all": [["Doors open at eight", 2, [0, 0, 1, 1]]]}})";
  // A refusal says nothing about the news, so what is shown stays, even though the 503 carries a
  // good body. An answer that is cut off, is no JSON or is no object withdraws the news but leaves
  // the stored file alone.
  const Case cases[] = {
      {"news", {.body = good}, Told::news},
      {"none for us",
       {.body = R"({"Zimra": {"all": [["Not", 1, [0, 0, 0, 1]]]}})"},
       Told::withdrawal},
      {"no JSON", {.body = "<html>"}, Told::withdrawal},
      {"a list", {.body = "[]"}, Told::withdrawal},
      {"refused", {.status = 503, .body = good}, Told::nothing},
      {"cut off", {.body = good, .fault = ServedReply::Fault::cutOff}, Told::withdrawal},
  };
  // Lies on the device before each fetch, so a file that was wrongly overwritten shows up in the
  // comparison at the end.
  const std::string stored = R"({"all": {}})";
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    LoopbackServer store;
    store.serve(newsPath, each.reply);
    ContextDriver test({.settings = Json::object({{"s3Path", store.url("/")}}),
                        .documents = {{"news_info_v1.json", stored}}});
    ServerEvents events;
    std::vector<Told> told;
    std::vector<std::string> texts;
    test.scope().listen(events.newsArrived, [&](const std::vector<NewsMessage>& news) {
      told.push_back(Told::news);
      texts = textsOf(news);
    });
    test.scope().listen(events.newsWithdrawn, [&] { told.push_back(Told::withdrawal); });
    NewsFeed feed(test.context(), events);

    feed.getMessages();
    // Silence cannot be waited for, so this case runs for a fixed three seconds, while the others
    // stop at the first event.
    if (each.told == Told::nothing) {
      test.run(3s);
    } else {
      ASSERT_TRUE(test.runUntil([&] { return !told.empty(); }, 10s));
    }
    ASSERT_EQ(store.requests(newsPath).size(), 1U);
    EXPECT_THAT(store.requests(newsPath)[0].query, testing::StartsWith("r="));
    if (each.told == Told::nothing) {
      EXPECT_TRUE(told.empty());
    } else {
      // Exactly one event: news followed by a withdrawal, or the same event twice, fails.
      EXPECT_THAT(told, ElementsAre(each.told));
    }
    // A whole file is kept even if it has nothing for this edition, which is why one withdrawal
    // counts as kept. That case is picked out by its name, so renaming it means changing this line
    // too.
    const bool isKept = each.told == Told::news || std::string_view(each.name) == "none for us";
    EXPECT_EQ(test->files.read("news_info_v1.json").value_or(""),
              isKept ? each.reply.body : stored);
    if (each.told == Told::news) {
      EXPECT_THAT(texts, ElementsAre("Doors open at eight"));
    }
  }
}

TEST(NewsFeed, WithoutAContentStoreAsksNothingAndWithdrawsTheNews) {
  // Built without settings, so there is no s3Path to ask. The withdrawal still has to come, and
  // just once.
  ContextDriver test;
  ServerEvents events;
  int withdrawals = 0;
  test.scope().listen(events.newsWithdrawn, [&] { ++withdrawals; });
  NewsFeed feed(test.context(), events);
  feed.getMessages();
  test.run(1s);
  EXPECT_EQ(withdrawals, 1);
}

// The news and the question banks come from the folder that the settings name.
TEST(NewsFeed, ComesFromTheContentStoresFolderOfTheSettings) {
  LoopbackServer store;
  // Made up of the settings' folder, the edition and the language.
  const std::string bank = "/store/v2/Ondrela/qData/questionsData_en.json";
  ReadyGame game(
      {}, {.settings = Json::object({{"s3Path", store.url("/")}, {"s3Folder", "/store/v2/"}})});
  game.modules().server.serverMessages->getMessages();
  game.modules().questions->questionManager.download();
  game.run(2s);
  // Nothing is served at these paths. The store records the requests all the same, and the test
  // needs no more than that.
  EXPECT_FALSE(store.requests("/store/v2/news_info_v1.json").empty());
  EXPECT_FALSE(store.requests(bank).empty());
  // The folder from the settings replaces the usual one, so that one must not be asked as well.
  EXPECT_TRUE(store.requests(newsPath).empty());
}

TEST(NewsFeed, ReachesTheTickerAsTheVenueOpensAsksOnceAtAResumeAndRunsOutOnceWithdrawn) {
  LoopbackServer store;
  store.serve(newsPath, R"({"all": {"google": [["Doors open at eight", 2, [0, 0.5, 1, 1]]]}})");
  ReadyGame game({}, {.settings = Json::object({{"s3Path", store.url("/")}})});
  HeaderItems& bar = game.modules().overlay->headerItems;
  ASSERT_TRUE(game.runUntil([&] { return bar.tickerText() == "Doors open at eight"; }, 2min));
  // Lets the opening settle before its requests are counted, since the resume is measured against
  // that number.
  game.run(5s);
  const std::size_t opened = store.requests(newsPath).size();
  // A player who never logged in gets the venue built afresh at a resume, which asks once.
  game.suspendFor(20s);
  game.run(10s);
  EXPECT_EQ(store.requests(newsPath).size(), opened + 1);

  // Asked again, the file has nothing for this platform any more.
  const std::size_t asked = store.requests(newsPath).size();
  // The edition's entry hides any for all editions, and it lists ios alone. A phone that reads
  // google therefore finds nothing, and the news is withdrawn.
  store.serve(newsPath, R"({"Ondrela": {"ios": [["Doors open at eight", 2, [0, 0, 1, 1]]]}})");
  game.modules().server.serverMessages->getMessages();
  game.run(2s);
  EXPECT_EQ(store.requests(newsPath).size(), asked + 1);

  // Withdrawn, the line may finish its pass and come once more, and never again after that.
  int comings = 0;
  // Starts from what the ticker shows now, so a line already on its way is not counted as a new
  // coming.
  bool wasShowing = bar.tickerText() == "Doors open at eight";
  for (int second = 0; second < 180; ++second) {
    game.run(1s);
    const bool isShowing = bar.tickerText() == "Doors open at eight";
    // Counts the change from hidden to shown, not the seconds shown: a line visible for ten
    // samples in a row adds one.
    if (isShowing && !wasShowing) ++comings;
    wasShowing = isShowing;
  }
  EXPECT_LE(comings, 1);
  // Holds the last sample, so the line must also be gone when the three minutes are over.
  EXPECT_FALSE(wasShowing);
}

}  // namespace
}  // namespace vantoro
