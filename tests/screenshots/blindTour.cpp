/*
 * Pictures the top bar and the blind without the rest of the game, using an overlay rig on an
 * empty screen with a plain floor. The order is the same throughout: lay the floor, create the
 * rig, fill in the player's, friends' and adverts' data, build, and only then send messages or
 * move the blind. Waits and checks come before each picture, so that it is taken with the expected
 * parts in place.
 */
#include "platform/files/files.hpp"
#include "screenshots/tour.hpp"
#include "shared/state/showingGate.hpp"
#include "support/contextDriver.hpp"
#include "support/overlayRig.hpp"
#include "support/ownedState.hpp"

namespace vantoro {
namespace {

// Returns the driver it was given, so it can wrap the call that starts the screen. The floor goes
// in before the rig exists and takes its size once, from the area visible at that moment.
ScreenDriver& withFloor(ScreenDriver& screen) {
  const Bounds area = screen.visibleBounds();
  screen->stage.root().add<Rect>(
      {.size = area.size(), .position = area.center(), .color = Color::bytes(70, 40, 70)});
  return screen;
}

/// The overlay over a bare floor, with everything that the bar can show at once.
TEST_P(Tour, Blind) {
  ScreenDriver& screen = withFloor(startEmpty());
  OverlayRig rig(screen);
  // The player's figures are set before the build, while the drain and the bubbles act on the
  // finished bar and follow it.
  progressOf(rig.player).scores.seatsFilled = 128;
  energyOf(rig.player).powerScale = 0.65;
  rig.player.consumableData.playerCredits = 540;
  rig.build();
  rig.bar.showQuestionDrain(100);
  // The claim is tied to this scope, which therefore has to last until the final picture. Being
  // declared after the rig, it is destroyed first, while the rig's scheduler still exists.
  Scope questionShowing(rig.context.scheduler);
  rig.context.showing.claimQuestion(questionShowing, 1);
  rig.bubbles.createBubble(BubbleId::ofChallenge(ChallengeKind::row));
  rig.bubbles.createBubble(BubbleId::ofAchievement(3));
  rig.bubbles.createBubble(BubbleId::imageDownload("picture.jpg"));
  screen.run(4s);
  ASSERT_TRUE(screen.shows("128"));
  shoot("top-bar");

  rig.bar.addServerMessagesToTicker("The doors open at eight", 2, Color::bytes(60, 160, 230));
  ASSERT_TRUE(screen.runUntil([&] { return screen.find("newsBadge") != nullptr; }));
  rig.menu.toggleMenuGame();
  screen.run(4s);
  ASSERT_TRUE(rig.menu.getIsBlindLowered());
  shoot("blind");
}

/// Each header, and with it each of the three sets of tabs.
TEST_P(Tour, BlindOfOtherEditions) {
  struct Case {
    std::string name;
    std::map<std::string, std::string> resources;
    const char* header;
    // The cases use three pairs of these flags: fenwarra has the network only, talbrisk neither,
    // and mirrowen isNorvelt only.
    bool hasSocialNetwork = true;
    bool isNorvelt = false;
  };
  for (const Case& edition :
       {Case{"fenwarra", testEdition("fenwarra"), "UI_HeaderBG"},
        Case{"talbrisk", testEdition("talbrisk"), "titlebar_cricket_logo", false},
        Case{"mirrowen",
             {{"edition/edition.json", R"({"quizName": "Mirrowen"})"}},
             "tileTemp",
             false,
             true}}) {
    ScreenDriver& screen = withFloor(
        startEmpty({.settings = Json::object({{"canUseFacebookSDK", edition.hasSocialNetwork},
                                              {"isNorvelt", edition.isNorvelt}}),
                    .resources = edition.resources}));
    OverlayRig rig(screen);
    rig.build();
    rig.menu.autoSettings();
    screen.run(2s);
    const bool isUpright = GetParam().window.y > GetParam().window.x;
    // The comparison works both ways: an upright window must have the header, and a wide or square
    // one must not.
    EXPECT_EQ(screen.find(edition.header) != nullptr, isUpright) << edition.name;
    EXPECT_FALSE(screen.shows("rect01")) << "sequins in " << edition.name;
    shoot("blind-" + edition.name);
  }
}

/// The bar of a player with a friend who plays, advert tokens and a friend's news.
void fillWithFriends(ScreenDriver& screen, OverlayRig& rig) {
  struct Tokens : AdToken {
    std::vector<AdTokenEntry> getData() const override { return {{.pos = 2}, {.pos = 5}}; }
  };
  // The 42 in the file name is the friend's id below, which gives the friend a photo on disk. A
  // failed copy leaves only this function, so the caller would go on without tokens, friend or
  // news.
  ASSERT_TRUE(screen->files.copy("images/tileTemp.png", Directory::resources, "friend42.png"));
  rig.ads.adToken = std::make_unique<Tokens>();
  progressOf(rig.player).scores.seatsFilled = 30;
  rig.login.social.quizFriendsTable = {
      {.id = "42", .player_id = "7", .name = "Ada", .hasPhoto = true}};
  // Both ids repeat those of the friend above, which ties the news to Ada. The game's name returns
  // in ticker_Ondrela, which the bar with friends is checked for.
  rig.player.friendsHistory = {{.player_id = "7",
                                .facebook_id = "42",
                                .game = "Ondrela",
                                .time = screen.clock.now() - 2h,
                                .server_time = screen.clock.now() - 2h,
                                .string = "# filled block C"}};
}

/// What the network adds to the bar: advert tokens, friends' panels, their news and their photos.
TEST_P(Tour, TopBarWithFriends) {
  ScreenDriver& screen =
      withFloor(startEmpty({.settings = Json::object({{"isUsingFriendLockPanels", true}})}));
  OverlayRig rig(screen);
  fillWithFriends(screen, rig);
  rig.build();
  ASSERT_TRUE(screen.waitFor("friendBadge"));
  screen.run(3s);
  EXPECT_TRUE(screen.shows("ticker_Ondrela"));
  // One for each entry of Tokens, at positions 2 and 5.
  EXPECT_EQ(screen.findAll("AdToken_05").size(), 2);
  shoot("top-bar-friends");
}

/// A reward may take the energy past the cap.
TEST_P(Tour, TopBarOverCap) {
  ScreenDriver& screen = withFloor(startEmpty());
  OverlayRig rig(screen);
  fillWithFriends(screen, rig);
  // Set after the friends are filled in but before the build, like the other figures.
  rig.player.consumableData.playerCredits = 1250;
  rig.build();
  rig.bar.addServerMessagesToTicker("Closed on Monday", 1, Color::bytes(230, 70, 60));
  ASSERT_TRUE(screen.waitFor("newsBadge"));
  screen.run(3s);
  shoot("top-bar-over-cap");
}

}  // namespace
}  // namespace vantoro
