/*
 * Runs the support desk against a fake SDK inside a simulated game and checks what reaches that
 * SDK. Most tests build their own desk on a ReadyGame, call init, let game time pass with run, and
 * then read what the fake recorded. Time matters: 1.5 seconds after init the desk still holds
 * things back, and by 3.5 seconds it passes them on. The last test builds no desk and watches the
 * one that the running game starts itself.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "ads/ads.hpp"
#include "ads/support/supportDeskGlue.hpp"
#include "app/modules/modules.hpp"
#include "platform/json/json.hpp"
#include "player/player.hpp"
#include "progression/progression.hpp"
#include "shared/catalogue/edition.hpp"
#include "support/ownedState.hpp"
#include "support/savedGame.hpp"

namespace vantoro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Json deskSettings() {
  return Json::object({{"helpshiftKey", "0123456789abcdef0123456789abcdef"},
                       {"helpshiftID", "ondrela_platform_1"},
                       {"helpshiftDomain", "support.vantoro.example"}});
}

TestOptions withDesk(std::string device = "tablet", Json settings = deskSettings()) {
  // The fake SDK is made available in prepare, so a test that replaces this hook has to set the
  // flag again.
  return {.device = std::move(device),
          .settings = std::move(settings),
          .prepare = [](FakeServices& fakes) { fakes.supportDesk.available = true; }};
}

FakeSupportDesk& sdkOf(GameDriver& game) {
  return game.fakes.supportDesk;
}

TEST(SupportDesk, KeepsWhatComesBeforeItIsReadyAndHandsItOnNewestBreadcrumbFirst) {
  ReadyGame game({}, withDesk());
  FakeSupportDesk& sdk = sdkOf(game);
  HelpshiftManagerOrig desk(game.context(), game.player());
  // Two users are set before the desk is ready, and only the later one may reach the SDK.
  desk.setUser("41");
  desk.setUser("42");
  for (const char* text : {"one", "two", "three"}) desk.breadcrumb(text);
  desk.registerToken("push-token");

  desk.init();
  // The SDK already has its keys at this point, but the desk does not count as ready yet. The
  // showFAQs call that follows is dropped, not queued, which is why only one FAQ request is
  // expected at the end.
  game.run(1500ms);
  desk.showFAQs();
  EXPECT_TRUE(sdk.keys.has_value());
  EXPECT_THAT(sdk.faqs, IsEmpty());
  EXPECT_THAT(sdk.users, IsEmpty());

  game.run(2s);
  desk.showFAQs();
  desk.showConversation();
  EXPECT_EQ(sdk.keys->domain, "support.vantoro.example");
  EXPECT_THAT(sdk.users, ElementsAre("42"));
  // Only the backlog is handed over in reverse. A breadcrumb left afterwards is appended, so the
  // whole record ends up as three, two, one, four.
  EXPECT_THAT(sdk.breadcrumbs, ElementsAre("three", "two", "one"));
  EXPECT_THAT(sdk.tokens, ElementsAre("push-token"));
  EXPECT_EQ(sdk.faqs.size(), 1U);
  EXPECT_EQ(sdk.conversations.size(), 1U);

  // Ready, it passes each call straight on.
  desk.breadcrumb("four");
  EXPECT_EQ(sdk.breadcrumbs.back(), "four");
}

TEST(SupportDesk, WithoutTheSdkOrItsKeysNeverStartsAndKeepsOnlyTheLast100Breadcrumbs) {
  struct Case {
    const char* name;
    TestOptions options;
  };
  Json noDomain = deskSettings();
  noDomain.set("helpshiftDomain", "");
  Json switchedOff = deskSettings();
  switchedOff.set("canUseHelpshift", false);
  Case cases[] = {
      {"a desktop", {.settings = deskSettings()}},
      {"no domain", withDesk("tablet", noDomain)},
      {"switched off", withDesk("tablet", switchedOff)},
      {"the simulator", withDesk("simulator")},
  };
  // The loop variable is not const because the options are moved out of each case, so a case can
  // be used only once.
  for (Case& each : cases) {
    SCOPED_TRACE(each.name);
    ReadyGame game({}, std::move(each.options));
    HelpshiftManagerOrig desk(game.context(), game.player());
    desk.init();
    for (int crumb = 1; crumb <= 250; ++crumb) desk.breadcrumb(std::to_string(crumb));
    // Far longer than the desk needs to get ready in the other tests, so a late start would show
    // here.
    game.run(15s);
    desk.showFAQs();
    EXPECT_FALSE(desk.isReady());
    // Missing keys show that init stopped before it reached the SDK, not merely that the desk was
    // slow.
    EXPECT_FALSE(sdkOf(game).keys.has_value());
    EXPECT_THAT(sdkOf(game).faqs, IsEmpty());
  }

  // What waits for the desk stays bounded: it hands on only the newest 100.
  ReadyGame game({}, withDesk());
  HelpshiftManagerOrig desk(game.context(), game.player());
  // All 250 are left before init, so every one has to pass through the bounded backlog. Keeping
  // the newest 100 leaves 250 down to 151, since 250 - 100 + 1 = 151, and the newest comes first.
  for (int crumb = 1; crumb <= 250; ++crumb) desk.breadcrumb(std::to_string(crumb));
  desk.init();
  game.run(4s);
  ASSERT_EQ(sdkOf(game).breadcrumbs.size(), keptBreadcrumbs);
  EXPECT_EQ(sdkOf(game).breadcrumbs.front(), "250");
  EXPECT_EQ(sdkOf(game).breadcrumbs.back(), "151");
}

TEST(SupportDesk, TellsTheDeskWhoThePlayerIsUnderTheKeysOfEachSystem) {
  struct Case {
    const char* device;
    bool isAmazon;
    bool hasPaid;
    SupportMetaData expected;
  };
  const Case cases[] = {
      {"tablet",
       false,
       false,
       {"HSCUSTOMMEDATAKEY", "HSTAGSKEY", true, "NonPaid", {"Platform", "Android"}}},
      {"phone",
       true,
       true,
       {"HSCUSTOMMEDATAKEY", "HSTAGSKEY", true, "Paid", {"Platform", "Amazon"}}},
      {"iphone",
       false,
       true,
       {"HSCustomMetaDataKey", "HSTagsKey", false, "Paid", {"Platform", "iOS"}}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.device);
    Json settings = deskSettings();
    settings.set("isAmazon", each.isAmazon);
    ReadyGame game({}, withDesk(each.device, settings));
    energyOf(game.player()).purchaseMade = each.hasPaid;
    // Made through the factory, because the device decides which key names and platform tag are
    // expected: the iphone case differs from the two others in both.
    std::unique_ptr<SupportDesk> desk = makeSupportDesk(game.context(), game.player());
    desk->init();
    game.run(4s);
    desk->showFAQs();
    // Stops the case here if nothing was sent, since the next line takes the first element.
    ASSERT_EQ(sdkOf(game).faqs.size(), 1U);
    const SupportMetaData& sent = sdkOf(game).faqs[0];
    EXPECT_EQ(sent.metaDataKey, each.expected.metaDataKey);
    EXPECT_EQ(sent.tagsKey, each.expected.tagsKey);
    EXPECT_EQ(sent.hasTagsInside, each.expected.hasTagsInside);
    EXPECT_EQ(sent.userType, each.expected.userType);
    EXPECT_EQ(sent.tags, each.expected.tags);
  }
}

TEST(SupportDesk, ItsRatingAlertOpensTheStorePageAndCountsThePlayerAsAsked) {
  ReadyGame game({}, withDesk());
  HelpshiftManagerOrig desk(game.context(), game.player());
  // Asked before init, the alert must leave no link behind, neither now nor once the desk is
  // ready: the later size check allows just one.
  desk.showRateAlert();
  EXPECT_THAT(sdkOf(game).rateLinks, IsEmpty()) << "not ready";
  desk.init();
  game.run(4s);
  desk.showRateAlert();
  ASSERT_EQ(sdkOf(game).rateLinks.size(), 1U);
  EXPECT_EQ(sdkOf(game).rateLinks[0], "market://details?id=" + game.context().unique.bundleID);
  const RatingPrompt& rating = game.player().progress().rating;
  EXPECT_TRUE(rating.refusedRateMe);
  EXPECT_EQ(rating.nextRateMe, 1000);
}

TEST(SupportDesk, PassesOnlyAWholeUnreadCountAtEachPoll) {
  struct Case {
    const char* device;
    std::optional<double> unread;
    const char* phase;
    std::vector<int> heard;
  };
  // On the tablet a count is heard in the notification phase and ignored in another one. The rest
  // are values that are no whole count: a fraction, a negative number, NaN, 1e12, which is too
  // large for a 32-bit int, and no value.
  const Case cases[] = {
      {"tablet", 2, "notification", {2}}, {"iphone", 3, "", {3}},
      {"tablet", 2, "other", {}},         {"tablet", 2.5, "notification", {}},
      {"tablet", -1, "notification", {}}, {"iphone", NAN, "", {}},
      {"iphone", 1e12, "", {}},           {"tablet", std::nullopt, "notification", {}},
  };
  for (const Case& each : cases) {
    // The -99 only labels the case without a count in the trace; it is not fed to the desk.
    SCOPED_TRACE(testing::Message() << each.device << " " << each.unread.value_or(-99));
    ReadyGame game({}, withDesk(each.device));
    FakeSupportDesk& sdk = sdkOf(game);
    sdk.countPhase = each.phase;
    std::unique_ptr<SupportDesk> desk = makeSupportDesk(game.context(), game.player());
    std::vector<int> heard;
    // Listening starts before init, so no count can slip by unheard.
    game.scope().listen(desk->unreadCount, [&](int count) { heard.push_back(count); });
    desk->init();
    sdk.unread = each.unread;
    // Nothing is heard in the first 9 seconds, and the count has arrived by 13, so the first poll
    // that reports falls between the two. Changing the poll interval means changing both waits.
    game.run(9s);
    EXPECT_THAT(heard, IsEmpty());
    game.run(4s);
    EXPECT_EQ(heard, each.heard);
  }
}

TEST(SupportDesk, TheHelpButtonShowsTheUnreadRepliesOfTheRunningGame) {
  TestOptions options = withDesk();
  options.prepare = [](FakeServices& fakes) {
    fakes.supportDesk.available = true;
    fakes.supportDesk.unread = 2;
  };
  ReadyGame game({.seatsFilled = 12}, std::move(options));
  // The game starts its desk in its own time, so the test waits for the keys to arrive instead of
  // calling init.
  ASSERT_TRUE(game.runUntil([&] { return game.fakes.supportDesk.keys.has_value(); }, 1min));
  ASSERT_TRUE(game.waitFor("helpBadge", 20s));
  game.tap("help");
  game.run(500ms);
  EXPECT_EQ(game.fakes.supportDesk.faqs.size(), 1U);
}

}  // namespace
}  // namespace vantoro
