/*
 * Checks the services that the game's screens share: screen measures, edition data, language,
 * clock, sound, vibration, analytics, logging, configuration switches and the question state. The
 * tests build a ContextDriver from a device name, settings or resources and read the resulting
 * Context, except for the landscape start, which holds SharedServices itself to look at the screen
 * before apply. Tests that run through a table or a list build a fresh driver for each entry, so
 * no state passes from one case to the next.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "shared/device/gameClock.hpp"
#include "shared/net/analytics.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/playerSettings.hpp"
#include "shared/state/questionState.hpp"
#include "shared/state/visibleArea.hpp"
#include "shared/storage/jsonHandler.hpp"
#include "shared/util/debugLog.hpp"
#include "shared/widgets/view.hpp"
#include "support/contextDriver.hpp"
#include "support/fakeQuestionState.hpp"

namespace vantoro {
namespace {

using testing::ElementsAre;

TEST(VisibleArea, KnowsEachKindOfDevice) {
  struct Case {
    const char* device;
    bool isAmazon;
    bool isAmazonTV;
    bool isAndroidTV;
    bool isSmall;
  };
  // The name "tv" appears twice: it counts as Android TV by itself and as Amazon TV once the
  // isAmazon setting is on. The name "firetv" is Amazon TV without that setting.
  const Case cases[] = {
      {"tablet", false, false, false, false}, {"phone", false, false, false, true},
      {"iphone", false, false, false, true},  {"ipad", false, false, false, false},
      {"tv", false, false, true, false},      {"tv", true, true, false, false},
      {"firetv", false, true, false, false},
  };
  for (const Case& each : cases) {
    ContextDriver test({each.device, {}, Json::object({{"isAmazon", each.isAmazon}})});
    const Context& context = test.context();
    SCOPED_TRACE(each.device);
    EXPECT_EQ(context.screen.isAmazonTVBuild, each.isAmazonTV);
    EXPECT_EQ(context.screen.isAndroidTVBuild, each.isAndroidTV);
    EXPECT_EQ(context.screen.isSmallDevice, each.isSmall);
    EXPECT_NEAR(context.screen.popupSize, context.screen.Wp, 1e-6);
    // The switch follows the isAmazon setting and not the kind of device, so "firetv" without the
    // setting keeps it on.
    EXPECT_EQ(context.config.usingIncentivisedVungleAds, !each.isAmazon);
  }
}

TEST(VisibleArea, ALandscapeStartStaysInPortraitTermsUntilApplied) {
  TestPlatform test({.device = "phone", .window = Vec2{1280, 720}});
  SharedServices services(*test);
  VisibleArea& screen = services.visibleArea();
  EXPECT_GT(screen.W, screen.H);
  EXPECT_LT(screen.minVisY, 0);
  EXPECT_EQ(screen.focusMinVis, VisibleArea::Axis::y);
  EXPECT_GT(screen.CW, screen.CH);
  // CWp and CHp keep their portrait sense, so they match CW and CH crosswise while the content
  // lies in landscape, and directly once portrait is set below.
  EXPECT_EQ(screen.CWp, screen.CH);
  EXPECT_EQ(screen.CHp, screen.CW);
  EXPECT_NEAR(screen.popupCornerRad, screen.popupSize / 30, 1e-9);

  // Until this call minVisY is still below zero. Applying brings it to 0 and moves the difference
  // into the flip shifts.
  screen.apply();
  EXPECT_NEAR(screen.minVisY, 0, 1e-6);
  EXPECT_NEAR(screen.flipShiftX, 142.2, 0.1);
  EXPECT_NEAR(screen.flipShiftY, -142.2, 0.1);

  screen.setPortraitOrientation();
  EXPECT_EQ(screen.CW, screen.CWp);
  EXPECT_EQ(screen.CH, screen.CHp);
}

TEST(VisibleArea, AnnouncesOnlyNewOrientationsAndTellsAResizeFromATurn) {
  ContextDriver test({.device = "ipad"});
  VisibleArea& screen = test.services().visibleArea();
  std::vector<Orientation> heard;
  test.scope().listen(screen.orientationChanged, [&](Orientation to) { heard.push_back(to); });

  test.turn(DeviceOrientation::landscapeRight);
  // Lying face up says nothing about which way the screen is turned, so it must not be announced.
  test.turn(DeviceOrientation::faceUp);
  EXPECT_THAT(heard, ElementsAre(Orientation::landscapeRight));
  EXPECT_FALSE(screen.androidUI);

  // The window changes shape without a turn of the device, so the new measures are read and fitted
  // explicitly.
  test.resize({1280, 720});
  screen.readDevice();
  screen.refit();
  EXPECT_TRUE(screen.androidUI);
  // With Wp at 1600, a 1280 by 720 window is 1600 * 1280 / 720 = 2844.4 long, which is 2560 and
  // 142.2 more at each end.
  EXPECT_NEAR(screen.minXDiff, -142.2, 0.1);
  EXPECT_NEAR(screen.Wp, 1600, 1e-6);

  screen.apply();
  // Forgets what was heard so far, so the count below covers only the last resize.
  heard.clear();
  test.resize({1280, 400});
  // The second round meets the same shape again and must stay silent.
  for (int repeat = 0; repeat < 2; ++repeat) {
    screen.refit();
    screen.apply();
  }
  EXPECT_EQ(heard.size(), 1U) << "a new shape is announced once, though the device has not turned";
}

TEST(Edition, TakesTheIdsOfItsOwnShopFromTheSettings) {
  // The values inside "amazon" replace the common ones of the same name, but only when isAmazon is
  // on.
  const Json settings = Json::parseOrNull(R"({
      "bundleID": "plain", "autoFwdAddress": "common", "googleURLPrefix": "shop/",
      "AchievementIDs": ["too", "REMOVED_25_Correct"],
      "amazon": {"bundleID": "fire", "autoFwdAddress": "own"}})");
  // The address is the prefix followed by the chosen bundleID, as in "shop/" and "fire"; winphone
  // gets none at all.
  const std::tuple<const char*, bool, const char*, const char*> cases[] = {
      {"tablet", false, "shop/plain", "common"},
      {"tablet", true, "shop/fire", "own"},
      {"winphone", false, "", "common"},
  };
  for (const auto& [device, isAmazon, googleURL, address] : cases) {
    // Sets the switch on a copy, so one row's value does not reach the next.
    ContextDriver test({device, {}, Json(settings).set("isAmazon", isAmazon)});
    const Edition& unique = test.context().unique;
    EXPECT_EQ(unique.googleURL, googleURL);
    EXPECT_EQ(unique.autoFwdAddress, address);
    EXPECT_EQ(unique.achievementDetails[1].id, "");
    EXPECT_FALSE(unique.offersAchievement(2, "REMOVED_25_Correct"));
    EXPECT_TRUE(unique.offersAchievement(2, "REMOVED_25_Wrong"));
  }
}

TEST(Edition, ShipsAPictureForEachAchievementAndASoundForEachBlock) {
  ContextDriver test;
  const Context& context = test.context();
  // The loop below goes through the table's own numbers and would pass over a missing entry, so
  // the size is checked first and a mismatch ends the test.
  ASSERT_EQ(context.unique.achievementDetails.size(), context.config.totalAchievements);
  for (const int achievement : context.unique.achievementDetails.numbers()) {
    EXPECT_TRUE(context.stage.pictureSize(context.unique.achievementPicture(achievement)));
  }
  ASSERT_EQ(context.unique.categories.size(), test.shippedBlocks());
  for (const int block : context.unique.categories.numbers()) {
    // Playing the sound doubles as the check that it exists, since play reports whether it found
    // something to play.
    EXPECT_TRUE(context.sound.playCategorySound(block)) << block;
  }
}

TEST(SharedServices, OnlyATranslatedEditionFollowsTheProfileOrTheDevice) {
  ContextDriver test({.locale = "pt_BR", .resources = testEdition("translated")});
  EXPECT_EQ(test.context().phrases.langInUse(), Language::pt);

  test.context().jsonHandler.saveData(Json::object({{"lang", "DE-at"}}), "userData.json");
  // The language is chosen at the start, so the saved profile takes effect only after a restart.
  // It then wins over the pt_BR device, and "DE-at" counts as German despite its capitals and
  // region.
  test.restart();
  EXPECT_EQ(test.context().phrases("yes"), "Ja");
  EXPECT_EQ(test.context().unique.devCredits(test.context().phrases).at(0).text,
            test.context().phrases("credDesign"));

  // The same device locale as above, but without the translated edition the game stays in English.
  const ContextDriver plain({.locale = "pt_BR"});
  EXPECT_EQ(plain.context().phrases.langInUse(), Language::en);
}

TEST(GameClock, TheOffsetMovesOnlyTheOffsetClockAndOnlyOnceLoaded) {
  ContextDriver test({.start = fromUtcDate({2025, 3, 3, 20}), .utcOffset = 2h});
  GameClock& clock = test.context().clock;
  // Storing alone changes nothing; the offset counts from loadOffset on.
  clock.storeOffset(3h);
  EXPECT_FALSE(clock.isTuesday());
  clock.loadOffset();
  EXPECT_TRUE(clock.isTuesday());
  // 20:00 with the 2h from UTC and the 3h offset makes 25 hours, so the offset clock reads 1:00 on
  // the next day, a Tuesday.
  EXPECT_EQ(clock.offsetDate().hour, 1);
  EXPECT_EQ(clock.realNow(), test.options.start);
  EXPECT_EQ(clock.utcSecond(), test.options.start - 2h);
}

TEST(Sound, PlaysOnlyWhileOnAndOnlyWhatTheEditionHas) {
  ContextDriver test;
  Context& context = test.context();
  // Sound is on here, so the refusal comes from the edition having no such sound.
  EXPECT_FALSE(context.sound.play(Sfx::boo));
  // A finger that is only moving makes no sound. The one entry expected in test.sounds comes from
  // the ended phase that follows.
  buttonPress(context, TouchPhase::moved);
  buttonPress(context, TouchPhase::ended, PressSound::tab);
  test.services().playerSettings().canPlayAudio = false;
  EXPECT_FALSE(context.sound.play(Sfx::correct));
  EXPECT_THAT(test.sounds, ElementsAre("audio/SFX_Menu_Select_01.ogg"));

  // This edition brings a quizName and a whistle file of its own, and the notification sound
  // resolves to that file.
  const ContextDriver sports({.resources = {{"edition/edition.json", R"({"quizName": "Harnvale"})"},
                                            {"audio/SFX_Whistle_02.ogg", "x"}}});
  EXPECT_EQ(sports.context().sound.fileName(Sfx::notification), "audio/SFX_Whistle_02.ogg");
  EXPECT_EQ(sports.context().sound.variants(Sfx::cheers).size(), 8U);
}

TEST(Vibrate, NeedsTheSettingAndAnAndroidVibrator) {
  for (const std::string device : {"phone", "iphone"}) {
    ContextDriver test({.device = device});
    const Vibrate& vibrate = test.context().vibrate;
    // Called while the setting is still off, so it must leave no pattern behind. Only the two
    // calls after the switch are expected.
    vibrate.wrongAnswer();
    test.services().playerSettings().canVibrate = true;
    vibrate.collectCan();
    vibrate.correctAnswer();
    std::vector<int> lengths;
    for (const auto& pattern : test.fakes.vibrator.patterns) {
      // Reduces each pattern to the sum of its entries, so the test fixes the total and leaves the
      // single steps open.
      lengths.push_back(std::reduce(pattern.begin(), pattern.end()));
    }
    EXPECT_EQ(lengths, (device == "phone" ? std::vector{925, 1750} : std::vector<int>()));
  }
}

TEST(SharedServices, ReportsEventsFromDevicesAndLogsInDebugBuilds) {
  for (const bool isSimulator : {false, true}) {
    ContextDriver test({.device = isSimulator ? "simulator" : "tablet",
                        .settings = Json::object({{"isVideoBuild", isSimulator}})});
    test.context().analytics.start();
    test.context().analytics.logEvent("Opened");
    test.context().dprnt("seat", 12);
    // Analytics and logging swap places between the two runs: the tablet reports the event and
    // logs nothing, and the simulator with isVideoBuild does the reverse.
    EXPECT_EQ(test.fakes.analytics.count("Opened"), isSimulator ? 0 : 1);
    // The parentheses choose the vector constructor that takes a count and a value, giving no line
    // or one. Each logged argument is preceded by a comma and a space.
    EXPECT_EQ(test.logLines, std::vector<std::string>(isSimulator ? 1 : 0, ", seat, 12"));
  }
}

TEST(GameConfig, TiesTheSwitchesTogether) {
  struct Case {
    const char* device;
    Json settings;
    bool isDebug;
    bool offersVideos;
    bool isNorvelt;
    bool hasFriendPanels;
  };
  // Some settings overrule others. In the second row isAmazon turns the videos off although they
  // are asked for, in the fourth the simulator ignores isNorvelt, and in the last the friend
  // panels stay off because the Facebook SDK may not be used.
  const Case cases[] = {
      {"tablet", Json::object({{"isVideoBuild", true}}), true, true, false, false},
      {"tablet", Json::object({{"isAmazon", true}, {"usingIncentivisedVungleAds", true}}), false,
       false, false, false},
      {"tablet", Json::object({{"isNorvelt", true}, {"isUsingFriendLockPanels", true}}), false,
       true, true, true},
      {"simulator", Json::object({{"isNorvelt", true}}), false, true, false, false},
      {"tablet", Json::object({{"canUseFacebookSDK", false}, {"isUsingFriendLockPanels", true}}),
       false, true, false, false},
  };
  for (const Case& each : cases) {
    // Several rows share a device name, so the settings are what identifies a failing row.
    SCOPED_TRACE(each.settings.dump());
    ContextDriver test({.device = each.device, .settings = each.settings});
    const Context& context = test.context();
    EXPECT_EQ(context.config.isDebug, each.isDebug);
    EXPECT_EQ(context.config.usingIncentivisedVungleAds, each.offersVideos);
    EXPECT_EQ(context.config.isNorvelt, each.isNorvelt);
    EXPECT_EQ(context.config.isUsingFriendLockPanels, each.hasFriendPanels);
  }
}

TEST(SharedServices, TheQuestionStateFollowsTheFlowOnceAttached) {
  ContextDriver test;
  const QuestionState& question = test.context().question;
  std::vector<int> opened;
  // Listens on the shared state before a flow is attached, so openings must be passed on from
  // whichever flow is followed later.
  test.scope().listen(question.opened, [&](int seat) { opened.push_back(seat); });
  EXPECT_FALSE(question.currentQuestion());

  FakeQuestionState flow;
  flow.seat = 2;
  flow.isCountingDown = true;
  flow.rightSeatName = "A-1";
  test.services().followQuestions(&flow);
  EXPECT_EQ(question.currentQuestion(), 2);
  EXPECT_EQ(question.correctlyAnsweredSeatName(), "A-1");
  flow.opened.emit(2);

  // The flow is declared after the driver and is destroyed before it, so it is detached while it
  // still exists.
  test.services().followQuestions(nullptr);
  flow.opened.emit(3);
  // The flow itself is still counting down; the answer is false because the shared state no longer
  // asks it.
  EXPECT_FALSE(question.startedQuestionTimer());
  // Seat 3 was emitted after the detaching and must not arrive.
  EXPECT_THAT(opened, ElementsAre(2));
}

}  // namespace
}  // namespace vantoro
