/*
 * Drives the rating popup and the rating alert inside a running game and checks what reaches the
 * faked services. The first test opens the popup itself and leaves it by several routes; the
 * second starts from the server's call, answers the alert and reads the saved profile back. Game
 * time moves only as the driver is told, so effects are checked after a step or a run.
 */
#include <gmock/gmock.h>

#include "ads/ads.hpp"
#include "player/profile.hpp"
#include "screens/screens.hpp"
#include "server/server.hpp"
#include "support/savedGame.hpp"

namespace vantoro {
namespace {

using testing::ElementsAre;

struct CountingDesk : SupportDesk {
  void showFAQs() override { ++faqs; }
  void showConversation() override { ++conversations; }

  int faqs = 0;
  int conversations = 0;
};

TEST(RatingPrompt, ActsOnceAndKeepsOneDimmerThroughTurns) {
  ReadyGame game({.seatsFilled = 12}, {.settings = Json::object({{"bundleID", "example.quiz"}})});
  // The ads module owns the desk; this reference to it holds only while nothing else is put in the
  // slot.
  auto& slot = game.modules().ads.supportDesk = std::make_unique<CountingDesk>();
  const auto& desk = static_cast<CountingDesk&>(*slot);
  RateGamePopup& prompt = game.modules().screens->rateGamePopup;

  ASSERT_TRUE(prompt.open());
  EXPECT_FALSE(prompt.open());
  game.turn();
  game.turn();
  game.run(1s);
  EXPECT_EQ(game.findAll("backdrop").size(), 1U);
  // The popup is answered by the first tap, so the second must do nothing: one FAQ, no
  // conversation.
  game.tap("faq");
  game.tap("feedback");
  ASSERT_TRUE(game.waitUntilGone("rateGamePopup"));
  EXPECT_EQ(desk.faqs, 1);
  EXPECT_EQ(desk.conversations, 0);

  const std::function<void()> waysOut[] = {
      [&] { game.press("back"); },
      [&] {
        game.tap(Vec2{game.visibleBounds().center().x, game.visibleBounds().yMax - 50});
      },
      [&] { game.tap("rate"); }};
  for (const auto& leave : waysOut) {
    ASSERT_TRUE(prompt.open());
    game.run(1s);
    leave();
    game.run(1s);
    EXPECT_FALSE(prompt.isShowing());
  }
  // The list spans the whole test, so a single entry also proves that the back key and the tap
  // near the bottom edge opened nothing.
  EXPECT_THAT(game.fakes.urlOpener.opened, ElementsAre("market://details?id=example.quiz"));
}

TEST(RatingAlert, EitherAnswerEndsTheAskingAndYesLeadsToTheStore) {
  struct Case {
    const char* device;
    int button;  ///< 0 where nothing is asked.
    std::size_t ratingPopups;
    std::size_t amazonLinks;
  };
  for (const Case& test : {Case{"tablet", 1, 1, 0}, Case{"tablet", 2, 0, 0},
                           Case{"firetv", 1, 0, 1}, Case{"tv", 0, 0, 0}}) {
    SCOPED_TRACE(test.device);
    const Json build = Json::object({{"isAmazon", test.amazonLinks > 0}});
    ReadyGame game({}, {.device = test.device, .settings = build});
    game.fakes.gameCircle.available = true;
    game.progress().rating.nextRateMe = 100;
    game.modules().server.remoteConnect->callRateMePopup();
    game.step();
    if (test.button != 0) game.answerAlert(test.button);
    EXPECT_EQ(game.alertText(), "");
    // Either answer moves the threshold from 100 to 10000, also button 2, which leads nowhere; on
    // the tv it stays at 100.
    const int nextRateMe = test.button != 0 ? 10000 : 100;
    EXPECT_EQ(game.progress().rating.nextRateMe, nextRateMe);
    game.step();
    EXPECT_EQ(loadProfile(game.context().jsonHandler)["nextRateMe"], Json(nextRateMe));
    EXPECT_EQ(game.fakes.ratingPopup.shown.size(), test.ratingPopups);
    EXPECT_EQ(game.fakes.gameCircle.storeLinks.size(), test.amazonLinks);
  }
}

}  // namespace
}  // namespace vantoro
