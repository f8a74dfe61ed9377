// The whole game by keys alone.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "ads/ads.hpp"
#include "app/modules/modules.hpp"
#include "overlay/cursor/venueFocus.hpp"
#include "overlay/overlay.hpp"
#include "platform/core/random.hpp"
#include "progression/progression.hpp"
#include "screens/screens.hpp"
#include "shared/catalogue/catList.hpp"
#include "shared/device/gameClock.hpp"
#include "shared/state/gameGroups.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/state/tutorialState.hpp"
#include "shared/widgets/view.hpp"
#include "support/contextDriver.hpp"
#include "support/questionDriver.hpp"
#include "support/remoteDriver.hpp"
#include "support/savedGame.hpp"
#include "support/venueDriver.hpp"
#include "venue/venue.hpp"

namespace vantoro {
namespace {

struct Television : ReadyGame {
  // The base is built before this body runs, so the device has to be set inside its argument: the
  // comma expression changes the options first and then passes them on.
  explicit Television(const SavedGame& save = {.seatsFilled = 12}, TestOptions setUp = {})
      : ReadyGame(save, (setUp.device = "tv", setUp)) {
    run(1s);
  }

  Overlay& overlay() const { return *modules().overlay; }
  MouseCursor& cursor() const { return overlay().mouseCursor; }
  Progression& progression() const { return *modules().progression; }
  // The venue's scale; above VenueFocus::closeUpScale the cursor goes by seats, below it by
  // blocks.
  double zoom() const { return context().gameGroups.getGameGroup()->xScale; }

