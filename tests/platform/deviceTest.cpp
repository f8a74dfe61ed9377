/*
 * Checks what ties the game to its device: the choice of picture set, turns, suspending, dates,
 * locale names, frame pacing, and the desktop's sharing and links. Each test builds its own
 * objects, so none depends on another. The tests of the desktop services give addDesktopServices
 * small functions in place of the clipboard and the browser, then look at the alert shown or the
 * opener's answer.
 */
#include "platform/device/device.hpp"

#include <gmock/gmock.h>

#include "platform/desktop/desktopServices.hpp"
#include "platform/desktop/framePacer.hpp"
#include "platform/device/lifecycle.hpp"
#include "support/screenDriver.hpp"

namespace vantoro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Screen, PicksThePicturesByPixelsPerUnitButNeverFullOnesOnAStick) {
  // The stick's window has the most pixels of the four and still gets the @2x set: there the
  // device decides and not the size.
  for (const auto& [device, window, suffix] : {std::tuple{"phone", Vec2(720, 1280), "@2x"},
                                               {"phone", {1080, 1920}, ""},
                                               {"firetv", {1920, 1080}, ""},
                                               {"firetv-stick", {3840, 2160}, "@2x"}}) {
    EXPECT_EQ(TestPlatform({device, window})->stage.imageSuffix(), suffix) << device;
  }
}

TEST(Screen, OnlyAResizeThatChangesTheLongerSideTurnsTheDevice) {
  ScreenDriver screen;
  std::vector<std::string> events;
  screen.scope().listen(screen->screen.resized, [&] { events.emplace_back("resized"); });
  screen.scope().listen(screen->screen.orientationChanged, [&](DeviceOrientation) {
    events.push_back(fmt::format("turned {}", screen->screen.metrics().contentSize.x));
  });
  // 720 by 1000 stays upright, so it is only a resize. The same size again and the empty window
  // say nothing. At 1100 by 1000 the width is the longer side: the turn is told before the resize,
  // with the content already 2560 wide.
  screen.resize({720, 1000});
  screen.resize({720, 1000});
  screen.resize({0, 0});
  screen.resize({1100, 1000});
  EXPECT_THAT(events, ElementsAre("resized", "turned 2560", "resized"));
}

TEST(Lifecycle, EventsAlternateAndGameTimeStandsStillInTheBackground) {
  TestPlatform test;
  Lifecycle& lifecycle = test->lifecycle;
  std::string events;
  test.scope().listen(lifecycle.suspended, [&] { events += 's'; });
  test.scope().listen(lifecycle.resumed, [&] { events += 'r'; });
  test.scope().listen(lifecycle.exiting, [&] { events += 'x'; });
  // Due after 500ms of game time. The second in the background does not count towards it, so t
  // comes after r.
  test.scope().after(500ms, [&] { events += 't'; });
  test.resume();
  test.suspend();
  test.suspend();
  test.run(1s);
  test.resume();
  test.run(1s);
  lifecycle.exit();
  // After the exit nothing more is heard, not even a suspend.
  test.suspend();
  EXPECT_EQ(events, "srtx");
  // The clock, unlike game time, goes on in the background, so both runs of a second count.
  EXPECT_EQ(test.clock.now(), test.options.start + 2s);
}

TEST(Clock, LocalDatesFollowTheZoneAndOverflowingFieldsCarry) {
  const VirtualClock clock(fromUtcDate({2024, 12, 31, 22}), 3h);
  // 22:00 and three hours is 01:00 on the next day, a Wednesday: weekday 4 counted from Sunday as
  // 1, and day 1 of the year.
  EXPECT_EQ(clock.localDate(), (DateTime{2025, 1, 1, 1, 0, 0, 4, 1}));
  // Hour 25 of 31 December carries over to 01:00 on 1 January.
  EXPECT_EQ(clock.fromLocalDate({2024, 12, 31, 25}), clock.now());
  EXPECT_EQ(clock.utcDate().format("%a %d %b"), "Tue 31 Dec");
  // The farthest time that can be held is cut to a year of four digits.
  EXPECT_EQ(utcDateOf(EpochTime::max()).year, 9999);
}

