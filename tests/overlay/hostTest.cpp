/*
 * Plays the host's popups inside a whole game, from the typing and the voice to what a closed
 * popup sets off. HostGame asks the venue for a popup once the host is free and notes the rewards
 * he signals, so a test can compare the payments in order. Many checks fall in the middle of
 * typing or closing, and the lengths of the runs between them are part of what is tested.
 */
#include <gmock/gmock.h>

#include "app/modules/modules.hpp"
#include "overlay/overlay.hpp"
#include "progression/progression.hpp"
#include "server/server.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/state/tutorialState.hpp"
#include "shared/widgets/view.hpp"
#include "support/ownedState.hpp"
#include "support/questionDriver.hpp"
#include "support/savedGame.hpp"
#include "support/venueDriver.hpp"
#include "venue/venue.hpp"

namespace vantoro {
namespace {

using Kind = InfoPopupKind;

/// A game in the venue that notes the rewards which the host pays.
struct HostGame : ReadyGame {
  explicit HostGame(const SavedGame& save = {.seatsFilled = 12}) : ReadyGame(save) {
    scope().listen(host().rewardDue,
                   [this](int credits, const std::string&) { rewards.push_back(credits); });
  }

  InfoPopUp& host() const { return modules().overlay->infoPopUp; }
  // Waits first, since a popup that has closed still blocks the next one for a moment. An ASSERT
  // that fails ends this method alone and not the test that called it.
  void say(Kind kind) {
    ASSERT_TRUE(runUntil([this] { return host().canCreateNew(); }));
    modules().venue->callInfoPopUp(kind);
    ASSERT_EQ(host().shownKind(), kind);
    run(800ms);
  }
  void sayAndClose(Kind kind) {
    say(kind);
    ASSERT_TRUE(closeHostPopup(*this));
  }
  void tapBeside() { tap(Vec2(context().screen.maxVisX - 20, context().screen.centerY)); }
  bool showsPage(std::string_view key) const { return find(context().phrases(key)) != nullptr; }

