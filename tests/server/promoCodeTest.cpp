#include <gmock/gmock.h>

#include "platform/input/input.hpp"
#include "platform/platform.hpp"
#include "screens/screens.hpp"
#include "server/game/promoCodes.hpp"
#include "server/server.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/state/loginState.hpp"
#include "support/gameServerStandIn.hpp"
#include "support/savedGame.hpp"

namespace vantoro {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// The seven fields produce the seven reward lines that the first test expects, in this order.
constexpr const char* everything = R"({"specialRecharge": 10, "specialLockout": true,
  "specialScaling": 160, "specialTokens": 240, "specialWins": 2, "specialHints": 3,
  "specialAsks": 1})";

/// A player of the social network whom the stand-in has checked in, in the venue.
struct PromoCodes : testing::Test {
  PromoCodes() {
    // The id, salt and device here must agree with the login set up below, since the request key
    // is worked out from them.
    server.seed(Json::parseOrNull(
        R"({"players": [{"id": "17", "salt": "pepper", "devices": ["dev-1"]}]})"));
    server.seed(Json::object(
        {{"promoCodes", Json::object({{"EVERYTHING", Json::parseOrNull(everything)},
                                      {"HINTS", Json::object({{"specialHints", 1}})}})}}));
    game.progress().install.deviceid = "dev-1";
    LoginState& login = game.login();
    login.account = {.userID = "17",
                     .userType = UserType::facebook,
                     .hasLoggedIn = true,
                     .authenticated = true,
                     .salt = "pepper",
                     .device_count = "1"};
    login.social.facebookID = "fb17";
  }

  // Looked up at each call instead of being kept, because a test may restart the game between two
  // uses.
  RedeemPopUp& popup() { return *game.modules().screens->redeemPopUp; }

  /// Types the code into the pop-up and presses return; waits for the answer's alert.
  void redeem(std::string_view code) {
    // An earlier pop-up may still be closing, so opening waits for it. A failed ASSERT here leaves
    // the helper but not the calling test.
    ASSERT_TRUE(game.runUntil([&] { return !popup().getIsShowing(); }, 2s));
    ASSERT_TRUE(popup().open());
    ASSERT_TRUE(game.waitFor("promoCode"));
    game.tap("promoCode");
    game.type(code);
    game.press("enter");
    // An alert left unanswered from an earlier call would satisfy this wait at once, and the
    // caller would then read the old text.
    ASSERT_TRUE(game.runUntil([&] { return !game.alertText().empty(); }, 10s));
  }

  std::string phrase(const char* key) const { return game.context().phrases(key); }

  // Must stay above the game: members are built in order, and the game takes its settings from the
  // server. It is also destroyed after the game.
  GameServerStandIn server;
  ReadyGame game{{.seatsFilled = 12}, {.settings = server.settings()}};
};

