/*
 * Drives whole game starts on a simulated device, from the first steps through the splash until
 * the venue stands, and checks what the player sees and what is saved. Most tests build a
 * GameDriver, whose options fix the device, resources or launch link, advance it with step, run or
 * waitForVenue, and then read the screen or the player's state. A restart works from the saved
 * files and options as they stand at that moment, so a test changes them first. The last tests
 * cover reading grants from links, writing the layout and wiping the data.
 */
#include <gmock/gmock.h>

#include "app/gameShell.hpp"
#include "app/modules/shellEvents.hpp"
#include "app/startup/deepLink.hpp"
#include "platform/device/device.hpp"
#include "platform/files/files.hpp"
#include "player/profile.hpp"
#include "player/shell.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/state/visibleArea.hpp"
#include "shared/storage/jsonHandler.hpp"
#include "shared/widgets/spinner.hpp"
#include "support/contextDriver.hpp"
#include "support/savedGame.hpp"
#include "venue/editor/layoutWriter.hpp"

namespace vantoro {
namespace {

TEST(StartUp, ANewPlayerReachesTheVenueOnEveryDevice) {
  for (const std::string& device : Device::kinds()) {
    SCOPED_TRACE(device);
    GameDriver game({.device = device});
    game.step(7);
    EXPECT_TRUE(game.shows("49"));
    EXPECT_FALSE(game->files.exists(filledRowsFile));

    ASSERT_TRUE(waitForVenue(game));
    EXPECT_FALSE(game.find("splash"));
    EXPECT_FALSE(game.context().spinner.isActive());
    EXPECT_EQ(game.alertText(), "");
    game.restart();
    ASSERT_TRUE(waitForVenue(game));
    // The restart is a second session of the same player, so the session count rises while the
    // history keeps its single entry.
    EXPECT_EQ(game.player().progress().install.sessionCount, 2);
    EXPECT_EQ(game.player().playerHistory.size(), 1U);
  }
}

TEST(StartUp, ALongTipKeepsClearOfTheCounter) {
  GameDriver game;
  std::string tip;
  // This makes 240 characters, well beyond the 105 at which the font shrinks, so the box is
  // checked at its most crowded.
  for (int word = 0; word < 40; ++word) tip += "bravo ";
  game.modules().events.getTips = [tip] { return std::vector{tip}; };
  for (int turn = 0; turn < 2; ++turn) {
    game.turn();
    ASSERT_TRUE(game.shows(tip));
    const Bounds box = game.find(tip)->contentBounds();
    EXPECT_FALSE(box.overlaps(game.find("loadingDots")->contentBounds()));
    EXPECT_FALSE(box.overlaps(game.find("logo")->contentBounds()));
  }
}

TEST(StartUp, ATipOf105LettersOrMoreHasTheSmallerFont) {
  GameDriver game;
  const auto fontSizeFor = [&](const std::string& tip) {
    // The tip is captured by value because the stored function outlives this call, and one caller
    // passes a temporary string.
    game.modules().events.getTips = [tip] { return std::vector{tip}; };
    // Two turns show the new tip and end in the orientation they began in, so sizes from different
    // calls can be compared.
    game.turn();
    game.turn();
    const Ref<Text> shown = game.findTextContaining(tip);
    // Zero means that the tip was not found, which the check on the usual size then catches.
    return shown ? shown->fontSize() : 0;
  };
  std::string plain = "cafe";
  std::string accented = "café";
  for (int word = 0; word < 20; ++word) {
    plain += " cafe";
    accented += " café";
  }
  // Both strings have 4 + 20 * 5 = 104 letters, but each é takes two bytes in UTF-8, so the
  // accented one is 125 bytes long. Its equal font size shows that letters are counted, not bytes;
  // one more "s" makes 105 letters and brings the smaller font.
  ASSERT_EQ(plain.size(), 104U);
  const double usual = fontSizeFor(plain);
  EXPECT_GT(usual, 0);
  EXPECT_EQ(fontSizeFor(accented), usual);
  EXPECT_LT(fontSizeFor(plain + "s"), usual);
}

TEST(StartUp, AVeryOldSaveIsResetBehindANotice) {
  GameDriver game;
  loadSavedGame(game, {.seatsFilled = 12});
  JsonHandler& store = game.context().jsonHandler;
  // The old files go over a save with 12 filled seats, so the zero seats at the end show that
  // progress was dropped, not that there was none.
  store.saveData(Json::object({{"isFirstStartup", false}, {"hasLoggedIn", true}}), profileFile);
  store.saveData(Json::object({{"version", "0.1.57"}}), "prevVersion.json");
  game.crashAndRestart();
  game.run(2s);
  // After two seconds the tracer still stands at 0: the start is held until the notice is
  // answered.
  EXPECT_EQ(game.app().shell().splash().tracer(), 0);

  game.answerAlert(1);
  ASSERT_TRUE(waitForVenue(game));
  EXPECT_EQ(game.progress().scores.seatsFilled, 0);
  EXPECT_FALSE(game.login().account.hasLoggedIn);
}

TEST(StartUp, ATranslatedEditionAsksForTheLanguageOnce) {
  GameDriver game({.resources = testEdition("translated")});
  game.run(10s);
  game.turn();
  // Neither ten seconds nor a turn moves the start on while the language is still to be chosen.
  EXPECT_EQ(game.app().shell().splash().tracer(), 0);
  game.tap("flag_ge");
  // The tips are read after the tap, so they are those in force once the language is chosen; any
  // one of them on screen will do.
  const auto tips = game.modules().events.getTips();
  EXPECT_THAT(game.texts(), testing::Contains(testing::AnyOfArray(tips)));
  ASSERT_TRUE(waitForVenue(game));

  game.restart();
  EXPECT_FALSE(game.find("flag_ge"));
  EXPECT_EQ(game.context().phrases.langInUse(), Language::de);
}

TEST(StartUp, ARemoteControlChoosesTheLanguageOrAsksWhetherToLeave) {
  GameDriver game({.device = "tv", .resources = testEdition("translated")});
  game.run(1s);
  game.press("back");
  // Answering no to leaving returns to the choice of language, where one step right and the centre
  // key settle on French.
  game.answerAlert("NO");
  for (const char* key : {"right", "center"}) {
    game.run(1s);
    game.press(key);
  }
  ASSERT_TRUE(waitForVenue(game));
  EXPECT_EQ(game.context().phrases.langInUse(), Language::fr);
}

TEST(StartUp, TheMosaicFillsWithGalleryPictures) {
  GameDriver game({.resources = testEdition("fenwarra")});
  // The nine frames share one name, so that findAll can count them whichever sheet they come from.
  const Json frames = Json::arrayOf(std::views::iota(0, 9), [](int x) {
    return Json::object({{"name", "painting"}, {"x", x}, {"width", 1}, {"height", 1}});
  });
  const auto picture = game->files.read("images/flag_fr.png", Directory::resources);
  for (int sheet = 1; sheet <= 18; ++sheet) {
    const std::string name = "gallery/gallery" + std::to_string(sheet);
    game.options.resources[name + ".jpg"] = picture.value();
    game.options.resources[name + ".json"] = Json::object({{"frames", frames}}).dump();
  }
  game.restart();
  EXPECT_FALSE(game.find("painting"));
  game.step(20);
  EXPECT_EQ(game.findAll("painting").size(), 9U);
}

TEST(StartUp, LoadingPicturesComeBeforeTheSplash) {
  GameDriver game;
  // The whole theme is loaded and only one key replaced, so the rest of the edition stays as it
  // was.
  Json theme = game.context().jsonHandler.loadFile("edition/theme.json", Directory::resources);
  theme.set("loadingScreens",
            Json::array({Json::object({{"name", "images/flag_fr.png"}, {"w", 900}, {"h", 600}})}));
  game.options.resources["edition/theme.json"] = theme.dump();
  game.restart();
  game.run(1s);
  ASSERT_TRUE(game.shows("flag_fr"));
  EXPECT_EQ(game.find("flag_fr")->size(), Vec2(900, 600));
  EXPECT_FALSE(game.find("splash"));
  ASSERT_TRUE(waitForVenue(game));
  EXPECT_FALSE(game.find("loadingScreens"));
}

TEST(StartUp, TurnsAreHeldUntilTheVenueStandsAndAgainDuringARebuild) {
  for (const char* device : {"phone", "ipad"}) {
    GameDriver game({.device = device});
    loadSavedGame(game, {.seatsFilled = 12});
    int turns = 0;
    game.scope().listen(game.context().screen.orientationChanged, [&](Orientation) { ++turns; });
    // Three turns while loading are not announced one by one: the listener hears nothing until the
    // venue stands, and then a single change.
    for (int turn = 0; turn < 3; ++turn) game.turn();
    EXPECT_EQ(turns, 0);
    EXPECT_GT(game.find("splash")->contentBounds().width(), game.visibleBounds().width());
    ASSERT_TRUE(waitForVenue(game));
    EXPECT_EQ(turns, 1);

    game.modules().shell.debugReloadGame();
    game.step();
    EXPECT_TRUE(game.shows("splash"));
    // The rebuild shows its splash upright although the device was left on its side; the held turn
    // is announced once the venue stands again, which makes two.
    EXPECT_LT(game.context().screen.W, game.context().screen.H);
    ASSERT_TRUE(waitForVenue(game));
    EXPECT_EQ(turns, 2);
    EXPECT_GT(game.context().screen.W, game.context().screen.H);
  }
}

TEST(Links, GrantOnlyBoundedWholeNumbers) {
  // The expected results fit pieces read in name and value pairs after the first piece, with an
  // amount of a hundred per unit. So "x&1" is passed over and "bqf&3" gives 300, while in
  // "x&bqf&3" the name falls in the place of a value and nothing is granted. The last link holds
  // refused values: negative, zero, fractional, exponent, 101, too large for an int, and empty.
  const std::map<std::string, std::vector<int>> cases{
      {"v://x&bqf&5&bqf&2", {500, 200}},
      {"v://x&x&1&bqf&3", {300}},
      {"v://x&x&bqf&3", {}},
      {"bqf", {}},
      {"v://x&bqf", {}},
      {"v://x&bqf&-5&bqf&0&bqf&1.5&bqf&1e1&bqf&101&bqf&99999999999999&bqf&&", {}}};
  for (const auto& [url, expected] : cases) {
    std::vector<int> amounts;
    for (const CreditGrant& grant : grantsOfLink(url)) amounts.push_back(grant.amount);
    EXPECT_EQ(amounts, expected) << url;
  }
}

TEST(Links, ALaunchGrantOutlastsAnExitDuringLoading) {
  GameDriver game({.launchUrl = "vantoro://play&bqf&5"});
  // Without the link on the second start, the extra credits can only come from the grant of the
  // first: 800 to begin with and 5 * 100 from the link make 1300.
  game.options.launchUrl.reset();
  game.restart();
  ASSERT_TRUE(waitForVenue(game));
  EXPECT_EQ(game.player().consumableData.playerCredits, 1300);
}

TEST(DeveloperAids, TheLayoutIsWrittenInSectionOrder) {
  ContextDriver test;
  JsonHandler& store = test.context().jsonHandler;
  Layout blocks{{.index = 1, .rowSeats = {3}, .section = "C"},
                {.index = 2, .rowSeats = {3}, .section = "A", .category = "Art"}};
  ASSERT_TRUE(saveEditData(test.context(), test.scope(), blocks, {}, "Saved"));

  const Json layout = store.loadFile(layoutFile);
  // The blocks go in as C, A and come out as A, C with new numbers: the "Art" block had index 2
  // and now has 1. The block given no category is written with "Zimra".
  EXPECT_EQ(layout.item(1)["index"], Json(1));
  EXPECT_EQ(layout.item(1)["category"], Json("Art"));
  EXPECT_EQ(layout.item(2)["category"], Json("Zimra"));
  EXPECT_EQ(test->files.read("sceneryCharacters.json"), "[]");
  EXPECT_TRUE(test.shows("Saved"));
  EXPECT_TRUE(test.waitUntilGone("Saved", 2s));
}

TEST(DeveloperAids, TheWipeLeavesAFreshInstall) {
  ReadyGame game({.seatsFilled = 12, .credits = 100},
                 {.settings = Json::object({{"isDebug", true}})});
  EXPECT_NE(game.modules().shell.performanceGroup(), nullptr);
  game.modules().shell.removeData();
  game.restart();
  ASSERT_TRUE(waitForVenue(game));
  EXPECT_TRUE(game.player().progress().install.firstEverOpen);
  EXPECT_EQ(game.player().consumableData.playerCredits, 800);
}

}  // namespace
}  // namespace vantoro
