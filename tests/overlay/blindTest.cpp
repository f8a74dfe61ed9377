/*
 * Works the menu's blind by touch on a driven screen and checks where it comes to rest, which page
 * is open and when the host may speak. The fixture's pages draw nothing and write each call into
 * one shared list of notes, which a test takes and empties to see what a single action caused.
 * Whatever else wants the screen is imitated by flags on the rig or by claims on the showing gate,
 * held by a Scope until it is cleared. Movement takes time, so a test settles before it looks at
 * where the blind rests.
 */
#include <gmock/gmock.h>

#include "shared/effects/fizzParticles.hpp"
#include "shared/state/showingGate.hpp"
#include "support/overlayRig.hpp"
#include "support/ownedState.hpp"

namespace vantoro {
namespace {

using testing::ElementsAre;

// A tab page that only records what the menu asks of it, in order. It registers itself when
// constructed and keeps references to the menu and the notes, so both must outlive it.
class NotingPage : public TabScreen {
public:
  NotingPage(MenuOverlay& menu, TabKind kind, std::string name, std::vector<std::string>& notes)
      : menu_(menu), name_(std::move(name)), notes_(notes) {
    menu.registerPage(kind, this);
  }

  void createScene(const PageArea& pageArea) override {
    area = pageArea;
    notes_.push_back("open " + name_);
    // From opening a page until this call the menu refuses other tabs. A slow page leaves the call
    // to the test, which can then look at the time between.
    if (!isSlow) menu_.reenableTabPress();
  }
  void exitScene() override { notes_.push_back("close " + name_); }
  void blindDown(bool isDown) override { notes_.push_back(name_ + (isDown ? " down" : " up")); }

  bool isSlow = false;
  PageArea area;

private:
  MenuOverlay& menu_;
  std::string name_;
  std::vector<std::string>& notes_;
};

// The order of the members matters: the rig needs the screen, and the pages need the menu and the
// notes. The constructor's body runs after all of them, so the pages are registered before the
// overlay is built.
struct BlindTest : testing::Test {
  explicit BlindTest(TestOptions options = {}) : screen(std::move(options)) {
    rig.build();
    screen.run(1100ms);
  }

  void settle() { screen.run(2s); }
  std::vector<std::string> takeNotes() { return std::exchange(notes, {}); }
  void pullDown() {
    screen.drag({800, 200}, {800, 2200}, 1s);
    settle();
  }

