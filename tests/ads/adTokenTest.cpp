/*
 * Checks how advert tokens are read, merged, downloaded and spent. The file tests call the reading
 * and merging functions directly with a fixed time, while the game tests drive a whole game, with
 * a loopback server or a saved game behind it. A token carries a slot and the time at which it is
 * free again, and its place in the list is its identity. Hence the tests compare slots in list
 * order, and follow the first token in the saved file under the key "1".
 */
#include "ads/ads.hpp"
#include "ads/tokens/adTokenFile.hpp"
#include "overlay/overlay.hpp"
#include "player/player.hpp"
#include "shared/device/gameClock.hpp"
#include "shared/storage/jsonHandler.hpp"
#include "support/loopbackServer.hpp"
#include "support/questionDriver.hpp"
#include "support/savedGame.hpp"
#include "support/venueDriver.hpp"

namespace vantoro {
namespace {

// A token that is free at once gets the time one second earlier, 999,999 s.
constexpr EpochTime now{Seconds(1'000'000)};
constexpr const char* positionsPath = "/adHandler/adTokenDataServer.json";

std::vector<int> slotsOf(const AdTokenFile& file) {
  std::vector<int> slots;
  for (const AdTokenEntry& entry : file.entries) slots.push_back(entry.pos);
  return slots;
}

// Numbers may come as text, so "6" reads as 6. The 2.5 is not a whole number and becomes slot 0
// instead of being left out.
TEST(AdTokenFile, KeepsEveryTokenInItsPlaceAndFreesTokensWithoutATime) {
  const AdTokenFile file = readAdTokenFile(
      Json::parseOrNull(R"({"1": {"pos": 3}, "2": {"pos": "6", "time": "900"}, "3": {"pos": 25},
                            "4": {"pos": 2.5}, "5": {"pos": 7, "time": "soon"},
                            "rechargeTime": 60})"),
      now);
  // A slot that the bar lacks keeps its place in the list, so that the later tokens keep theirs.
  EXPECT_EQ(slotsOf(file), (std::vector{3, 6, 25, 0, 7}));
  EXPECT_EQ(file.entries[0].time, now - Seconds(1));
  EXPECT_EQ(file.entries[1].time, EpochTime(Seconds(900)));
  EXPECT_EQ(file.rechargeTime, Seconds(60));