TEST_F(PromoCodes, ACodeGivesEachKindOfRewardOnceAndKeepsIt) {
  const ConsumableData before = game.player().consumableData;
  // With this flag set, the reward also goes out through updatePlayer. The last part of the test
  // redeems without it and sees no such call.
  game.login().account.checkedInServer = true;
  redeem("EVERYTHING");
  EXPECT_EQ(game.alertText(), phrase("redeemSuccess") + "\n" + phrase("redeemReceieved") + ": \n" +
                                  phrase("shopSpeed10") + ".\n" + phrase("shopReduceTime") + ".\n" +
                                  phrase("shopMax16") + ".\n" + phrase("shopAdd24") + ".\n" +
                                  phrase("shopIWin") + ".\n" + phrase("shopHintHint") + ".\n" +
                                  phrase("shopAskFriend") + ".");
  game.answerAlert(1);
  EXPECT_TRUE(game.runUntil([&] { return !popup().getIsShowing(); }, 2s)) << "It has closed.";
  const auto calls = server.calls("getPromotion");
  ASSERT_EQ(calls.size(), 1U);
  EXPECT_EQ(calls[0].field("voucher"), "EVERYTHING");
  EXPECT_EQ(calls[0].field("facebook_id"), "fb17");
  EXPECT_EQ(calls[0].key, gameServerAccountKey("dev-1", "17", "1", "pepper"));
  // The update may follow the alert, so it is waited for and not read straight away.
  ASSERT_TRUE(game.runUntil([&] { return !server.calls("updatePlayer").empty(); }, 5s))
      << "The server's copy of the save holds the reward.";
  EXPECT_TRUE(
      Json::parseOrNull(server.calls("updatePlayer")[0].field("credit_data"))["creditRatex10"]
          .boolOr(false));

  // What reaches the disk is what the next start finds.
  game.crashAndRestart();
  ASSERT_TRUE(waitForVenue(game));
  const Player& player = game.player();
  EXPECT_TRUE(player.creditData.creditRatex10);
  EXPECT_TRUE(player.creditData.halfLockoutTime);
  EXPECT_TRUE(player.creditData.maxCreds200);
  EXPECT_EQ(player.creditData.maxCredits, CreditData::doubleCap);
  EXPECT_GE(player.consumableData.playerCredits,
            before.playerCredits + CreditData::maxPossibleCredits)
      << "The energy goes past the cap.";
  EXPECT_EQ(player.consumableData.instantWins, before.instantWins + 2);
  EXPECT_EQ(player.consumableData.fiftyfifties, before.fiftyfifties + 3);
  EXPECT_EQ(player.consumableData.askFriend, before.askFriend + 1);

  // Spent, and refused with the same words as a code that never was.
  game.progress().install.deviceid = "dev-1";
  for (const char* code : {"EVERYTHING", "NO SUCH CODE"}) {
    const ConsumableData held = game.player().consumableData;
    redeem(code);
    EXPECT_EQ(game.alertText(), phrase("notice") + "\n" + phrase("redeemInvalid")) << code;
    game.answerAlert(1);
    EXPECT_EQ(game.player().consumableData.instantWins, held.instantWins);
    EXPECT_EQ(game.player().consumableData.playerCredits, held.playerCredits);
  }

  // Not checked in on this run: the reward is the player's all the same, but only the device's.
  ASSERT_FALSE(game.context().login.account.checkedInServer);
  // Earlier calls are still on the server's list, so the later check compares counts and does not
  // expect an empty list.
  const std::size_t updates = server.calls("updatePlayer").size();
  const int hints = game.player().consumableData.fiftyfifties;
  redeem("HINTS");
  EXPECT_EQ(game.alertText(), phrase("redeemSuccess") + "\n" + phrase("redeemReceieved") + ": \n" +
                                  phrase("shopHintHint") + ".");
  EXPECT_EQ(game.player().consumableData.fiftyfifties, hints + 1);
  // The absence of a call can't be waited for, so the game runs for a fixed time in which an
  // update could show up.
  game.run(2s);
  EXPECT_EQ(server.calls("updatePlayer").size(), updates);
}

TEST_F(PromoCodes, ACodeThatGetsNoAnswerBlamesTheConnectionAndKeepsTheCode) {
  // Kept far below the 10 s that redeem allows, so that giving up on the hanging server still
  // raises the alert in time.
  game.networkPatience = 20ms;
  const int hints = game.player().consumableData.fiftyfifties;
  for (const bool hangs : {true, false}) {
    SCOPED_TRACE(hangs ? "a server that never answers" : "no connection");
    if (hangs) {
      server.misbehave("getPromotion", {GameServerFault::Kind::late});
    } else {
      server.refuseConnections(true);
    }
    redeem("HINTS");
    EXPECT_EQ(game.alertText(), phrase("notice") + "\n" + phrase("checkInternetTry"));
    game.answerAlert(1);
    // Both faults are cleared whichever one was set, so each pass starts from a working server.
    server.misbehave("getPromotion", {});
    server.refuseConnections(false);
  }
  // The held answer arrives after the player has been told of the failure, and the hint count must
  // not move.
  server.releaseLate();
  game.run(1s);
  EXPECT_EQ(game.player().consumableData.fiftyfifties, hints) << "A late answer gives nothing.";

  // The server answers again. (It spent the code that it never answered for.)
  redeem("EVERYTHING");
  EXPECT_THAT(game.alertText(), StartsWith(phrase("redeemSuccess")));
  // Exactly the 3 hints of EVERYTHING: neither HINTS attempt has added its 1.
  EXPECT_EQ(game.player().consumableData.fiftyfifties, hints + 3);
}

TEST_F(PromoCodes, AMalformedAnswerGivesNothingAndWritesNothing) {
  server.misbehave("getPromotion", {GameServerFault::Kind::wrongTypes});
  const ConsumableData before = game.player().consumableData;
  // Counted before redeeming, so an equal count afterwards shows that the refused reply caused no
  // file operation.
  const int fileChanges = game.fileOperationCount();
  redeem("EVERYTHING");
  EXPECT_EQ(game.alertText(), phrase("notice") + "\n" + phrase("redeemInvalid"));
  EXPECT_EQ(game.fileOperationCount(), fileChanges);
  EXPECT_FALSE(game.player().creditData.creditRatex10);
  EXPECT_EQ(game.player().consumableData.instantWins, before.instantWins);

  // Refused are a negative or fractional count, a word, an array, true where a number belongs, and
  // a reply that is not an object.
  for (const char* reply :
       {R"({"specialWins": -3})", R"({"specialTokens": 80.5})", R"({"specialHints": "many"})",
        R"({"specialLockout": [true]})", R"({"specialRecharge": true})", "[]"}) {
    EXPECT_FALSE(readPromoReward(Json::parseOrNull(reply))) << reply;
  }
  // Looser forms do pass: digits in a string, 0 for a flag, false for a count, and a recharge of
  // 3, which matches no reward.
  for (const char* reply : {R"({"specialWins": "2"})", R"({"specialLockout": 0})",
                            R"({"specialWins": false, "specialRecharge": 3})"}) {
    EXPECT_TRUE(readPromoReward(Json::parseOrNull(reply))) << reply;
  }
}