  ScreenDriver screen;
  OverlayRig rig{screen};
  MenuOverlay& menu = rig.menu;
  std::vector<std::string> notes;
  NotingPage home{menu, TabKind::news, "home", notes};
  NotingPage scores{menu, TabKind::scores, "scores", notes};
  NotingPage settings{menu, TabKind::settings, "settings", notes};
};

TEST_F(BlindTest, TapsAndDragsMoveItAndTabsChangeThePage) {
  screen.tap("bar");
  settle();
  EXPECT_TRUE(menu.getIsBlindLowered());
  screen.tap("tab6");
  screen.tap("tab2");  // Has no page, which must not leave the tabs dead.
  screen.tap("tab3");
  EXPECT_THAT(takeNotes(), ElementsAre("open home", "close home", "open settings", "close settings",
                                       "open scores"));
  screen.tap("menuHeader");
  settle();
  EXPECT_TRUE(menu.getIsBlindRaised());

  // Older notes are dropped, so the count of one covers this pull alone: the page is told once,
  // however many moves the drag has.
  takeNotes();
  pullDown();
  EXPECT_TRUE(menu.getIsBlindLowered());
  EXPECT_THAT(takeNotes(), testing::Contains("scores down").Times(1));
}

// The bar's picture ends in a clear strip below its swags, where a seat shows through and is what
// the player means to tap; the pull hangs down into it.
TEST_F(BlindTest, TheClearFootUnderTheSwagsIsNoPartOfTheBar) {
  std::vector<TouchPhase> behind;
  // A huge rectangle behind everything catches the touches that the bar lets through.
  const auto floor = rig.context.stage.root().add<Rect>({.size = {1e5, 1e5}});
  floor->toBack();
  floor->onTouch([&](const TouchEvent& event) {
    behind.push_back(event.phase);
    return true;
  });
  const Bounds bar = screen.find("bar")->contentBounds();
  // Takes fractions of the bar's width and height, the height measured up from its foot, as y
  // grows downwards.
  const auto at = [&](double across, double up) {
    return Vec2{bar.xMin + across * bar.width(), bar.yMax - up * bar.height()};
  };
  screen.tap(at(0.2, 0.05));
  settle();
  EXPECT_TRUE(menu.getIsBlindRaised());
  EXPECT_THAT(behind, ElementsAre(TouchPhase::began, TouchPhase::ended));
  // Near the middle the pull hangs into the clear strip, so this tap does work the blind.
  screen.tap(at(0.49, 0.09));
  settle();
  EXPECT_TRUE(menu.getIsBlindLowered());
}

TEST_F(BlindTest, TabsWaitForThePageThatIsBeingBuilt) {
  scores.isSlow = true;
  menu.autoTabPress(3, true);
  screen.run(400ms);
  EXPECT_TRUE(menu.getIsBlindRaised());
  settle();
  EXPECT_TRUE(menu.getIsBlindLowered());

  // The scores page has not yet reported that it is built, so this tap is refused; once the test
  // reports it instead, the same tap works.
  screen.tap("tab6");
  EXPECT_EQ(menu.getCurrentTab().kind, TabKind::scores);
  menu.reenableTabPress();
  screen.tap("tab6");
  EXPECT_EQ(menu.getCurrentTab().kind, TabKind::settings);
}

TEST_F(BlindTest, StaysUpWhileSomethingElseHasTheScreen) {
  // Each hindrance lasts only for the tap and is gone before the blind settles, so a blind that
  // stays up has refused the tap and not merely put it off.
  for (bool* flag : {&rig.tutorial.isFirstStartup, &rig.host.isHostSpeaking}) {
    *flag = true;
    screen.tap("bar");
    *flag = false;
    settle();
    EXPECT_TRUE(menu.getIsBlindRaised());
  }
  for (const Cover cover : {Cover::unlockPopup, Cover::share, Cover::wheel}) {
    Scope claim(rig.context.scheduler);
    rig.context.showing.claim(claim, cover);
    screen.tap("bar");
    claim.clear();
    settle();
    EXPECT_TRUE(menu.getIsBlindRaised()) << static_cast<int>(cover);
  }
  menu.lock(true);
  Scope questionShowing(rig.context.scheduler);
  rig.context.showing.claimQuestion(questionShowing, 1);
  screen.tap("bar");
  pullDown();
  EXPECT_TRUE(menu.getIsBlindRaised());
}

TEST_F(BlindTest, GivesWayToTheHostAndLetsHimSpeakOnlyWhenRaisedAndFree) {
  screen.touchDown({800, 200});
  // The counter starts again with the finger already down: a held blind must not let the host
  // speak, even while it stands still.
  rig.host.releases = 0;
  screen.run(200ms);
  screen.touchMove({800, 2000});
  screen.run(200ms);
  EXPECT_EQ(rig.host.releases, 0);

  // When the host speaks, the blind leaves the finger and rises. The same finger moving on
  // afterwards does not take hold of it again.
  rig.host.isHostSpeaking = true;
  screen.touchMove({800, 2010});
  settle();
  EXPECT_TRUE(menu.getIsBlindRaised());
  rig.host.isHostSpeaking = false;
  screen.touchMove({800, 2100});
  settle();
  EXPECT_TRUE(menu.getIsBlindRaised());
  EXPECT_GT(rig.host.releases, 0);
}

TEST_F(BlindTest, AQuestionThatOpensUnderAFingerDoesNotLeaveItHeld) {
  screen.touchDown({800, 200});
  Scope questionShowing(rig.context.scheduler);
  rig.context.showing.claimQuestion(questionShowing, 1);
  menu.lock(true);
  // The finger lifts when the menu is already locked, yet the hold has to end: a blind still held
  // would not release the host on the next step.
  screen.touchUp({800, 200});
  rig.host.releases = 0;
  screen.step();
  EXPECT_EQ(rig.host.releases, 1);
}

// The blind tutorial waits for a real drag: the touch that starts one counts, but only the
// finger's twentieth move completes it, on every further move while the tutorial still waits.
TEST_F(BlindTest, TheTutorialsDragIsCompletedByMovesNotByTouches) {
  int calls = 0;
  menu.waitForBlindDown.set([&] { ++calls; });
  screen.touchDown({800, 200});
  for (int move = 1; move <= 20; ++move) {
    screen.touchMove({800, 200 + 5.0 * move});
    EXPECT_EQ(calls, move == 20 ? 1 : 0) << "move " << move;
  }
  screen.touchUp({800, 300});
  EXPECT_EQ(calls, 2);  // The release tells it too.
  settle();
  // The count of moves carries over from the first touch, so the new touch tells nothing but its
  // very first move does.
  screen.touchDown({800, 200});
  EXPECT_EQ(calls, 2);
  screen.touchMove({800, 210});
  EXPECT_EQ(calls, 3);
  screen.touchUp({800, 210});
  // The callback refers to a local variable, so it is removed before that variable goes, while the
  // menu lives on in the fixture.
  menu.waitForBlindDown.clear();
}

// TEST_F constructs its fixture without arguments, so a setting that must hold from the start
// needs a fixture of its own.
struct BlindWithoutSocialNetwork : BlindTest {
  BlindWithoutSocialNetwork()
      : BlindTest({.settings = Json::object({{"canUseFacebookSDK", false}})}) {}
};

TEST_F(BlindWithoutSocialNetwork, ADefaultTabInAGapOpensTheNextTab) {
  // Without the network, 3 is a gap even though a scores page is registered, and the next tab with
  // a place is settings.
  daysOf(rig.player).defaultTab = 3;
  rig.build();
  takeNotes();
  menu.reloadDefault();
  EXPECT_THAT(takeNotes(), ElementsAre("open settings"));
  EXPECT_FALSE(settings.area.showSpinner);
  EXPECT_TRUE(menu.getIsBlindRaised());
}

TEST_F(BlindTest, ARebuildLeavesNothingBehindAndKeepsTheTab) {
  menu.autoSettings();
  settle();
  takeNotes();
  menu.remove();
  EXPECT_FALSE(screen.shows("blind"));
  EXPECT_EQ(rig.context.particleBudget.live, 0);
  // Calls that arrive after the removal must do nothing. Had autoScores taken effect, the scores
  // page would appear in the notes below and the rebuild would not come back to settings.
  menu.toggleMenuGame();
  menu.autoScores();
  rig.bar.addAchievementToTicker("lost");
  settle();

  rig.build();
  screen.run(1100ms);
  EXPECT_THAT(takeNotes(), ElementsAre("close settings", "open settings"));
}

TEST_F(BlindTest, OnlyAListedEditionIsOpened) {
  menu.passOpenGame("../Nowhere");
  menu.passOpenGame("Talbrisk");
  EXPECT_THAT(rig.host.calls, ElementsAre("Talbrisk"));
}

TEST(BlindOnEveryScreen, KeepsItsBarAtTheTopAndItsTabsInView) {
  for (const char* device : {"tablet", "phone", "ipad"}) {
    ScreenDriver screen({.device = device});
    OverlayRig rig(screen);
    rig.build();
    // Each device is checked as it starts, after one turn and after two. The later passes also
    // require the blind to be up again after the settings were opened in the pass before.
    for (int turns = 0; turns < 3; ++turns, screen.turn()) {
      SCOPED_TRACE(fmt::format("{} after {} turns", device, turns));
      const Bounds view = screen.visibleBounds();
      ASSERT_TRUE(rig.menu.getIsBlindRaised());
      EXPECT_NEAR(screen.find("bar")->contentBounds().xMin, view.xMin, 0.01);
      EXPECT_NEAR(rig.menu.getTotalPowerBarBGY(), view.yMin + 15, 6);

      rig.menu.autoSettings();
      screen.run(2s);
      for (const MenuTab& tab : rig.menu.menuTabs().tabs) {
        const Bounds button = rig.menu.getTabButton(tab.number)->contentBounds();
        // The union equals the view only if the button lies wholly inside it.
        EXPECT_EQ(view.unitedWith(button), view) << "tab " << tab.number;
      }
    }
  }
}

}  // namespace
}  // namespace vantoro