  // A recharge time that is missing, is a word or is as large as 1e12 gives way to the default.
  // The tokens beside it do not depend on it.
  for (const char* recharge : {"", R"(, "rechargeTime": "later")", R"(, "rechargeTime": 1e12)"}) {
    const Json list = Json::parseOrNull(std::string(R"({"1": {"pos": 3})") + recharge + "}");
    EXPECT_EQ(readAdTokenFile(list, now).rechargeTime, AdTokenFile::defaultRechargeTime);
  }
  const AdTokenFile again = readAdTokenFile(writeAdTokenFile(file), now);
  EXPECT_EQ(slotsOf(again), slotsOf(file));
  EXPECT_EQ(again.entries[1].time, file.entries[1].time);
  // The unreadable time "soon" became 999,999 s on the first reading, and that value survives
  // writing and reading back.
  EXPECT_EQ(again.entries[4].time, now - Seconds(1));
  EXPECT_EQ(again.rechargeTime, file.rechargeTime);
}

// A merge goes by place: a shorter list drops the tokens at the end, and a longer one adds new
// tokens there.
TEST(AdTokenFile, DownloadedSlotsMoveAddOrDropTokensByPlaceOnlyWhenEveryEntryIsOne) {
  const AdTokenFile stored{.entries = {{.pos = 3, .time = now + Seconds(50)}, {.pos = 6}}};
  const struct {
    const char* list;
    // In the third list the new token brings a time of 1, yet it gets `now` less a second: a
    // download decides slots, not times. In the fourth, the text "x" and a number too large for a
    // 32-bit int become 0, while 40 is kept.
    std::vector<int> slots;
  } merges[] = {{R"([{"pos": 4}, {"pos": 8}])", {4, 8}},
                {R"({"1": {"pos": 5}})", {5}},
                {R"([{"pos": 1}, {"pos": 2}, {"pos": 9, "time": 1}])", {1, 2, 9}},
                {R"([{"pos": 40}, {"pos": "x"}, {"pos": 99999999999}])", {40, 0, 0}}};
  for (const auto& [list, slots] : merges) {
    const auto positions = readAdTokenPositions(Json::parseOrNull(list));
    ASSERT_TRUE(positions) << list;
    AdTokenFile file = stored;
    mergeAdTokenPositions(file, *positions, now);
    EXPECT_EQ(slotsOf(file), slots) << list;
    EXPECT_EQ(file.entries[0].time, now + Seconds(50)) << "times stay";
    if (file.entries.size() > 2) {
      EXPECT_EQ(file.entries[2].time, now - Seconds(1)) << "a new one is free";
    }
  }

  std::string tooMany = "[";
  for (int entry = 0; entry < 500; ++entry) tooMany += R"({"pos": 1},)";
  // Turns the last comma into the closing bracket. The text is then valid JSON, so its 500 entries
  // are what gets it refused.
  tooMany.back() = ']';
  for (const std::string& hostile :
       {std::string(R"([{"pos": 1}, 2])"), std::string(R"({"1": "pos"})"), std::string(R"("pos")"),
        tooMany}) {
    // One entry that is not an object refuses the whole list. The message is cut to 40 characters
    // because one input is thousands long.
    EXPECT_FALSE(readAdTokenPositions(Json::parseOrNull(hostile))) << hostile.substr(0, 40);
  }
}

TEST(AdTokens, TakeDownloadedSlotsOnlyFromAWholeSoundAnswer) {
  LoopbackServer store;
  GameDriver game({.settings = Json::object({{"s3Path", store.url("/")}})});
  AdToken& tokens = *game.modules().ads.adToken;
  const auto slots = [&] {
    std::vector<int> list;
    for (const AdTokenEntry& entry : tokens.getData()) list.push_back(entry.pos);
    return list;
  };
  const std::vector<int> shipped = slots();
  ASSERT_FALSE(shipped.empty());

  // Each reply has a single flaw: an error status over a good body, one bad entry, or a body cut
  // off on the way.
  for (const ServedReply& bad :
       {ServedReply{.status = 500, .body = R"([{"pos": 2}])"},
        ServedReply{.body = R"([{"pos": 2}, 40])"},
        ServedReply{.body = R"([{"pos": 2}])", .fault = ServedReply::Fault::cutOff}}) {
    store.serve(positionsPath, bad);
    tokens.loadData();
    // Gives the reply time to arrive. Checked right after loadData(), the slots would be unchanged
    // whatever the reply.
    game.run(2s);
    EXPECT_EQ(slots(), shipped);
  }
  EXPECT_TRUE(store.requests(positionsPath).back().query.empty());

  store.serve(positionsPath, R"({"1": {"pos": 2}, "2": {"pos": 4}, "3": {"pos": 7}})");
  tokens.loadData();
  ASSERT_TRUE(game.runUntil([&] { return slots() == std::vector{2, 4, 7}; }, 5s));
  // The new slots must reach storage as well as memory, together with a recharge time that the
  // download did not give.
  const Json saved = game.context().jsonHandler.loadFile("adTokenData.json");
  EXPECT_EQ(saved["3"]["pos"].intOr(0), 7);
  EXPECT_TRUE(saved.has("rechargeTime"));
}

TEST(AdTokens, PayForAQuestionAndComeBackAfterTheirRecharge) {
  ReadyGame game({.seatsFilled = 30, .credits = 300});
  const HeaderItems& bar = game.modules().overlay->headerItems;
  const auto shown = [&](int pos) {
    for (const ShownAdToken& token : bar.adTokens()) {
      if (token.pos == pos) return token.isVisible;
    }
    return false;
  };
  // Shows that the token starts out visible; without this the later checks for a hidden one would
  // prove little.
  ASSERT_TRUE(shown(3));

  ASSERT_TRUE(openSeat(game, 31));
  ASSERT_TRUE(answerWrong(game));
  EXPECT_EQ(game.player().consumableData.playerCredits, 300) << "the token paid";
  EXPECT_FALSE(shown(3));
  const Json saved = game.context().jsonHandler.loadFile("adTokenData.json");
  // The saved time is the moment of return, not of spending. A missing one reads as 0, which makes
  // `left` negative and fails the next check.
  const EpochTime back = EpochTime(Seconds(saved["1"]["time"].toInt64().value_or(0)));
  const Seconds left = back - game.context().clock.utcSecond();
  // Allows up to 30 seconds for opening and answering the question.
  EXPECT_GT(left, AdTokenFile::defaultRechargeTime - 30s);
  EXPECT_LE(left, AdTokenFile::defaultRechargeTime);

  // The first jump stops ten seconds short of a full recharge and the second goes ten past it, so
  // the return is pinned down from both sides.
  game.jumpClock(AdTokenFile::defaultRechargeTime - 10s);
  game.run(2s);
  EXPECT_FALSE(shown(3));
  game.jumpClock(20s);
  game.run(2s);
  EXPECT_TRUE(shown(3));
}

}  // namespace
}  // namespace vantoro
