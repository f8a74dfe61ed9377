/*
 * Plays the native-advert plug-in with a fake: a case emits its events by hand, then checks what
 * stands on the map's big screens, what a press on them opens and which calls reached the plug-in.
 * A cover needs running time before it stands, since its picture is fetched from a loopback
 * server, so events are followed by run() or runUntil(). Placements are numbered from one in the
 * order of the settings, and with four screens each of the three owns the screen of its own
 * number. The arithmetic of screens, cover heights and title sizes is checked without a game.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "ads/ads.hpp"
#include "ads/nativeAdverts/bigScreens.hpp"
#include "ads/nativeAdverts/nativeAdvertPopup.hpp"
#include "app/modules/modules.hpp"
#include "platform/display/displayObject.hpp"
#include "platform/files/files.hpp"
#include "player/shell.hpp"
#include "shared/catalogue/phrases.hpp"
#include "support/advertPartnerStandIn.hpp"
#include "support/savedGame.hpp"

namespace vantoro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Event = NativeAdvertService::Event;

// Goes into the game as a setting and is expected back from the URL opener when the house panel is
// pressed.
constexpr const char* houseLink = "market://search?q=pub:Vantoro";

// Placement p owns p, p + 3, p + 6 and so on, as long as the number stays below the count. Of 13
// screens the first placement gets 1, 4, 7 and 10, since 13 is the last; of one screen nothing is
// left to own.
TEST(BigScreens, EachPlacementOwnsEveryThirdScreenButTheLast) {
  EXPECT_THAT(screensOfPlacement(1, 13), ElementsAre(1, 4, 7, 10));
  EXPECT_THAT(screensOfPlacement(2, 13), ElementsAre(2, 5, 8, 11));
  EXPECT_THAT(screensOfPlacement(3, 13), ElementsAre(3, 6, 9, 12));
  EXPECT_THAT(screensOfPlacement(1, 10), ElementsAre(1, 4, 7));
  EXPECT_THAT(screensOfPlacement(3, 4), ElementsAre(3));
  EXPECT_THAT(screensOfPlacement(1, 1), IsEmpty());
}

TEST(BigScreens, ACoverStandsOnlyWithAShape) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The cover is scaled to a width of 422, so 1200 by 628 becomes about 220.8 high. The divisor is
  // a double, because a whole-number division would cut the fraction off.
  EXPECT_DOUBLE_EQ(*coverHeightOnScreen(1200, 628), 422 * 628 / 1200.0);
  // Only the width is ever absent here, so the message can read the height without a check. The
  // size 1200 by 1e9 is positive and finite but still refused: the height has an upper limit too.
  for (const auto& [width, height] :
       std::vector<std::pair<std::optional<double>, std::optional<double>>>{
           {0, 628}, {1200, 0}, {-1200, 628}, {nan, 628}, {1200, 1e9}, {std::nullopt, 628}}) {
    EXPECT_FALSE(coverHeightOnScreen(width, height)) << width.value_or(-1) << " x " << *height;
  }
}

// Lengths below 25 keep size 100, 25 to 49 get 70, and 50 upwards get 35. The cases sit on both
// sides of each step.
TEST(NativeAdvertPopup, TheTitleShrinksWithItsLength) {
  EXPECT_EQ(nativeAdvertTitleSize(std::string(24, 'a')), 100);
  EXPECT_EQ(nativeAdvertTitleSize(std::string(25, 'a')), 70);
  EXPECT_EQ(nativeAdvertTitleSize(std::string(49, 'a')), 70);
  EXPECT_EQ(nativeAdvertTitleSize(std::string(50, 'a')), 35);
}

struct Setup {
  // Twelve is above the ten seats from which placements are refreshed; a case that wants no
  // refresh goes below.
  int seatsFilled = 12;
  bool hasPlugIn = true;
  bool isOnline = true;
};

/// A phone with the native-advert plug-in, three placements and the map's four big screens.
struct Screens {
  // The settings call partnerHost() while the game is still being built, which works only because
  // partner is declared ahead of game. Being offline means a probe of a closed port; the partner's
  // own server runs all the same.
  explicit Screens(Setup setup = {})
      : game({.device = "phone",
              .settings = Json::object(
                  {{"fbPlacementIDs", Json::array({"p1", "p2", "p3"})},
                   {"probeHost", setup.isOnline
                                     ? partnerHost()
                                     : fmt::format("127.0.0.1:{}", LoopbackServer::closedPort())},
                   {"makerGooglePlayURL", houseLink}}),
              .prepare = [setup](FakeServices& fakes) {
                fakes.nativeAdverts.available = setup.hasPlugIn;
              }}) {
    startSavedGame(game, {.seatsFilled = setup.seatsFilled});
    game.run(3s);
  }

  std::string partnerHost() const { return fmt::format("127.0.0.1:{}", partner.loopback().port()); }
  FakeNativeAdverts& sdk() { return game.fakes.nativeAdverts; }
  // A cast to a reference throws if the manager is of another type, so a wrong build fails here
  // and not at a null pointer later.
  BigScreens& screens() { return dynamic_cast<BigScreens&>(*game.modules().ads.fbAudienceManager); }
  /// The titles standing on a screen, one for each picture.
  std::vector<std::string> on(int screen) {
    std::vector<std::string> titles;
    for (const auto& [advert, picture] : screens().showing(screen))
      titles.push_back(advert.isDefault ? "house" : advert.title);
    return titles;
  }
  // The default of 600 by 314 gives a cover a shape; a case passes a width of zero to take it
  // away.
  Event show(std::string placement, std::string title, double width = 600) {
    return {.phase = Event::Phase::show,
            .placementId = std::move(placement),
            .coverUrl = partner.coverUrl(),
            .coverWidth = width,
            .coverHeight = 314,
            .title = std::move(title),
            .body = "Every Friday",
            .callToAction = "Play"};
  }
  void showCover(const std::string& placement, const std::string& title) {
    sdk().emit(show(placement, title));
    game.run(2s);
  }

  AdvertPartnerStandIn partner;
  GameDriver game;
};

TEST(BigScreens, ShowCoversFromThePlugInAndTheHousePanelOnTheLastScreen) {
  Screens test;
  ASSERT_EQ(test.sdk().initCount, 1);
  EXPECT_THAT(test.sdk().placementIds, ElementsAre("p1", "p2", "p3"));
  EXPECT_THAT(test.on(4), ElementsAre("house"));
  EXPECT_THAT(test.on(1), IsEmpty()) << "Until the plug-in has an advert.";

  test.sdk().emit({.phase = Event::Phase::init});
  // The init event makes the game ask for an advert for each placement at once, by number and not
  // by identifier.
  EXPECT_THAT(test.sdk().shows, ElementsAre(1, 2, 3));
  test.showCover("p1", "Encore Night");
  // An error and a cover without a shape each bring the house panel. An advert for a placement
  // that the settings do not name changes no screen.
  test.sdk().emit({.phase = Event::Phase::load, .isError = true, .placementId = "p2"});
  test.sdk().emit(test.show("p3", "Zero", 0));
  test.sdk().emit(test.show("elsewhere", "Stray"));
  test.game.run(2s);

  EXPECT_THAT(test.on(1), ElementsAre("Encore Night"));
  EXPECT_THAT(test.on(2), ElementsAre("house"));
  EXPECT_THAT(test.on(3), ElementsAre("house")) << "A cover of no width.";
  // An impression is reported for the cover that stood, by its placement's number, and none for
  // house panels.
  EXPECT_THAT(test.sdk().impressions, ElementsAre(1));
  // The adverts share one cover address, so a single request shows that neither the shapeless nor
  // the stray one was fetched.
  EXPECT_EQ(test.partner.loopback().requests(AdvertPartnerStandIn::coverPath).size(), 1u);
}

TEST(BigScreens, ACoverThatBringsNoWholePictureLeavesTheHousePanels) {
  Screens test;
  test.showCover("p1", "Encore Night");
  // The file left by the first cover serves as a real picture to cut in half. Were it empty, the
  // cases below would prove nothing.
  const std::string whole = test.game->files.read("fbAd1.png", Directory::temporary).value_or("");
  ASSERT_FALSE(whole.empty());

  // Each replaces what stands on its placement's screens, the cover of the first among them.
  struct Case {
    const char* placement;
    const char* path;
    std::string body;
    int status;
  };
  // The first reply is complete but no picture, the second is half of a real one, and the third is
  // a whole picture refused for its status alone.
  for (const Case& cover : {Case{"p1", "/covers/page.png", "<html>no picture</html>", 200},
                            Case{"p2", "/covers/short.png", whole.substr(0, whole.size() / 2), 200},
                            Case{"p3", "/covers/gone.png", whole, 404}}) {
    test.partner.loopback().serve(cover.path, cover.body, cover.status);
    Event event = test.show(cover.placement, "Broken");
    event.coverUrl = test.partner.loopback().url(cover.path);
    test.sdk().emit(event);
  }
  test.game.run(3s);
  for (int screen = 1; screen <= 3; ++screen) {
    EXPECT_THAT(test.on(screen), ElementsAre("house")) << screen;
  }
  EXPECT_THAT(test.sdk().impressions, ElementsAre(1)) << "Only the whole cover's.";
}

TEST(BigScreens, WithoutThePlugInOrTheNetworkEveryPlacementShowsTheHousePanel) {
  Screens withoutPlugIn({.hasPlugIn = false});
  EXPECT_EQ(withoutPlugIn.sdk().initCount, 0);
  for (int screen = 1; screen <= 4; ++screen) {
    EXPECT_THAT(withoutPlugIn.on(screen), ElementsAre("house")) << screen;
  }

  Screens offline({.isOnline = false});
  // Looks before and after the scene is rebuilt, because a new venue must not start the plug-in
  // offline either.
  for (int build = 0; build < 2; ++build) {
    EXPECT_EQ(offline.sdk().initCount, 0);
    for (int screen = 1; screen <= 3; ++screen) {
      EXPECT_THAT(offline.on(screen), ElementsAre("house")) << screen;
    }
    // Offline the last screen stays bare, while without the plug-in it still has its house panel.
    EXPECT_THAT(offline.on(4), IsEmpty());
    offline.game.modules().shell.reloadScene();
    offline.game.run(3s);
  }
}

TEST(BigScreens, RefreshOnePlacementAMinuteFromTenSeatsWithOneTimerAcrossRebuilds) {
  Screens few({.seatsFilled = 9});
  // Long enough for three refreshes, had there been ten seats.
  few.game.run(3min);
  EXPECT_THAT(few.sdk().refreshes, IsEmpty());

  Screens test;
  test.sdk().emit({.phase = Event::Phase::init});
  test.showCover("p1", "Encore Night");
  for (int build = 0; build < 3; ++build) {
    test.game.modules().shell.reloadScene();
    test.game.run(2s);
  }
  EXPECT_THAT(test.on(1), ElementsAre("Encore Night")) << "Drawn again on the new venue.";
  EXPECT_THAT(test.on(4), ElementsAre("house"));
  EXPECT_EQ(test.sdk().initCount, 1);

  test.sdk().refreshes.clear();
  // One refresh a minute, in turn over three placements, gives 1, 2, 3 and 1 again. If each of the
  // three rebuilds had added a timer of its own, there would be more.
  test.game.run(4min);
  EXPECT_THAT(test.sdk().refreshes, ElementsAre(1, 2, 3, 1));

  // Taken down, the placements' screens stand empty and the refresh starts again from the first.
  test.screens().destroy();
  EXPECT_THAT(test.on(1), IsEmpty());
  EXPECT_THAT(test.on(4), ElementsAre("house"));
  test.sdk().refreshes.clear();
  test.game.run(2min);
  // The turn had last reached placement 1, so carrying on would give 2 and 3. Beginning with 1
  // shows that destroy() resets the turn but leaves the refresh running.
  EXPECT_THAT(test.sdk().refreshes, ElementsAre(1, 2));
}

TEST(BigScreens, DropACoverThatComesLateAndNeverStackTwo) {
  Screens test;
  test.showCover("p1", "Encore Night");

  // A new advert, overtaken by an error while it waits to be drawn.
  test.sdk().emit(test.show("p1", "Seat Hunt"));
  // Stops in the gap where the old cover is gone and the new one not yet drawn, as the error must
  // arrive just then.
  ASSERT_TRUE(test.game.runUntil([&] { return test.on(1).empty(); }, 2s));
  test.sdk().emit({.phase = Event::Phase::refresh, .isError = true, .placementId = "p1"});
  test.game.run(2s);
  EXPECT_THAT(test.on(1), ElementsAre("house"));

  // Two shows in a row, and a venue built again while the second waits.
  test.sdk().emit(test.show("p1", "Encore Night"));
  test.sdk().emit(test.show("p1", "Seat Hunt"));
  ASSERT_TRUE(test.game.runUntil([&] { return test.on(1).empty(); }, 2s));
  test.game.modules().shell.reloadScene();
  test.game.run(3s);
  // Only the upper bound is checked, as it is left open whether the waiting cover outlives the
  // rebuild.
  EXPECT_LE(test.on(1).size(), 1u);
  // A fresh advert is drawn as usual, so a dropped cover does not block its placement.
  test.sdk().emit(test.show("p1", "Seat Hunt"));
  test.game.run(3s);
  EXPECT_THAT(test.on(1), ElementsAre("Seat Hunt"));
}

TEST(NativeAdvertPopup, OpensFromAScreenAndHandsTheClickOverOnce) {
  Screens test;
  test.showCover("p1", "Encore Night");
  // Held on to, because the same picture is pressed a second time after the pop-up has closed.
  const auto cover = test.screens().showing(1).front().picture;

  cover->firePress();
  ASSERT_TRUE(test.game.waitFor("fbAdPopup", 1s));
  test.game.run(1s);  // It slides in.
  EXPECT_TRUE(test.game.find("adChoices"));
  // Cleared with the pop-up already open, so that only the time behind it counts.
  test.sdk().refreshes.clear();
  test.game.run(2min);
  EXPECT_THAT(test.sdk().refreshes, IsEmpty()) << "The refresh waits while it is open.";
  test.game.tap("back");
  test.game.run(1s);
  EXPECT_FALSE(test.game.modules().ads.fbAdPopup->isShowing());
  EXPECT_THAT(test.sdk().clicks, IsEmpty());
  test.game.run(1min);
  // Going back lets the refresh go on within the minute, and it was no click.
  EXPECT_EQ(test.sdk().refreshes.size(), 1u);

  cover->firePress();
  ASSERT_TRUE(test.game.waitFor("fbAdPopup", 1s));
  test.game.run(1s);  // It slides in.
  EXPECT_FALSE(test.game.modules().ads.fbAdPopup->open({})) << "One at a time.";
  test.game.tap("callToAction");
  test.game.run(1s);
  EXPECT_THAT(test.sdk().clicks, ElementsAre("1")) << "Android's plug-in knows it by its place.";

  test.screens().showing(4).front().picture->firePress();
  ASSERT_TRUE(test.game.waitFor("fbAdPopup", 1s));
  test.game.run(1s);  // It slides in.
  EXPECT_FALSE(test.game.find("adChoices"));
  // On the house panel the cover works like the button. The press opens the link itself and is not
  // reported to the plug-in, whose clicks stay at one.
  test.game.find("cover")->firePress();
  test.game.run(1s);
  EXPECT_THAT(test.game.fakes.urlOpener.opened, ElementsAre(houseLink));
  EXPECT_THAT(test.sdk().clicks, ElementsAre("1"));
}

/// Opens the pop-up of a screen and presses one of its buttons.
void pressOnPopup(GameDriver& game, const Ref<Image>& screen, const char* button) {
  // A failed ASSERT_TRUE leaves only this function, not the test that called it; it keeps the
  // button from being looked up in a pop-up that never opened.
  screen->firePress();
  ASSERT_TRUE(game.waitFor("fbAdPopup", 1s));
  game.run(1s);  // It slides in.
  game.find(button)->firePress();
  game.run(1s);
}

TEST(NativeAdvertPopup, TheHousePanelSpeaksThePlayersLanguage) {
  Screens test;
  // Switched after the game has started, so texts fixed at the start would still be in the old
  // language.
  test.game.context().phrases.setLanguage(Language::de);
  // The error puts the house panel on a screen that stood empty until now.
  test.sdk().emit({.phase = Event::Phase::load, .isError = true, .placementId = "p1"});
  test.screens().showing(1).front().picture->firePress();
  ASSERT_TRUE(test.game.waitFor("fbAdPopup", 1s));
  test.game.run(1s);
  for (const char* text : {"Anzeige", "Jetzt installieren", "Zurück"}) {
    EXPECT_TRUE(test.game.shows(text)) << text;
  }
}

TEST(NativeAdvertPopup, OnAnAmazonTelevisionTheHousePanelOpensASiblingListedThere) {
  // The link is the sixth element, at index 5. A listed game has true after it at index 6, and one
  // that is not listed has no such element.
  const auto entry = [](const std::string& key, bool isListed) {
    Json logtab = Json::array({"", "", "", "", "", "amzn://apps/android?p=com.vantoro." + key});
    if (isListed) logtab.append(true);
    return Json::object({{"logtab", logtab}});
  };
  GameDriver game({.device = "firetv",
                   .settings = Json::object(
                       {{"isAmazon", true},
                        {"fbPlacementIDs", Json::array({"p1"})},
                        {"catalogue", Json::object({{"Zimra", entry("Zimra", true)},
                                                    {"Kestova", entry("Kestova", false)},
                                                    {"Ondrela", entry("Ondrela", true)}})}})});
  startSavedGame(game, {.seatsFilled = 12});
  game.run(3s);
  auto& screens = dynamic_cast<BigScreens&>(*game.modules().ads.fbAudienceManager);
  // Pressed several times, so that a choice changing from one press to the next would show.
  // Kestova is not listed, and Ondrela is listed but never opened.
  for (int press = 0; press < 4; ++press) {
    pressOnPopup(game, screens.showing(1).front().picture, "callToAction");
  }
  // Each alone would also pass on an empty list, so the number of links is checked with it.
  EXPECT_THAT(
      game.fakes.urlOpener.opened,
      testing::AllOf(testing::SizeIs(4), testing::Each("amzn://apps/android?p=com.vantoro.Zimra")));
}

TEST(NativeAdvertPopup, StaysShutWhileTheVenueIsBusy) {
  Screens test;
  struct ShowingPoster : PubAdPopup {
    bool isShowing() const override { return true; }
  };
  // Put in after the start, so the poster has to be asked at the moment of the press.
  test.game.modules().ads.pubAdPopup = std::make_unique<ShowingPoster>();
  test.screens().showing(4).front().picture->firePress();
  test.game.run(1s);
  EXPECT_FALSE(test.game.modules().ads.fbAdPopup->isShowing());
}

}  // namespace
}  // namespace vantoro