  /// Puts the cursor on a seat and presses it.
  void chooseSeat(int number) {
    // The cursor is placed by block, row and column, so the number is first looked up in the
    // seating.
    const SeatRecord& seat = player().seating.seat(number);
    cursor().forceSeatPosition(seat.blockNumber, seat.row, seat.col);
    run(1500ms);
    pressKeys(*this, {"enter"});
  }
  /// The arrows are the venue's again.
  testing::AssertionResult steersVenue() {
    // Leaves time for a popup to close. The cursor is then put on a known seat from which a step
    // to the left has somewhere to go, so an unchanged seat means that the arrows do not reach the
    // venue. The cursor must be visible too.
    run(2s);
    cursor().forceFirstSeat();
    const auto before = cursor().getCurrentSeat();
    pressKeys(*this, {"left"});
    if (cursor().getCurrentSeat() != before && cursor().getCursor()->isShown()) {
      return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "The cursor is stuck; the screen shows " << describe();
  }
};

TEST(Television, ANewPlayerFillsASeatWithAKeyboardOrAGamePad) {
  for (const char* select : {"enter", "buttonA"}) {
    GameDriver game({.device = "tv"});
    // One key held down carries the host through his pages. It is released when he has gone or
    // when his yes button stands, so that the hold does not answer for the player.
    const auto hearTheHostOut = [&] {
      ASSERT_TRUE(game.runUntil([&] { return game.context().showing.hasInfoPopupOpen(); }));
      game.keyDown(select);
      EXPECT_TRUE(game.runUntil(
          [&] { return !game.context().showing.hasInfoPopupOpen() || game.find("yes"); }));
      game.keyUp(select);
      game.run(1s);
    };
    hearTheHostOut();
    // Right and left again shows that both buttons can be reached, and the select key then accepts
    // the tutorials.
    pressKeys(game, {"right"});
    EXPECT_TRUE(pointsAt(game, "no"));
    pressKeys(game, {"left", select});
    game.run(1s);
    hearTheHostOut();
    ASSERT_FALSE(game.context().tutorial.isFirstStartup);
    EXPECT_TRUE(game.player().settings().isUsingTutorials);

    pressKeys(game, {"up", "right", "right", "right", select});
    hearTheHostOut();
    // One step up and three to the right must end on row 2, column 4 of block 1.
    const int seat = game.player().seating.find(1, 2, 4)->number;
    ASSERT_TRUE(waitForCountdown(game));
    // The gate gives the number of the open seat, so this also tells whether the right one was
    // opened.
    EXPECT_EQ(game.context().showing.hasQuestionPopUpOpen(), seat);
    steerToAnswer(game, rightAnswer(game));
    game.press(select);
    ASSERT_TRUE(game.runUntil([&] { return game.progress().scores.seatsFilled == 1; }));
    game.run(8s);
    // The cursor must come back to the seat just filled and not to its starting place.
    EXPECT_EQ(game.modules().overlay->mouseCursor.getCurrentSeat(), seat);
  }
}

TEST(Television, QuickPressesAreNeverLost) {
  Television game({.seatsFilled = 5});
  game.cursor().forceFirstSeat();
  game.run(1s);
  // The five presses follow one another with no run between them. Two downs and two rights take
  // effect, and the third down meets the edge without holding up the rights behind it.
  for (const char* key : {"down", "down", "down", "right", "right"}) game.press(key);
  game.run(1s);
  // The seat marked 1, in the corner: the last row has stopped the third down.
  const SeatRecord& seat = game.player().seating.seat(*game.cursor().getCurrentSeat());
  EXPECT_EQ(seat.sectionNumber, 1);
}

TEST(Television, TheZoomOutHintLeavesTheBlockUnderTheCursorInSight) {
  Television game;
  // Its name and unlock count lie below the top row.
  game.cursor().forceSeatPosition(5, 1, 4);
  game.run(2s);
  ASSERT_GT(game.zoom(), VenueFocus::closeUpScale);
  const auto hint = game.find("Zoom Out");
  ASSERT_TRUE(hint && hint->isShown());
  const auto labels = game.findAll("unlockLabel");
  // Without a label the loop below would check nothing and pass.
  ASSERT_FALSE(labels.empty());
  for (const auto& label : labels)
    EXPECT_FALSE(hint->parent()->contentBounds().overlaps(label->contentBounds()));
}

TEST(Television, PlacingTheCursorOnASeatTakesTheVenueOneStepTowardsTheMiddleAtOnce) {
  Television game;
  pressKeys(game, {"back"});
  game.run(2s);
  ASSERT_LE(game.zoom(), VenueFocus::closeUpScale);
  const Ref<Group> venue = game.context().gameGroups.getGameGroup();
  // Seats are numbered from 1, so the size of the table is the number of the last seat.
  const SeatRecord& seat = game.player().seating.seat(game.player().seating.seatsTable().size());
  const Vec2 start = venue->position();
  // The way the venue would have to move to bring the seat to the middle. A tenth of it is due at
  // once: a seat 300 units off moves the venue by 30. No time passes between the call and the
  // measurement.
  const Vec2 offCentre = game.context().screen.center() - venue->localToContent(seat.point);
  game.cursor().forceSeatPosition(seat.blockNumber, seat.row, seat.col);
  const Vec2 moved = venue->position() - start;
  EXPECT_NEAR(moved.x, 0.1 * offCentre.x, 0.01);
  EXPECT_NEAR(moved.y, 0.1 * offCentre.y, 0.01);
}

TEST(Television, TheFlagsAreARow) {
  GameDriver game({.device = "tv", .resources = testEdition("translated")});
  ASSERT_TRUE(game.runUntil([&] { return game.context().showing.showingFlags(); }));
  game.run(500ms);
  // The first flag has the cursor, so one step to the right picks the second, French.
  pressKeys(game, {"right", "enter"});
  EXPECT_EQ(game.context().phrases.langInUse(), Language::fr);
  EXPECT_TRUE(game.runUntil([&] { return game.context().showing.hasInfoPopupOpen(); }));
}

TEST(Television, HintsAWrongAnswerAndItsLock) {
  Television game({.seatsFilled = 40});
  game.chooseSeat(45);
  ASSERT_TRUE(waitForCountdown(game));
  game.run(11s);
  // The first down goes to the lower row of answers and the second to the hints, where fifty-fifty
  // comes first. One step to the right is then the instant win, which answers the question.
  pressKeys(game, {"down", "down", "enter"});
  EXPECT_EQ(game.player().consumableData.fiftyfifties, 4);
  pressKeys(game, {"right", "enter"});
  EXPECT_TRUE(game.player().prevA[45].isRight());
  ASSERT_TRUE(waitForQuestionToClose(game));
  ASSERT_TRUE(game.steersVenue());

  game.chooseSeat(46);
  ASSERT_TRUE(waitForCountdown(game));
  steerToAnswer(game, wrongAnswer(game));
  pressKeys(game, {"enter"});
  ASSERT_TRUE(waitForQuestionToClose(game));
  ASSERT_TRUE(game.steersVenue());
  // A seat answered wrongly is locked, so choosing it again opens the lock's popup and no
  // question.
  game.chooseSeat(46);
  game.run(1s);
  EXPECT_TRUE(game.progression().timeUnlockPopup.isShowing());
  pressKeys(game, {"back"});
  EXPECT_TRUE(game.steersVenue());
}

TEST(Television, APictureQuestionEndsOnItsNextButton) {
  Television game({.seatsFilled = 2}, pictureEdition());
  game.chooseSeat(3);
  ASSERT_TRUE(waitForCountdown(game));
  steerToAnswer(game, rightAnswer(game));
  pressKeys(game, {"enter"});
  // Place 4 is the next button, and the cursor comes to rest there by itself.
  ASSERT_TRUE(game.runUntil([&] { return game.cursor().question.focus.currentPostQuestion == 4; }));
  // Goes from 4 to 2 and back to 4 before pressing, which tries both places of the row.
  pressKeys(game, {"left", "right", "enter"});
  ASSERT_TRUE(game.runUntil([&] { return !game.context().showing.hasQuestionPopUpOpen(); }));
  EXPECT_TRUE(game.steersVenue());
}

TEST(Television, BackZoomsOutToTheBlocksAndAsksBeforeLeaving) {
  Television game;
  // The game may start zoomed out; enter then brings the venue close, so the back key has
  // something to undo.
  if (game.zoom() < 1) pressKeys(game, {"enter"});
  game.run(1s);
  ASSERT_GT(game.zoom(), 1.21);
  pressKeys(game, {"back"});
  game.run(1s);
  ASSERT_LT(game.zoom(), 1);

  // Every block can be reached, and is on the screen when it has been.
  std::set<int> blocks;
  // A fixed seed makes the walk the same at every run, so a failure can be repeated.
  Random random(1);
  const std::array arrows{"up", "down", "left", "right"};
  // The limit of 600 presses lets a block that cannot be reached fail the count below and not keep
  // the test running for ever.
  for (int press = 0; press < 600 && std::ssize(blocks) < game.player().seating.numBlocks();
       ++press) {
    pressKeys(game, {random.pick(arrows)});
    blocks.insert(game.player().seating.seat(*game.cursor().getCurrentSeat()).blockNumber);
    // Checked after every press, since a block reached off the screen would still be counted.
    ASSERT_TRUE(game.visibleBounds().contains(game.cursor().getCursor()->position()));
  }
  EXPECT_EQ(blocks.size(), game.player().seating.numBlocks());

  // Seat 200 lies in a block still locked, so pressing it offers to unlock the block.
  game.chooseSeat(200);
  game.run(2s);
  EXPECT_TRUE(game.progression().unlockBlockPopUp.getIsShowing());
  pressKeys(game, {"back"});
  ASSERT_TRUE(game.steersVenue());
  // The first back zooms out, and the second, with nothing left to zoom out of, asks whether to
  // leave.
  pressKeys(game, {"back"});
  game.run(1s);
  pressKeys(game, {"back"});
  EXPECT_THAT(game.alertText(), testing::HasSubstr(game.context().phrases("areSureExit")));
}

TEST(Television, EveryPopupGivesTheCursorBackHoweverItIsClosed) {
  Television game({.seatsFilled = 12, .credits = 0});
  Progression& rewards = game.progression();
  // Gives seat 14 the present second as its time, for the lock popup opened on it below.
  game.player().prevT[14] = game.context().clock.utcSecond();
  const auto say = [&](InfoPopupKind kind) {
    // The kind is captured by value, because say has returned long before the popup is opened. The
    // game is captured by reference and outlives the table.
    return [&game, kind] { game.modules().venue->callInfoPopUp(kind); };
  };
  const std::pair<const char*, std::function<void()>> popups[] = {
      {"daily bonus", say(InfoPopupKind::dailyBonus)},
      {"friend bonus", say(InfoPopupKind::friendBonus)},
      {"plain panel", say(InfoPopupKind::filled)},
      {"speech", say(InfoPopupKind::quizpower1)},
      {"yes or no", say(InfoPopupKind::vungle)},
      {"certificate", [&] { rewards.achievementPopUp.open(1); }},
      {"seat lock", [&] { rewards.timeUnlockPopup.open(14); }},
      {"energy", [&] { rewards.zorbitPopup.open(); }},
      {"rating", [&] { game.modules().screens->rateGamePopup.open(); }},
  };
  for (const auto& [name, open] : popups) {
    // Nine popups closed in two ways make eighteen openings in one game, so a cursor left behind
    // by one of them would spoil the next as well.
    for (const bool goesBack : {true, false}) {
      SCOPED_TRACE(testing::Message() << name << (goesBack ? " by back" : " by its last button"));
      open();
      // Long enough for a speech to be typed to its end, so that its buttons are there.
      game.run(7s);
      const auto seat = game.cursor().getCurrentSeat();
      // The steps run to the last button, and the seat in the venue behind must not move with
      // them.
      pressKeys(game, {"right", "right", "down", "down"});
      EXPECT_EQ(game.cursor().getCurrentSeat(), seat);
      pressKeys(game, {goesBack ? "back" : "enter"});
      ASSERT_TRUE(game.steersVenue());
    }
  }

  rewards.wheel.createWheel();
  ASSERT_TRUE(game.runUntil([&] { return rewards.wheel.wheelIsShowing(); }));
  // The wheel takes a number of presses that is not fixed. The limit ends the loop if it never
  // goes away, and the last check then fails.
  for (int press = 0; press < 100 && game.context().showing.wheelExists(); ++press)
    pressKeys(game, {"enter"});
  EXPECT_TRUE(game.steersVenue());
}

TEST(Television, ARowEndsWithItsButtons) {
  Television game;
  int presses = 0;
  const Owned<Group> panel = game->stage.root().add<Group>();
  // The start lies past the end of a row of two, so the cursor must settle on the last button.
  MiscOptions row{.startPos = 9};
  for (const double x : {500, 900}) {
    row.buttons.push_back(panel->add<Rect>({.size = {200, 200}, .position = {x, 700}}));
    onPress(*row.buttons.back(), [&] { ++presses; });
  }
  game.context().cursor.setMiscOptions(row);
  game.run(1s);
  EXPECT_TRUE(pointsAt(game, row.buttons[1]));
  // The button under the cursor goes away without notice. The enter that follows must press the
  // one that is left, and once.
  row.buttons[1]->remove();
  pressKeys(game, {"enter"});
  EXPECT_EQ(presses, 1);
  // With its last button gone the row has ended, and the venue must get the arrows back though
  // nobody closed anything.
  row.buttons[0]->remove();
  EXPECT_TRUE(game.steersVenue());
}

TEST(Television, TheMenuKeyLeadsToTheBubblesAndTheStrip) {
  Television game;
  // Clears what the saved game may have brought, so the column holds exactly the two bubbles made
  // next.
  game.overlay().notificationBubbles.removeAll();
  game.overlay().notificationBubbles.createBubble(BubbleId::imageDownload("1.jpg"));
  game.overlay().notificationBubbles.createBubble(BubbleId::ofAchievement(1));
  game.run(2s);
  holdBack(game);
  ASSERT_EQ(game.cursor().getMode(), CursorMode::achievements);
  pressKeys(game, {"down", "down"});
  // The achievement was asked for after the download and stands below it, so it is the last.
  EXPECT_TRUE(pointsAt(game, game.overlay().notificationBubbles.getBubbles().back()));
  pressKeys(game, {"enter"});
  EXPECT_TRUE(game.progression().achievementPopUp.getIsShowing());
  game.run(2s);
  // Enter closes the certificate, and the other key leads on from there to the blind.
  pressKeys(game, {"enter", "buttonY"});
  ASSERT_EQ(game.cursor().getMode(), CursorMode::blind);

  ButtonStrip& strip = game.progression().strip;
  strip.createButton(StripButtonType::getZB);
  strip.createButton(StripButtonType::help);
  // More steps than the strip has buttons, so the cursor must stop on the last one.
  pressKeys(game, {"right", "right", "right", "right", "right"});
  EXPECT_TRUE(pointsAt(game, strip.getButtons().back()));
  // The cursor stood on a button that no longer exists. Enter has to act on the single new one and
  // not on the old place.
  strip.removeAllButtons();
  strip.createButton(StripButtonType::getZB);
  pressKeys(game, {"enter"});
  EXPECT_TRUE(game.progression().zorbitPopup.getIsShowing()) << "the strip has shrunk";
  game.run(1s);
  pressKeys(game, {"back"});
  EXPECT_TRUE(game.steersVenue());
}

/// Whether the hand's picture lies over any of a grid of points across the box.
bool liesOver(const DisplayObject& hand, const Bounds& box) {
  // Nine points across and three down run from edge to edge, so on a box 80 wide they stand 10
  // apart.
  for (int across = 0; across <= 8; ++across) {
    for (int down = 0; down <= 2; ++down) {
      const Vec2 point{box.xMin + across * box.width() / 8, box.yMin + down * box.height() / 2};
      // The point is taken into the hand's own coordinates, so a turned or scaled hand is judged
      // by its picture and not by an upright box around it.
      if (hand.localBounds().contains(hand.contentToLocal(point))) return true;
    }
  }
  return false;
}

TEST(Television, TheHandOnEitherEnergyOfferLeavesTheFiguresReadable) {
  Television game({.seatsFilled = 12, .credits = 0});
  struct WorkingAdverts : TvAdManager {
    using TvAdManager::TvAdManager;
    // Makes the advert available, so that its offer stands in the popup beside the offer wall. The
    // manager is replaced before the popup opens, which is when the offers are needed.
    bool isSDKCompatible() const override { return true; }
  };
  Ads& ads = game.modules().ads;
  ads.tvAdManager = std::make_unique<WorkingAdverts>(ads.events);
  game.context().catList.readProfile(Json::object({{"useTVOfferwall", true}}));
  ASSERT_TRUE(game.progression().zorbitPopup.open());
  game.run(2s);
  const std::string figures[] = {game.context().phrases("fullIn"), "x6", "x?"};
  for (const std::string_view offer : {"advert", "offerWall"}) {
    // The cursor starts on the advert, and the offer wall is one step to the right.
    if (offer == "offerWall") pressKeys(game, {"right"});
    game.run(1s);
    ASSERT_TRUE(pointsAt(game, offer));
    for (const std::string& figure : figures) {
      EXPECT_FALSE(
          liesOver(*game.cursor().getCursor(), game.findTextContaining(figure)->contentBounds()))
          << figure << " under the hand on " << offer;
    }
  }
}

TEST(Television, ANewPlayerReachesTheMenuOnceWelcomed) {
  GameDriver game({.device = "tv"});
  const MenuOverlay& blind = game.modules().overlay->menuOverlay;
  // While the host greets the player, the blind stays up.
  ASSERT_TRUE(game.runUntil([&] { return game.context().showing.hasInfoPopupOpen(); }));
  pressKeys(game, {"menu", "menu"});
  EXPECT_FALSE(blind.getIsBlindLowered());

  ASSERT_TRUE(passWelcome(game));
  // The menu must be within reach before a single seat has been filled.
  ASSERT_EQ(game.progress().scores.seatsFilled, 0);
  // The strip under the bar comes first, then the tabs.
  pressKeys(game, {"menu"});
  // One press only moves the cursor to the bar; the blind comes down with the second.
  EXPECT_EQ(game.modules().overlay->mouseCursor.getMode(), CursorMode::blind);
  pressKeys(game, {"menu"});
  game.run(1s);
  EXPECT_TRUE(blind.getIsBlindLowered());
}

// Whether a shown block name or unlock count lies under a shown key hint or its backing.
testing::AssertionResult namesClearOfHints(GameDriver& game) {
  const auto legends = std::dynamic_pointer_cast<Group>(game.find("keyHints"));
  // The cast gives null both when nothing is found and when it is not a group, and either is a
  // failure here.
  if (!legends) return testing::AssertionFailure() << "no key hints";
  int names = 0;
  for (int block = 1; block <= 18; ++block) {
    const auto name = game.find(fmt::format("blockName{}", block));
    // Blocks without a name on the stage are passed over. The count keeps a venue without names
    // from passing as clear.
    if (!name) continue;
    ++names;
    for (const auto& hint : legends->children()) {
      if (hint->isShown() && hint->contentBounds().overlaps(name->contentBounds())) {
        return testing::AssertionFailure() << "block " << block << "'s name lies under a hint";
      }
    }
  }
  if (names == 0) return testing::AssertionFailure() << "no block names";
  return testing::AssertionSuccess();
}

TEST(Television, TheHintsLeaveTheNextBlocksNameAndCountInSight) {
  GameDriver game({.device = "tv", .window = Vec2{1280, 720}});
  ASSERT_TRUE(passWelcome(game));
  game.run(2s);
  EXPECT_TRUE(namesClearOfHints(game));
  pressKeys(game, {"menu", "menu"});
  game.run(2s);
  ASSERT_TRUE(game.modules().overlay->menuOverlay.getIsBlindLowered());
  // The lowered blind brings other hints, so the names are checked a second time.
  EXPECT_TRUE(namesClearOfHints(game));
}

TEST(Television, EveryTabAndSettingCanBeReached) {
  Television game;
  const MenuOverlay& blind = game.overlay().menuOverlay;
  // Up to three long presses may be needed, depending on where the cursor starts.
  for (int press = 0; press < 3 && game.cursor().getMode() != CursorMode::tabs; ++press)
    holdBack(game);
  game.run(2s);
  ASSERT_TRUE(blind.getIsBlindLowered());
  for (const MenuTab tab : blind.menuTabs().tabs) {
    EXPECT_EQ(blind.getCurrentTab().kind, tab.kind);
    EXPECT_TRUE(pointsAt(game, blind.getTabButton(tab.number)));
    pressKeys(game, {"down"});
  }

  pressKeys(game, {"up", "left"});
  ASSERT_EQ(game.cursor().getPageName(), TabKind::settings);
  const PlayerSettings& switched = game.player().settings();
  // Adds the two switches up to a number from 0 to 2. One press must change it by exactly 1: a
  // switch that flips twice gives 0.
  const auto switches = [&] { return switched.canPlayAudio + switched.isUsingTutorials; };
  const int before = switches();
  pressKeys(game, {"center"});
  EXPECT_EQ(std::abs(switches() - before), 1) << "a switch flips once";

  const TabScreen& settings = *blind.getPage(TabKind::settings);
  for (int subPage = 1; subPage <= 3; ++subPage) {
    // On the first page the cursor is already among the items, so it goes up to their top before
    // the walk down.
    if (subPage == 1) pressKeys(game, {"up"});
    ASSERT_EQ(settings.getCurrentPage(), subPage);
    const auto items = settings.getButtons();
    for (const auto& item : items) {
      pressKeys(game, {"down"});
      game.run(500ms);
      EXPECT_TRUE(pointsAt(game, item)) << "page " << subPage;
    }
    // As many steps up as there were items lead back above them, where right turns to the next
    // sub-page. From the third it leaves the page, so no page name is left.
    for (std::size_t item = 0; item < items.size(); ++item) pressKeys(game, {"up"});
    pressKeys(game, {"right"});
  }
  EXPECT_FALSE(game.cursor().getPageName());

  pressKeys(game, {"back", "back"});
  EXPECT_TRUE(game.steersVenue());
  EXPECT_TRUE(blind.getIsBlindRaised());
  // The two presses must be used up by the page and the blind, without asking whether to leave the
  // game.
  EXPECT_EQ(game.alertText(), "");
}

TEST(Television, OnlyADebugBuildHasCheats) {
  for (const bool isDebug : {true, false}) {
    SCOPED_TRACE(isDebug);
    Television game({.seatsFilled = 2}, {.settings = Json::object({{"isDebug", isDebug}})});
    const SeatRecord& seat = game.player().seating.seat(3);
    game.cursor().forceSeatPosition(seat.blockNumber, seat.row, seat.col);
    game.run(1500ms);
    pressKeys(game, {"leftJoystickButton"});
    game.run(5s);
    // Seats 1 and 2 are filled, so in a debug build the key fills the third, and in any other it
    // changes nothing.
    EXPECT_EQ(game.progress().scores.seatsFilled, isDebug ? 3 : 2);

    pressKeys(game, {"leftShoulderButton1", "rightJoystickButton"});
    // Compared with isDebug itself, so each line demands the effect in one build and its absence
    // in the other.
    EXPECT_EQ(game.player().consumableData.playerCredits < 100, isDebug);
    EXPECT_EQ(game.player().consumableData.instantWins == 0, isDebug);
    pressKeys(game, {"rightShoulderButton1"});
    EXPECT_EQ(game.progression().bonusItem.outstandingCredits() > 0, isDebug);

    // Both keys stay down through the restart, since holding them while the game starts is what
    // clears the progress.
    game.keyDown("mediaRewind");
    game.keyDown("mediaFastForward");
    game.restart();
    game.run(10s);
    EXPECT_EQ(game.progress().scores.seatsFilled, isDebug ? 0 : 2);
  }
}

}  // namespace
}  // namespace vantoro
