/*
 * Runs the overlay together with the rest of the game and disturbs it with account news, a long
 * absence, a spent token or a change of window size. After each the blind, the bar and the
 * question's clock must agree with the game's state, without a second copy of anything. The order
 * of events matters: the disturbance comes while a page is hidden, a touch is down or a question
 * is open.
 */
#include <gmock/gmock.h>

#include "ads/ads.hpp"
#include "app/modules/modules.hpp"
#include "overlay/overlay.hpp"
#include "server/game/remoteConnect.hpp"
#include "server/server.hpp"
#include "shared/state/loginState.hpp"
#include "support/questionDriver.hpp"
#include "support/savedGame.hpp"
#include "support/screensDriver.hpp"
#include "support/venueDriver.hpp"

namespace vantoro {
namespace {

TEST(OverlayInGame, TheMenuKeyLowersTheBlindAndTheBackKeyRaisesIt) {
  ReadyGame game({.seatsFilled = 12});
  const MenuOverlay& blind = game.modules().overlay->menuOverlay;
  game.press("menu");
  game.run(2s);
  EXPECT_TRUE(blind.getIsBlindLowered());
  game.press("back");
  game.run(2s);
  EXPECT_TRUE(blind.getIsBlindRaised());
  EXPECT_EQ(game.alertText(), "");
}

// The blind keeps its page while raised, and shows it again as it is when dragged down.
TEST(OverlayInGame, ASettingsPageKeptBehindTheBlindShowsARegistrationThatCameMeanwhile) {
  ReadyGame game({.seatsFilled = 12});
  MenuOverlay& blind = game.modules().overlay->menuOverlay;
  ASSERT_TRUE(openTab(game, TabKind::settings));
  EXPECT_FALSE(game.find("logOutSocial"));
  blind.raiseBlind();
  game.run(2s);

  // The account is changed before the signal goes out, so whoever hears it finds the new state.
  // The blind is up at that moment, and its hidden page has to take the news in.
  LoginState::Account& account = game.login().account;
  account.hasLoggedIn = true;
  account.userType = UserType::facebook;
  game.modules().server.events.accountConfirmed.emit(AccountNews::connected);
  blind.toggleMenuGame();
  game.run(2s);
  ASSERT_TRUE(blind.getIsBlindLowered());
  EXPECT_TRUE(game.find("logOutSocial"));
}

TEST(OverlayInGame, TheBarFollowsTheRechargeThroughAnAbsenceAndAResize) {
  ReadyGame game({.seatsFilled = 12, .credits = 198});
  const HeaderItems& bar = game.modules().overlay->headerItems;
  EXPECT_EQ(bar.visibleTokenCount(), 1);
  game.run(75s);
  EXPECT_EQ(bar.visibleTokenCount(), 2);

  // The finger is still down when the game is suspended, and it is never lifted. The drag begun
  // here must not lower the blind on the return.
  game.touchDown({800, 200});
  game.touchMove({800, 260});
  game.suspendFor(200min);
  game.run(5s);
  EXPECT_EQ(bar.visibleTokenCount(), 5);
  EXPECT_TRUE(game.modules().overlay->menuOverlay.getIsBlindRaised());

  game.resize({800, 1000});
  game.run(2s);
  // A resize must leave one blind and not add a new one to the old.
  EXPECT_EQ(game.findAll("blind").size(), 1);
  EXPECT_NEAR(bar.energyBarSize().x, game.visibleBounds().width(), 0.01);
  EXPECT_EQ(bar.visibleTokenCount(), 5);
}

TEST(OverlayInGame, AnAdTokenPaysForTheSeatThatIsTapped) {
  // Redeeming moves the entry's time to the furthest possible and returns it, so the token counts
  // as spent from then on.
  struct OneToken : AdToken {
    std::vector<AdTokenEntry> getData() const override { return entries; }
    EpochTime redeem(int) override { return entries[0].time = EpochTime::max(); }
    std::vector<AdTokenEntry> entries{{.pos = 8}};
  };
  GameDriver game;
  loadSavedGame(game, {.seatsFilled = 25});
  game.modules().ads.adToken = std::make_unique<OneToken>();
  ASSERT_TRUE(waitForVenue(game));
  ASSERT_TRUE(game.shows("AdToken_05"));
  ASSERT_TRUE(openSeat(game, 26));
  ASSERT_TRUE(answerWrong(game));
  // The wrong answer has cost no energy, because the token paid for the seat.
  EXPECT_EQ(game.player().consumableData.playerCredits, CreditData::standardCap);
  EXPECT_FALSE(game.shows("AdToken_05"));
}

TEST(OverlayInGame, AQuestionsClockStaysOnTheBarThroughAResize) {
  ReadyGame game({.seatsFilled = 1});
  ASSERT_TRUE(openSeat(game, 2));
  ASSERT_TRUE(waitForCountdown(game));
  game.resize({720, 1080});
  game.run(1s);
  // The clock is found by the start of its text, and so after the resize it is whichever one now
  // stands on the stage.
  const auto clock = game.findTextContaining("0:");
  ASSERT_TRUE(clock);
  EXPECT_GT(clock->contentBounds().yMin, game.modules().overlay->menuOverlay.getTotalPowerBarBGY());
}

TEST(OverlayInGame, APictureQuestionKeepsTheBlindAwayThroughAResize) {
  ReadyGame game({.seatsFilled = 1}, pictureEdition());
  ASSERT_TRUE(openSeat(game, 2));
  ASSERT_TRUE(waitForCountdown(game));
  game.resize({720, 1080});
  game.run(1s);
  // The question took the blind away before the resize, and a new layout must not bring it back
  // until the answer is given.
  EXPECT_FALSE(game.shows("blind"));
  ASSERT_TRUE(answerRight(game));
  game.run(1s);
  EXPECT_TRUE(game.shows("blind"));
}

}  // namespace
}  // namespace vantoro
