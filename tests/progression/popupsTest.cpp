/*
 * Plays the seat-lock, block-unlock, energy and certificate popups inside a running game and reads
 * the outcome from player state, alerts and fakes. Each test builds a RewardsGame, opens a popup,
 * presses what it shows and lets game time run before it looks. Tests that count adverts first
 * replace the managers in the game's Ads module, so that step has to come before the press that
 * asks for one. The certificate tests switch drawing on before they open the popup and share from
 * it.
 */
#include "ads/ads.hpp"
#include "platform/desktop/desktopServices.hpp"
#include "platform/files/diskFile.hpp"
#include "platform/files/files.hpp"
#include "progression/rewardsGame.hpp"
#include "seating/seatLock.hpp"
#include "server/server.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/showingGate.hpp"
#include "support/loopbackServer.hpp"
#include "support/ownedState.hpp"

namespace vantoro {
namespace {

// Keeps a reference to the test's own counter, so both managers made by one countAdverts() call
// add to the same number. The counter has to live for as long as show() can be called.
template <class Network>
struct CountingAdverts : Network {
  CountingAdverts(AdEvents& events, int& counter) : Network(events), shown(counter) {}
  int& shown;
};

// Both managers are replaced whatever the device is, so one helper serves handheld and television
// tests. The count says that an advert was shown, not which manager showed it.
void countAdverts(RewardsGame& game, int& shown) {
  struct Handheld : CountingAdverts<FyberManager> {
    using CountingAdverts::CountingAdverts;
    void show(AdFormat /*kind*/) override { ++shown; }
    // Without this the popups offer no advert at all, as the tests that leave the game's own
    // manager in place show.
    bool hasVideos() const override { return true; }
  };
  struct Television : CountingAdverts<TvAdManager> {
    using CountingAdverts::CountingAdverts;
    bool isSDKCompatible() const override { return true; }
    void show() override { ++shown; }
  };
  Ads& ads = game.modules().ads;
  ads.fyberManager = std::make_unique<Handheld>(ads.events, shown);
  ads.tvAdManager = std::make_unique<Television>(ads.events, shown);
}

// Presses a button three times: two taps, then a press sent straight to the object, which reaches
// it even if a tap on the screen no longer would. A test that finds one effect afterwards has
// shown that repeats are ignored.
void tapTwice(RewardsGame& game, std::string_view label) {
  // A failed ASSERT leaves only this helper; the calling test carries on.
  ASSERT_TRUE(game.waitFor(label));
  const Ref<DisplayObject> button = game.find(label);
  game.tap(button);
  game.tap(button);
  button->firePress();
  game.run(500ms);
}

// Opens the lock popup with a chosen time left. prevT is the second at which the lock began, so it
// is set back by the whole lockout less that time: with 3s left, the lock began three seconds
// short of a full lockout ago.
void openSeatLock(RewardsGame& game, int seat, Seconds timeLeft) {
  game.player().prevT[seat] = game.context().clock.utcSecond() - lockoutSeconds(false) + timeLeft;
  // The aim is one value shared through the Ads module, and the next call overwrites it.
  game.modules().ads.request.aimAt(seat);
  ASSERT_TRUE(game.progression().timeUnlockPopup.open(seat));
}

TEST(SeatLock, CountsDownAndClosesItselfButNotTheNextOne) {
  RewardsGame game;
  TimeUnlockPopup& popup = game.progression().timeUnlockPopup;
  // Seat 3 has not been given a lock yet, so open() has nothing to count down and refuses.
  EXPECT_FALSE(popup.open(3));

  openSeatLock(game, 3, 3s);
  EXPECT_TRUE(game.waitFor("02s"));
  // Four seconds outlast the three-second lock, so the popup has to close without a press.
  game.run(4s);
  EXPECT_FALSE(popup.isShowing());

  // This lock has no time left and is also closed by hand. Whatever closing it still had pending
  // must not take down the hour-long lock opened 400ms later.
  openSeatLock(game, 3, 0s);
  popup.close();
  game.run(400ms);
  openSeatLock(game, 4, 1h);
  game.run(3s);
  game.turn();
  // 59:55 comes five seconds into the hour. It appears only if the popup outlived the first one
  // and its countdown goes on after the screen was turned and laid out again.
  EXPECT_TRUE(game.waitFor("59:55"));
  game.press("back");
  game.run(500ms);
  EXPECT_FALSE(popup.isShowing());
}

TEST(SeatLock, AsksForOneAdvertAndNoneOnceTheLockIsOver) {
  RewardsGame game;
  int adverts = 0;
  countAdverts(game, adverts);
  // The lock is already over when the button is pressed, so an advert would gain the player
  // nothing and none may be asked for.
  openSeatLock(game, 3, 0s);
  game.run(600ms);
  game.tap("tick");
  game.run(500ms);
  EXPECT_EQ(adverts, 0);

  openSeatLock(game, 3, 1h);
  tapTwice(game, "tick");
  EXPECT_EQ(adverts, 1);
  EXPECT_EQ(game.modules().ads.request.adType(), AdType::locked);
}

TEST(SeatLock, TheSimulatedAdvertFreesTheSeatItWasAskedFor) {
  RewardsGame game({}, {.device = "simulator"});
  openSeatLock(game, 3, 1h);
  tapTwice(game, "tick");
  // Aims the shared request at seat 4 after the advert for seat 3 was asked for. The reward must
  // go by the seat at the time of asking: 3 loses its lock and 4 keeps it, although the request
  // now names 4.
  openSeatLock(game, 4, 1h);
  game.run(1s);
  EXPECT_FALSE(game.player().prevT.contains(3));
  EXPECT_TRUE(game.player().prevT.contains(4));
  EXPECT_EQ(game.modules().ads.request.adSeatNum(), 4);
}

TEST(SeatLock, ADeviceWithoutVideoAdvertsOffersNone) {
  RewardsGame game;
  openSeatLock(game, 3, 1h);
  game.run(1s);
  EXPECT_FALSE(game.find("tick"));
  // The wording has to go along with the button, while the cross stays so that the popup can still
  // be closed.
  EXPECT_FALSE(game.findTextContaining(game.context().phrases("unlockAd")));
  EXPECT_TRUE(game.find("cross"));
}

TEST(SeatLock, ATelevisionOffersTheAdvertOnlyWhereItCanBeShown) {
  RewardsGame game({}, {.device = "tv"});
  openSeatLock(game, 3, 1h);
  game.run(1s);
  EXPECT_FALSE(game.find("tick"));
  // The remote's centre key stands in for a tap. This press comes before counting begins, so the
  // one advert expected below belongs to the second opening.
  game.press("center");
  game.run(1s);

  int adverts = 0;
  countAdverts(game, adverts);
  openSeatLock(game, 3, 1h);
  game.run(1s);
  game.press("center");
  game.run(1s);
  EXPECT_EQ(adverts, 1);
}

TEST(BlockUnlock, OnlyAPressBesideTheStampedPanelUnlocksAndOnlyOnce) {
  RewardsGame game({.seatsFilled = 12});
  UnlockBlockPopUp& popup = game.progression().unlockBlockPopUp;
  int unlocks = 0;
  // The callback refers to the test's counter, so unlocks adds up over all three openings.
  const auto open = [&](bool isNowUnlocked) {
    ASSERT_TRUE(popup.open({5, "Rivers", 57, isNowUnlocked, [&] { ++unlocks; }}));
    game.run(1s);
  };

  // Neither of these two openings may unlock. With false, a press beside the panel does nothing,
  // and the cross must still be there to wait for; with true, a tap on the title and the back key
  // do not count as the press beside it.
  open(false);
  EXPECT_TRUE(game.shows("57"));
  game.tap(game.besidePanel());
  tapTwice(game, "cross");
  open(true);
  game.tap("Rivers");
  game.press("back");
  game.run(500ms);
  EXPECT_FALSE(game.player().progress().unlocks.unlockedBlocks[5] ||
               game.context().showing.unlockPopupExists());

  // The second press beside the panel falls on a popup that is already closing, and must not run
  // the callback again.
  open(true);
  game.turn();
  game.tap(game.besidePanel());
  game.tap(game.besidePanel());
  game.run(1s);
  EXPECT_EQ(unlocks, 1);
  EXPECT_FALSE(popup.getIsShowing());

  game.crashAndRestart();
  ASSERT_TRUE(waitForVenue(game));
  EXPECT_TRUE(game.player().progress().unlocks.unlockedBlocks[5]);
  EXPECT_EQ(game.player().progress().unlocks.unlockedSeatLimits[5], 0);
  EXPECT_THAT(game.player().playerHistory,
              testing::Contains(testing::AllOf(
                  testing::Field(&HistoryEvent::type, HistoryEventType::blockUnlocked),
                  testing::Field(&HistoryEvent::id, 5))));
}

TEST(EnergyPopup, OpensFromTheStripAndAsksForOneAdvert) {
  RewardsGame game({.credits = 50});
  int adverts = 0;
  countAdverts(game, adverts);
  ASSERT_TRUE(game.waitFor("getZB"));
  game.tap("getZB");
  game.run(600ms);
  EXPECT_TRUE(game.showsTextContaining(game.phrase("fullIn") + " 7:"));
  EXPECT_TRUE(game.shows("x1"));
  EXPECT_TRUE(game.shows("OFF"));

  game.tap("survey");
  game.tap("tuesday");
  EXPECT_THAT(game.alertText(), testing::HasSubstr("not Tuesday"));
  game.answerAlert(1);
  tapTwice(game, "advert");
  EXPECT_EQ(adverts, 1);
  EXPECT_EQ(game.modules().ads.request.adType(), AdType::zorbit);
  // Asking for the advert also closes the popup and clears its mark in the showing gate, which
  // other popups share.
  EXPECT_FALSE(game.progression().zorbitPopup.getIsShowing() ||
               game.context().showing.unlockPopupExists());
}

TEST(EnergyPopup, ADeviceWithoutVideoAdvertsOffersNone) {
  RewardsGame game({.credits = 50});
  ASSERT_TRUE(game.waitFor("getZB"));
  game.tap("getZB");
  game.run(600ms);
  EXPECT_FALSE(game.find("advert"));
  EXPECT_FALSE(game.shows(game.phrase("watchable")));
  EXPECT_TRUE(game.shows(game.context().phrases.list("keepPlay").front()));
}

TEST(EnergyPopup, CountsUpNewFriendsAndShowsNoPictureFromOutsideItsFolder) {
  RewardsGame game;
  LoginState& login = game.login();
  login.account.hasLoggedIn = true;
  login.account.userType = UserType::facebook;
  login.social.facebookID = "1";
  login.social.numberOfFriends = 3;
  energyOf(game.player()).tuesMultiplier = 3;
  // A picture is looked up as "friend", the id and ".png". Id 2 gives friend2.png, but id s/3
  // would give friends/3.png, a file in another folder.
  login.social.quizFriendsTable = {{.id = "2"}, {.id = "s/3"}};
  game.player().creditData.creditRatex2 = true;
  // Both files really exist, so the second picture stays away because of its name and not for want
  // of a file.
  for (const char* file : {"friend2.png", "friends/3.png"}) {
    ASSERT_TRUE(game->files.copy("images/circle64.png", Directory::resources, file));
  }

  game.progression().zorbitPopup.open();
  game.step();
  EXPECT_EQ(login.social.prevNumberFriends, 0) << "the first frame takes no time";
  game.step();
  EXPECT_EQ(login.social.prevNumberFriends, 1);
  game.run(1s);
  EXPECT_TRUE(game.shows("x4.1"));
  EXPECT_TRUE(game.shows("x25"));
  EXPECT_TRUE(game.shows(game.phrase("fullyRechargedFizz2")));
  EXPECT_TRUE(game.shows("friend2.png"));
  EXPECT_FALSE(game.find("friends/3.png"));
  game.tap(game.besidePanel());
  EXPECT_TRUE(game.waitUntilGone("getZorbit"));
}

TEST(Certificate, SharesOnlyThePictureJustWritten) {
  LoopbackServer network;
  TestOptions options;
  // Points the connection probe at the loopback server, so the game finds itself online. The
  // server has to exist first, since its port goes into the settings.
  options.settings =
      Json::object({{"socialProbeHost", "127.0.0.1:" + std::to_string(network.port())}});
  RewardsGame game({}, options);
  game.enableDrawing();
  game.progression().achievements.checkFastAnswers(2);
  game.modules().overlay->notificationBubbles.checkForBubbles();
  game.run(3s);
  game.tap(game.modules().overlay->notificationBubbles.getBubbles().back());
  ASSERT_TRUE(game.waitFor("Genius"));

  tapTwice(game, "share");
  ASSERT_EQ(game.fakes.shareSheet.shared.size(), 1);
  EXPECT_TRUE(game->files.exists(AchievementPopUp::pictureFile));
  game.fakes.shareSheet.finish(ShareResult::cancelled);
  ASSERT_TRUE(game.waitUntilGone("certificate"));

  game.progression().achievementPopUp.open(1);
  // No file operation succeeds from here on. An earlier share wrote a picture under the same name,
  // yet the count must stay at 1: the sheet does not open and the alert says why.
  game.limitFileOperations(0);
  tapTwice(game, "share");
  EXPECT_EQ(game.fakes.shareSheet.shared.size(), 1);
  EXPECT_THAT(game.alertText(), testing::HasSubstr(game.phrase("pictureNotSaved")));
}

// A desktop keeps the picture in its Pictures folder, which it makes, and needs no connection.
TEST(Certificate, IsSharedOnADesktopWithoutAConnection) {
  const TemporaryFolder home;
  const std::filesystem::path pictures = home.path() / "Pictures";
  RewardsGame game;
  addDesktopServices(*game, {.picturesFolder = pictures,
                             .copyToClipboard = [](const std::string&) { return true; }});
  game.enableDrawing();
  game.progression().achievementPopUp.open(1);
  tapTwice(game, "share");
  EXPECT_THAT(game.alertText(), testing::HasSubstr("in your Pictures folder"));
  // One file after three presses. The iterator throws if the folder is missing, so this also needs
  // the game to have made it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pictures), {}), 1);
}

TEST(Certificate, IsSharedAsAStillThatStandsInForItUntilTheSheetReports) {
  struct Case {
    const char* device;
    ShareResult result;
    bool closes;
  };
  LoopbackServer network;
  // On the tablet a sent report leaves the certificate open and a cancelled one closes it; on the
  // ipad a sent report closes it.
  for (const Case& test :
       {Case{"tablet", ShareResult::sent, false}, Case{"tablet", ShareResult::cancelled, true},
        Case{"ipad", ShareResult::sent, true}}) {
    SCOPED_TRACE(test.device);
    RewardsGame game({},
                     {.device = test.device,
                      .settings = Json::object(
                          {{"familyShareLink", "https://games.example"},
                           {"socialProbeHost", "127.0.0.1:" + std::to_string(network.port())}})});
    game.enableDrawing();
    game.progression().achievementPopUp.open(1);
    ASSERT_TRUE(game.waitFor("Genius"));
    // Measured before the tap, because sharing puts the still in the live certificate's place.
    const Ref<DisplayObject> live = game.find("capture");
    const Bounds certificate = live->contentBounds();
    const Bounds shareButton = game.find("share")->contentBounds();

    game.tap("share");
    const Ref<DisplayObject> still = game.find("certificateStill");
    ASSERT_TRUE(still);
    EXPECT_NEAR(still->contentBounds().center().x, certificate.center().x, 0.01);
    EXPECT_NEAR(still->contentBounds().center().y, certificate.center().y, 0.01);
    game.run(500ms);
    EXPECT_FALSE(game.shows("Genius"));
    EXPECT_TRUE(game.shows("certificateStill"));
    FakeShareSheet& sheet = game.fakes.shareSheet;
    ASSERT_EQ(sheet.shared.size(), 1U);
    // On Android the link travels as the text, with no origin. Elsewhere it has its own field, and
    // the sheet is given the share button's bounds to open from.
    const bool isAndroid = game.context().config.isAndroid();
    EXPECT_EQ(sheet.shared[0].text, isAndroid ? "https://games.example" : "");
    EXPECT_EQ(sheet.shared[0].link, isAndroid ? "" : "https://games.example");
    EXPECT_EQ(sheet.shared[0].origin, isAndroid ? std::nullopt : std::optional{shareButton});

    sheet.finish(test.result);
    game.run(1s);
    EXPECT_EQ(!game.find("certificate"), test.closes);
    if (test.closes) continue;
    // Laid out afresh, the live certificate is back and the still has gone with the old layout.
    game.turn();
    EXPECT_TRUE(game.shows("Genius"));
    EXPECT_FALSE(game.shows("certificateStill"));
  }
}

}  // namespace
}  // namespace vantoro
