/*
 * Follows a question from the first free share code through the pop-up to the system's share
 * sheet, and checks how a screen shot is saved. The pop-up tests fill twelve seats, open the
 * question of the next one and tap the pop-up's buttons. A fake sheet records what it was handed
 * and reports a result when told to. The outcome is then read from the player's state: power-ups
 * left, seats asked about and credits outstanding.
 */
#include <gmock/gmock.h>

#include "platform/files/files.hpp"
#include "progression/progression.hpp"
#include "screens/screens.hpp"
#include "screens/sharing/shareRules.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/showingGate.hpp"
#include "support/questionDriver.hpp"
#include "support/savedGame.hpp"
#include "support/screensDriver.hpp"
#include "support/venueDriver.hpp"

namespace vantoro {
namespace {

// The next seat after the twelve that the saved games fill. The badge name askBadge13 spells out
// the same number, so the two change together.
constexpr int seat = 13;

int creditsOnTheirWay(GameDriver& game) {
  return game.modules().progression->bonusItem.outstandingCredits();
}

TEST(ShareCodes, AreTakenInOrderUntilNoneIsLeft) {
  AskedSeats asked{{"A", "seat"}, {"C", "seat"}};
  std::vector<std::string> codes;
  // Each code is entered in asked before the next call, as otherwise the same one would stay free
  // and the loop would not end. With A and C taken, 24 single letters and 26 * 26 = 676 pairs
  // remain, 700 in all. The pairs therefore start at index 24, and BA comes 26 later.
  while (const auto code = freeShareCode(asked)) {
    codes.push_back(*code);
    asked[*code] = "seat";
  }
  ASSERT_EQ(codes.size(), 700U);
  EXPECT_EQ(codes[0], "B");
  EXPECT_EQ(codes[24], "AA");
  EXPECT_EQ(codes[50], "BA");
  EXPECT_EQ(codes.back(), "ZZ");
  EXPECT_EQ(shareText({}, "Why?"), "Why?\n\n#Vantoro");
}

TEST(AskAFriend, SharingMarksTheSeatAndPaysOnceAsTheSystemReports) {
  struct Case {
    const char* device;
    ShareResult result;
    int reward;
  };
  for (const Case& test :
       {Case{"tablet", ShareResult::cancelled, 100}, Case{"ipad", ShareResult::sent, 100},
        Case{"ipad", ShareResult::cancelled, 0}}) {
    SCOPED_TRACE(test.device);
    ReadyGame game({.seatsFilled = 12},
                   {.device = test.device,
                    .settings = Json::object({{"familyShareLink", "https://games.example"}})});
    ASSERT_TRUE(openAskAFriend(game, seat));
    // Read while the question is still open, since sharing closes it. The code is A because no
    // seat has been asked about yet.
    const std::string text = "A) " + openQuestion(game)->record().q + "\n\n#Vantoro";
    game.tap("share");
    ASSERT_TRUE(waitForQuestionToClose(game));
    const FakeShareSheet& sheet = game.fakes.shareSheet;
    ASSERT_EQ(sheet.shared.size(), 1U);
    EXPECT_EQ(sheet.shared[0].text,
              game.context().config.isAndroid() ? text + "\n\nhttps://games.example" : text);
    EXPECT_NE(sheet.shared[0].origin.has_value(), game.context().config.isAndroid());

    sheet.finish(test.result);
    // A second report must change nothing: a paid 100 does not become 200, and the ipad's
    // cancelled share stays at 0 although sent follows.
    sheet.finish(ShareResult::sent);
    EXPECT_EQ(creditsOnTheirWay(game), test.reward);
    EXPECT_FALSE(game.shows("sharePopup"));
    EXPECT_FALSE(game.context().showing.isLookingAtShare());
    EXPECT_TRUE(game.waitFor("askBadge13"));
  }
}

TEST(AskAFriend, TryingAgainAfterAnErrorCostsNothingAndCancelFreesTheCode) {
  ReadyGame game({.seatsFilled = 12});
  game.fakes.shareSheet.available = false;
  const int powerUps = game.player().consumableData.askFriend;
  ASSERT_TRUE(openAskAFriend(game, seat));
  for (int attempt = 0; attempt < 2; ++attempt) {
    game.tap("share");
    game.answerAlert("OK");
    game.run(1s);
  }
  // Opening and two failed attempts together take one power-up and hold one code, not two.
  EXPECT_EQ(game.player().consumableData.askFriend, powerUps - 1);
  EXPECT_EQ(game.player().askedSeats.size(), 1U);

  game.tap("cancel");
  ASSERT_TRUE(waitForSeats(game));
  EXPECT_TRUE(game.player().askedSeats.empty());
  EXPECT_FALSE(game.shows("askBadge13"));
}

// On a full disk the still of this question is not written, and an earlier one must not go out.
TEST(AskAFriend, AStillThatCouldNotBeSavedIsNotShared) {
  ReadyGame game({.seatsFilled = 12});
  ASSERT_TRUE(game->files.write("hintcapture.jpg", "an earlier question"));
  // Set after the old still is planted, because from here on that name can be removed but not
  // written.
  game->files.permit = [](const FileOperation& operation) {
    return operation.name != "hintcapture.jpg" || operation.kind == FileOperation::Kind::remove;
  };
  ASSERT_TRUE(openAskAFriend(game, seat));
  game.tap("share");
  EXPECT_THAT(game.alertText(), testing::HasSubstr(game.context().phrases("errorRequest")));
  EXPECT_TRUE(game.fakes.shareSheet.shared.empty());
}

TEST(AskAFriend, TheBackKeyReturnsToTheQuestionAlsoAfterATurn) {
  ReadyGame game({.seatsFilled = 12});
  const int powerUps = game.player().consumableData.askFriend;
  ASSERT_TRUE(openAskAFriend(game, seat));
  game.turn();
  game.run(500ms);
  game.press("back");
  EXPECT_FALSE(game.shows("sharePopup"));
  EXPECT_EQ(game.player().consumableData.askFriend, powerUps);
  ASSERT_TRUE(answerRight(game));
  EXPECT_TRUE(game.player().prevA[seat].isRight());
}

TEST(AskAFriend, ThePopUpOutlastsTheCountdown) {
  ReadyGame game({.seatsFilled = 12});
  ASSERT_TRUE(openAskAFriend(game, seat));
  game.run(30s);
  // The question has run out by now, yet the pop-up can still share and be paid.
  ASSERT_EQ(openQuestion(game), nullptr);
  game.tap("share");
  game.fakes.shareSheet.finish(ShareResult::sent);
  EXPECT_EQ(creditsOnTheirWay(game), 100);
  EXPECT_TRUE(openSeat(game, seat + 1));
}

TEST(ScreenCapture, HidesTheControlsAndNamesTheFileAfterTheMoment) {
  ReadyGame game;
  game.clock.set(
      fromUtcDate({.year = 2025, .month = 3, .day = 5, .hour = 13, .minute = 4, .second = 9}));
  const auto controls = game->stage.root().add<Group>();
  game.modules().screens->screenShot.save({.controls = controls});
  game.run(150ms);
  // Year, month, day, hour, minute and second are padded with zeros and joined, so 5 March
  // 13:04:09 gives 0305130409 after the year. The controls stay hidden at 150 ms and are back by
  // 250 ms.
  EXPECT_TRUE(game->files.exists("20250305130409_720x1152.png"));
  EXPECT_FALSE(game.shows("screenShot"));
  EXPECT_FALSE(controls->isShown());
  game.run(100ms);
  EXPECT_TRUE(controls->isShown());
}

}  // namespace
}  // namespace vantoro