TEST(Locale, ReadsPosixNames) {
  // The encoding after the dot and the variant after the @ are dropped, and C, which names no
  // language, becomes English.
  EXPECT_EQ(Locale::fromPosixName("pt_BR.UTF-8").country, "BR");
  EXPECT_EQ(Locale::fromPosixName("de@euro").identifier, "de");
  EXPECT_EQ(Locale::fromPosixName("C.UTF-8").language, "en");
}

TEST(FramePacer, KeepsSixtyASecondOnAnyDisplayAndForgetsALongHitch) {
  for (const int hertz : {30, 60, 144}) {
    FramePacer pacer;
    int frames = 0;
    // One second passes in equal ticks. At 30 hertz a tick has to bring two frames on average, at
    // 144 many bring none.
    for (int tick = 0; tick < hertz; ++tick) frames += pacer.framesDue(Milliseconds(1s) / hertz);
    EXPECT_EQ(frames, 60) << hertz;
    EXPECT_EQ(pacer.framesDue(10s), FramePacer::mostFramesAtOnce);
    // What is left of the ten seconds is thrown away; were it kept, this tick would still be
    // catching up.
    EXPECT_EQ(pacer.framesDue(1ms), 0);
  }
}

TEST(DesktopServices, SharingKeepsEveryPictureAndTellsThePlayerTheTruth) {
  const TemporaryFolder home;
  std::string clipboard;
  ScreenDriver screen({.documents = {{"hint.jpg", "picture"}}});
  addDesktopServices(*screen, {.picturesFolder = home.path() / "Pictures",
                               .copyToClipboard = [&](const std::string& text) {
                                 clipboard = text;
                                 return true;
                               }});
  std::vector<ShareResult> results;
  // Sharing the same picture again must save a second copy under a new name, not replace the
  // first. The third file does not exist.
  for (const auto& [name, report] : {std::pair{"hint.jpg", "is in your Pictures"},
                                     {"hint.jpg", "(2).jpg"},
                                     {"absent.jpg", "could not"}}) {
    screen->services.shareSheet->share({FileRef{name}, "Who?", "link"},
                                       [&](ShareResult result) { results.push_back(result); });
    EXPECT_THAT(screen.alertText(), HasSubstr(report));
    screen.answerAlert("OK");
  }
  EXPECT_THAT(results, ElementsAre(ShareResult::sent, ShareResult::sent, ShareResult::failed));
  EXPECT_EQ(clipboard, "Who?\n\nlink");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.path() / "Pictures"), {}), 2);
}

TEST(DesktopServices, OnlyWebAndMailLinksReachTheBrowser) {
  TestPlatform test;
  addDesktopServices(*test, {.openInBrowser = [](const std::string&) { return true; }});
  UrlOpener& opener = *test->services.urlOpener;
  EXPECT_TRUE(opener.open("HTTPS://example.invalid/?a=1&b"));
  // Among these are a local file, a script, a word that a browser's command line would take for an
  // option, and addresses with a space or a line break in them.
  for (const char* url : {"", "file:///etc/passwd", "javascript:1", "--help", "https://a b",
                          "https://a\nb", "market://details"}) {
    EXPECT_FALSE(opener.open(url)) << url;
  }
}

TEST(DesktopServices, WithoutABrowserOffersNoLinks) {
  TestPlatform test;
  addDesktopServices(*test, {});
  // The opener is there even without a browser and says that it is unavailable, so callers ask it
  // and need no null check.
  UrlOpener& opener = *test->services.urlOpener;
  EXPECT_FALSE(opener.isAvailable());
  EXPECT_FALSE(opener.open("https://example.invalid/"));
}

}  // namespace
}  // namespace vantoro