  std::vector<int> rewards;
};

TEST(Host, ATouchHurriesAPageAndTheNextTurnsIt) {
  HostGame game;
  game.say(Kind::outOfTime);
  // The touch is held, and the page is complete within 1500 ms. The next page gets no touch after
  // its turn and must be unfinished after a second, which shows that the speed went back.
  game.touchDown(game.visibleBounds().center());
  game.run(1500ms);
  game.touchUp(game.visibleBounds().center());
  EXPECT_TRUE(game.showsPage("outOfTime1"));

  game.tapBeside();
  game.run(1s);
  EXPECT_FALSE(game.showsPage("outOfTime2")) << "the hurry was for one page";
  ASSERT_TRUE(game.waitFor(game.context().phrases("outOfTime2")));
  game.run(100ms);
  game.tapBeside();
  // After 400 ms the popup is gone but the host is not yet free; 900 ms after the tap he is.
  game.run(400ms);
  EXPECT_FALSE(game.host().getIsShowing());
  EXPECT_FALSE(game.host().canCreateNew());
  game.run(500ms);
  EXPECT_TRUE(game.host().canCreateNew());
}

TEST(Host, TheTokenIconGoesWithItsPageHoweverThePageIsTurned) {
  for (const bool byBackKey : {false, true}) {
    HostGame game;
    // The venue asks for it only before any seat is filled.
    ASSERT_TRUE(game.runUntil([&] { return game.host().canCreateNew(); }));
    ASSERT_TRUE(game.host().open({.kind = Kind::firstQuestion}));
    ASSERT_TRUE(game.runUntil([&] { return game.find("tokenIcon") != nullptr; }));
    if (byBackKey) {
      game.press("back");
    } else {
      game.tapBeside();
    }
    game.run(100ms);
    EXPECT_FALSE(game.showsPage("firstQuestion1")) << "the page has turned";
    EXPECT_EQ(game.find("tokenIcon"), nullptr) << "by the back key: " << byBackKey;
  }
}

TEST(Host, EachPopupStartsFreshWithOneVoiceThatEndsAtTheClose) {
  HostGame game;
  game.say(Kind::outOfTime);
  // This turns to the second page. The touch held afterwards completes that page, so the next back
  // closes the popup.
  game.press("back");
  EXPECT_EQ(game.timesPlayed("Robish"), 1) << "a new page starts no second voice";
  game.touchDown(game.visibleBounds().center());
  game.run(2s);
  game.touchUp(game.visibleBounds().center());
  game.press("back");
  EXPECT_FALSE(game->audio.isChannelPlaying(30));
  // Counted after the close: three seconds later the number must be the same, and the next popup
  // must raise it.
  const int clips = game.timesPlayed("Robish");
  game.run(3s);
  EXPECT_EQ(game.timesPlayed("Robish"), clips);

  game.say(Kind::quizpower1);
  // One second is too short for this page at the normal speed, so a hurry left over from the last
  // popup would show here.
  game.run(1s);
  EXPECT_FALSE(game.showsPage("quizpower1"));
  EXPECT_GT(game.timesPlayed("Robish"), clips);
}

TEST(Host, HoldsARunningCountdown) {
  HostGame game;
  ASSERT_TRUE(openSeat(game, 13));
  ASSERT_TRUE(waitForCountdown(game));
  game.say(Kind::hint1);
  // If the clock ran on under the host, these 30 seconds would count against the answer given
  // below.
  game.run(30s);
  ASSERT_TRUE(closeHostPopup(game));
  EXPECT_TRUE(answerRight(game));
  EXPECT_TRUE(game.player().prevA[13].isRight());
}

TEST(Host, AClosedPopupBringsAboutWhatItPromised) {
  HostGame game({.seatsFilled = 12, .credits = 40});
  game.sayAndClose(Kind::quizpowerfree);
  // This refill sends no rewardDue, which is why the list checked below holds only the 250 for the
  // row.
  EXPECT_EQ(game.player().consumableData.playerCredits, 800);

  game.sayAndClose(Kind::fillFirstRow);
  game.run(1s);
  EXPECT_THAT(game.rewards, testing::ElementsAre(250));

  game.sayAndClose(Kind::getZBTutorial);
  EXPECT_TRUE(game.modules().progression->zorbitPopup.getIsShowing());
  game.run(1s);
  game.press("back");
  game.run(1s);

  // The scores are explained over the lowered blind, which he keeps for a second after he goes.
  const ShowingGate& showing = game.context().showing;
  game.say(Kind::scoresOpened);
  EXPECT_TRUE(showing.isShowingBlindPemble());
  ASSERT_TRUE(closeHostPopup(game));
  EXPECT_TRUE(showing.isShowingBlindPemble());
  game.run(1100ms);
  EXPECT_FALSE(showing.isShowingBlindPemble());

  // The wheel is earned before the host speaks, and it must appear once he has closed.
  game.modules().progression->wheel.earn();  // As a filled block does.
  game.sayAndClose(Kind::fillFirstBlock);
  EXPECT_TRUE(game.runUntil([&] { return showing.wheelExists(); }));
}

TEST(Host, TheBlindsTutorialBlocksTheVenueUntilTheBlindIsDragged) {
  HostGame game;
  // The seat has to be in sight, so that the tap below would open its question if nothing blocked
  // it.
  ASSERT_TRUE(bringIntoView(game, 13));
  game.sayAndClose(Kind::blindTutorial);
  game.sayAndClose(Kind::quizpower1);
  game.run(1s);
  game.tap(seatOnScreen(game, 13));
  game.run(2s);
  EXPECT_FALSE(game.context().showing.hasQuestionPopUpOpen());

  const Vec2 bar{game.context().screen.centerX, game.context().screen.minVisY + 300};
  // A drag of 60 units is enough to take the blocker away. The blind is raised again before the
  // seat is tried.
  game.drag(bar, bar + Vec2(0, 60));
  EXPECT_FALSE(game.find("hostBlocker"));
  game.modules().overlay->menuOverlay.raiseBlind();
  game.run(2s);
  EXPECT_TRUE(openSeat(game, 13));
}

TEST(YesNoRow, OnlyItsButtonsEndTheSpeechAndTheyActOnce) {
  HostGame game;
  int adverts = 0;
  game.scope().listen(game.host().advertWanted, [&] { ++adverts; });
  game.say(Kind::vungle);
  ASSERT_TRUE(game.waitFor("yes"));
  game.tapBeside();
  game.run(1s);
  ASSERT_TRUE(game.host().getIsShowing());

  // Keeps the button itself, since after the tap it may no longer be found by name. The direct
  // second press must not ask for another advert.
  const auto yes = game.find("yes");
  game.tap(yes);
  yes->firePress();
  EXPECT_EQ(adverts, 1);
}

TEST(YesNoRow, AfterATurnEveryRowStandsAtTheSameDepth) {
  struct Case {
    Kind kind;
    Language language;
    // Depths are measured from the bubble's edge, so a bubble that moves as a whole does not
    // change them.
    double depth;  ///< Of the buttons' middle, below the bubble's top edge.
    double depthAfterTurn;
  };
  for (const auto& [kind, language, depth, depthAfterTurn] :
       {Case{Kind::welcome1, Language::de, 500, 650}, Case{Kind::vungle, Language::en, 500, 500}}) {
    SCOPED_TRACE(toText(kind));
    HostGame game(SavedGame{});
    game.context().phrases.setLanguage(language);
    game.say(kind);
    // The buttons of this kind stand on its second page.
    if (kind == Kind::welcome1) game.press("back");
    ASSERT_TRUE(game.waitFor("yes"));
    const auto rowDepth = [&] {
      return game.find("yes")->localToContent().y - game.find("speechBubble")->localToContent().y;
    };
    EXPECT_DOUBLE_EQ(rowDepth(), depth);
    game.turn();
    EXPECT_DOUBLE_EQ(rowDepth(), depthAfterTurn);
    // Turned back, the German welcome stays at 650 and does not return to its first depth of 500,
    // and further turns must not add to it.
    game.turn();
    EXPECT_DOUBLE_EQ(rowDepth(), depthAfterTurn);
  }
}

TEST(YesNoRow, TheBackKeyDeclinesTheTutorials) {
  GameDriver game;
  ASSERT_TRUE(game.runUntil([&] { return game.context().showing.hasInfoPopupOpen(); }));
  ASSERT_TRUE(waitForSeats(game));
  EXPECT_FALSE(game.player().settings().isUsingTutorials);
  EXPECT_FALSE(game.context().tutorial.isFirstStartup);
}

TEST(BonusPanel, PaysOnceHoweverItIsClosedAndOffersTheLoginOnce) {
  struct CountedLogin : LoginPopup {
    // The counter is held by reference, so it is declared before the game that owns this popup and
    // outlives it.
    explicit CountedLogin(int& count) : offers(count) {}
    void show() override { ++offers; }
    int& offers;
  };
  int offers = 0;
  HostGame game;
  game.modules().server.loginPopup = std::make_unique<CountedLogin>(offers);
  LoginState& login = game.login();
  login.account.hasShownLoginPopup = false;
  PlayDays& days = daysOf(game.player());
  // Both are set to day 3, so the panel ticks the two days before it. Confirming adds the tick of
  // the third, 3 + 1 = 4, and the second tap pays nothing more.
  days.newDayCount = days.dailyBonusDay = 3;

  game.say(Kind::dailyBonus);
  game.tapBeside();
  EXPECT_EQ(game.findAll("tick").size(), 3) << "two days and the button";
  game.tap("confirm");
  game.tap("confirm");
  EXPECT_EQ(game.findAll("tick").size(), 4);
  game.press("back");
  game.run(2s);

  days.dailyBonusDay = 5;
  // Closed without a tap on its button, the panel must pay the 250 of day 5 all the same.
  game.sayAndClose(Kind::dailyBonus);

  login.account.hasLoggedIn = true;
  // Seven friends bring 7 * 10 = 70, the last of the three rewards. This panel is not counted as a
  // daily bonus, so that count stays at 2.
  login.social.numberOfFriends = 7;
  game.say(Kind::friendBonus);
  game.run(1s);
  EXPECT_TRUE(game.shows("7"));
  game.tap("confirm");
  EXPECT_THAT(game.rewards, testing::ElementsAre(150, 250, 70));
  EXPECT_EQ(game.fakes.analytics.count("dailybonus"), 2);
  EXPECT_EQ(offers, 1);
}

}  // namespace
}  // namespace vantoro