TEST_F(PromoCodes, AnEmptyFieldExplainsItselfAndSendsNothing) {
  // The text "Promo Code" is handled just like an empty field.
  for (const char* code : {"", "Promo Code"}) {
    redeem(code);
    EXPECT_EQ(game.alertText(), phrase("notice") + "\n" + phrase("redeemInfo")) << code;
    game.answerAlert(1);
    EXPECT_TRUE(popup().getIsShowing()) << "It stays open.";
    // The pop-up stays open after this alert, and the next redeem waits for it to be closed.
    popup().close();
  }
  EXPECT_TRUE(server.calls("getPromotion").empty());

  // Nor is anything sent for a player whom the server has not checked in.
  game.login().account.authenticated = false;
  redeem("EVERYTHING");
  EXPECT_EQ(game.alertText(), phrase("notice") + "\n" + phrase("redeemInvalid"));
  // The alert has the same words as for a code the server refuses, so the call list is what shows
  // that nothing was sent.
  EXPECT_TRUE(server.calls("getPromotion").empty());
}

// One reply with its expected phrase keys in order. Before the grant, owned prepares the player's
// data; check inspects it afterwards. Either may be empty and is then skipped.
struct RewardCase {
  const char* reply;
  std::vector<const char*> lines;
  std::function<void(CreditData&)> owned;
  std::function<void(const CreditData&)> check;
};

// The cases share one player and run in order, so each sees what the earlier ones left. The
// recharge of 3 must come before the recharge of 10, because it expects creditRatex10 to be unset.
TEST_F(PromoCodes, EachGrantFollowsItsOwnRule) {
  const double base = game.player().creditData.baseTimeBetweenCredits.count();
  for (const RewardCase& c : std::initializer_list<RewardCase>{
           {R"({"specialScaling": 160})",
            {"shopMax16"},
            [](CreditData& data) {
              data.maxCreds300 = true;
              data.maxCredits = CreditData::maxPossibleCredits;
            },
            [](const CreditData& data) {
              // The grant is recorded although a larger one is owned, but the cap stays at
              // maxPossibleCredits and does not drop to doubleCap.
              EXPECT_TRUE(data.maxCreds200);
              EXPECT_EQ(data.maxCredits, CreditData::maxPossibleCredits) << "Never lowered.";
            }},
           {R"({"specialRecharge": 3})",
            {},
            [](CreditData& data) { data.creditRatex2 = true; },
            [&](const CreditData& data) {
              EXPECT_FALSE(data.creditRatex5 || data.creditRatex10);
              // Setting creditRatex2 by hand changes just the flag, so a time of at most half the
              // base shows that applying a reward recalculates it, even when 3 grants nothing.
              EXPECT_LE(data.timeBetweenCredits.count(), base / 2) << "Worked out again.";
            }},
           {R"({"specialRecharge": 10})",
            {"shopSpeed10"},
            [](CreditData& data) { data.creditRatex2 = true; },
            [&](const CreditData& data) { EXPECT_LE(data.timeBetweenCredits.count(), base / 10); }},
           {R"({"specialTokens": 100, "specialScaling": 200})", {}, {}, {}},
           {"{}", {}, {}, {}},
       }) {
    Player& player = game.player();
    if (c.owned) c.owned(player.creditData);
    const auto reward = readPromoReward(Json::parseOrNull(c.reply));
    // Has to be an ASSERT, since the reward is dereferenced below.
    ASSERT_TRUE(reward) << c.reply;
    std::string expected = phrase("redeemReceieved") + ": ";
    // Without lines the text is the heading alone, as for 100 tokens with a scaling of 200:
    // readable amounts that match no reward.
    for (const char* line : c.lines) expected += "\n" + phrase(line) + ".";
    EXPECT_EQ(applyPromoReward(game.context(), player, *reward), expected) << c.reply;
    if (c.check) c.check(player.creditData);
  }
}

}  // namespace
}  // namespace vantoro
