// The venue in the real game: its entries, its seats and the way to a question.

#include <gmock/gmock.h>

#include "app/gameShell.hpp"
#include "overlay/overlay.hpp"
#include "player/shell.hpp"
#include "progression/progression.hpp"
#include "questions/questions.hpp"
#include "seating/challengePatterns.hpp"
#include "seating/unlockLimits.hpp"
#include "shared/device/gameClock.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/state/venueState.hpp"
#include "shared/storage/jsonHandler.hpp"
#include "shared/widgets/view.hpp"
#include "support/ownedState.hpp"
#include "support/questionDriver.hpp"
#include "support/savedGame.hpp"
#include "support/venueDriver.hpp"
#include "venue/venue.hpp"
#include "venue/venueScene.hpp"

namespace vantoro {
namespace {

double scaleOf(GameDriver& game) {
  return venueScene(game).theatre.groupGame->xScale;
}

void reload(GameDriver& game) {
  game.modules().shell.reloadScene();
  // Two frames are enough for the tests that look at the seats straight after this. Those that
  // need the seats to answer taps wait for them separately.
  game.step(2);
}

/// As a right answer does.
void fillSeat(GameDriver& game, int seat) {
  game.player().prevA[seat].markRight(1);
  // The record alone would fill the seat, but the question popup must also be told, so that the
  // rebuilt venue treats the seat as newly answered. Both have to come before the reload.
  game.modules().questions->questionPopup().markAnsweredRight(game.player().seating.seat(seat));
  reload(game);
}

// Stamps the seat as if it had been locked that long ago. A negative value puts the stamp in the
// future.
void lockSeat(GameDriver& game, int seat, Seconds ago) {
  game.player().prevT[seat] = game.context().clock.utcSecond() - ago;
}

TEST(Venue, ANewPlayerIsWelcomedAndSeatsAFirstGuest) {
  GameDriver game;
  std::vector<int> progress;
  // Notes the loading step that shows after each frame. Steps 32 and 38 do not appear because no
  // frame ends on them, and 39 appears twice because two frames do. Spreading the work over frames
  // differently changes this list.
  while (!game.context().venue.build.hasLoadedGame) {
    game.step();
    const int tracer = game.app().shell().splash().tracer();
    if (tracer >= 23) progress.push_back(tracer);
  }
  EXPECT_THAT(progress,
              testing::ElementsAre(23, 24, 25, 26, 27, 28, 29, 30, 31, 33, 34, 35, 36, 37, 39, 39));
  // The venue is first seen from afar. Closing the welcome is what brings the camera to the
  // close-up checked below.
  EXPECT_LT(scaleOf(game), 0.5);

  ASSERT_TRUE(passWelcome(game));
  EXPECT_DOUBLE_EQ(scaleOf(game), 2.08);
  ASSERT_TRUE(openSeat(game, 6));
  EXPECT_EQ(game.player().consumableData.playerCredits, 700);

  ASSERT_TRUE(answerRight(game));
  ASSERT_TRUE(game.waitFor("person6"));
  EXPECT_FALSE(game.shows("label6"));
  // The ticket sets off some time after the guest has sat down. Waiting for it first makes sure
  // that waitForSeats does not return before the flight has begun.
  ASSERT_TRUE(game.runUntil([&] { return game.find("flyingTicket") != nullptr; }));
  ASSERT_TRUE(waitForSeats(game));
  EXPECT_EQ(game.progress().scores.seatsFilled, 1);
  EXPECT_TRUE(openSeat(game, 7));
}

TEST(Venue, AFirstQuestionThatHasToWaitStillOpens) {
  GameDriver game;
  ASSERT_TRUE(passWelcome(game));
  game.tap(seatOnScreen(game, 1));
  // The scope holds the claim on the screen, and clearing it below gives the screen back. It is
  // made after the tap, so the popup is already on its way when the screen is taken.
  Scope share(game.context().scheduler);
  game.context().showing.claim(share, Cover::share);
  game.run(2s);
  EXPECT_FALSE(game.context().showing.hasInfoPopupOpen());

  share.clear();
  game.step(2);
  ASSERT_TRUE(game.context().showing.hasInfoPopupOpen());
  ASSERT_TRUE(closeHostPopup(game));
  // The tap on seat 1 is remembered through the wait and the host's popup, so the question opens
  // without another tap.
  EXPECT_EQ(game.context().showing.hasQuestionPopUpOpen(), 1);
  EXPECT_EQ(game.player().consumableData.playerCredits, 700);
}

TEST(Venue, AQuestionWaitsForTheHostWhoCameWhileItsLightWentOn) {
  ReadyGame game({.seatsFilled = 6}, {.device = "phone"});
  ASSERT_TRUE(bringIntoView(game, 7));
  game.tap(seatOnScreen(game, 7));
  ASSERT_TRUE(game.shows("spotlight"));
  ASSERT_FALSE(game.context().showing.hasQuestionPopUpOpen()) << "the light is still going on";
  // Called in the short gap between the tap and the question, while the spotlight is still going
  // on. The two assertions before it make sure that the test has hit this gap.
  venueScene(game).hostPopups.callInfoPopUp(InfoPopupKind::dailyBonus);
  game.run(2s);
  EXPECT_FALSE(game.context().showing.hasQuestionPopUpOpen());

  game.tap("confirm");
  ASSERT_TRUE(game.waitUntilGone("bonusPanel"));
  // The question that was held back opens by itself once the bonus panel has gone, and still for
  // seat 7.
  EXPECT_EQ(game.context().showing.hasQuestionPopUpOpen(), 7);
  EXPECT_TRUE(answerRight(game));
}

TEST(Venue, SeatsShowTheirStates) {
  ReadyGame game({.seatsFilled = 2});
  Player& player = game.player();
  player.prevA[1] = {};  // As a new bank does.
  player.prevA[3][2] = player.prevA[3][3] = Mark::wrong;
  // A lock lasts six hours and its clock has a picture for each half hour, counted from 00. After
  // 190 minutes, six whole half hours have passed, which gives picture 06.
  lockSeat(game, 4, 3h + 10min);
  lockSeat(game, 5, 1min);
  // Seat 5 is locked and also asked of somebody. The asking wins: the initials show in place of
  // the lock, whose picture would be 00 after one minute, and the stamp is removed from the
  // record.
  player.askedSeats["AB"] = player.seating.seat(5).name;
  reload(game);

  for (const char* shown : {"label1", "person2", "label3", "wrong2", "UI_Lock_Seat_06", "AB"}) {
    EXPECT_TRUE(game.shows(shown));
  }
  for (const char* hidden : {"person1", "label2", "label4", "label5", "UI_Lock_Seat_00"}) {
    EXPECT_FALSE(game.shows(hidden)) << hidden;
  }
  EXPECT_FALSE(player.prevT.contains(5));
}

TEST(Venue, ALockShowsItsPopupAndEndsOnTimeEvenWhenStampedInTheFuture) {
  ReadyGame game;
  // Two days ahead, as after the device clock was set back. Counted from the stamp, the lock would
  // last 54 hours. It has to end six hours from now instead.
  lockSeat(game, 4, -48h);
  reload(game);
  ASSERT_TRUE(tapSeat(game, 4));
  EXPECT_TRUE(game.modules().progression->timeUnlockPopup.isShowing());
  game.press("back");
  ASSERT_TRUE(game.waitUntilGone("spotlight"));

  // 345 minutes are eleven whole half hours, so the clock shows its last picture, 11. The 15
  // minutes that follow complete the six hours.
  game.jumpClock(5h + 45min);
  game.run(1s);
  EXPECT_TRUE(game.shows("UI_Lock_Seat_11"));
  game.jumpClock(15min);
  ASSERT_TRUE(game.waitUntilGone("lockClock", 5s));
  EXPECT_TRUE(openSeat(game, 4));
}

TEST(Venue, ALockThatRanOutSinceItsLastLookGoesWithItsClockWhenTheSeatIsTapped) {
  ReadyGame game;
  lockSeat(game, 4, 5h + 59min);
  reload(game);
  // Done before the clock jumps, because moving the camera runs frames, and in one of them the
  // lock would notice that its time is up.
  ASSERT_TRUE(bringIntoView(game, 4));
  ASSERT_TRUE(game.shows("lockClock"));

  game.jumpClock(1min);  // No frame yet: the clock has not looked since.
  // Calls the choice directly so that no frame runs first. The tap itself must find that the lock
  // has run out, remove its stamp and send its clock away.
  venueScene(game).choice.chooseSeatAt(game.player().seating.seat(4).blockNumber,
                                       seatOnScreen(game, 4), {});
  EXPECT_FALSE(game.shows("lockClock")) << "the clock flies away from a seat that opens";
  EXPECT_FALSE(game.player().prevT.contains(4));
  game.run(2s);
  EXPECT_EQ(game.context().showing.hasQuestionPopUpOpen(), 4);
}

TEST(Venue, TheCounterRisesWhenTheTicketLands) {
  ReadyGame game({.seatsFilled = 12});
  const auto counter = [&] {
    return std::dynamic_pointer_cast<ShadowText>(game.find("seatsFilled"))->getText();
  };
  // Two seats in turn show that the counter holds the old number during each flight: 12 until the
  // ticket for seat 13 lands, then 13 until the next one does.
  for (const int seat : {13, 14}) {
    fillSeat(game, seat);
    ASSERT_TRUE(game.runUntil([&] { return game.find("flyingTicket") != nullptr; }));
    EXPECT_EQ(counter(), std::to_string(seat - 1));
    ASSERT_TRUE(game.waitUntilGone("flyingTicket"));
    EXPECT_EQ(counter(), std::to_string(seat));
  }
}

TEST(Venue, TheTenthSeatOpensTheHouse) {
  ReadyGame game({.seatsFilled = 9});
  fillSeat(game, 10);
  ASSERT_TRUE(waitForSeats(game));
  EXPECT_TRUE(game.player().progress().unlocks.unlockedBlocks[2]);
  // Opening the second block also takes the camera back to the view from afar, which the tap on a
  // whole block below relies on.
  EXPECT_LT(scaleOf(game), 0.5);

  // From afar a tap picks a block, and a locked one says what it takes.
  game.tap(seatOnScreen(game, 70));
  game.run(2s);
  EXPECT_TRUE(showsWholeBlock(game, game.player().seating.seat(70).blockNumber));
  EXPECT_TRUE(game.context().showing.unlockPopupExists());
  game.press("back");
  game.run(1s);
  EXPECT_TRUE(openSeat(game, 20));
}

TEST(Venue, ABlockWhoseLimitIsReachedIsTakenEvenWhileTheCameraIsBusy) {
  ReadyGame game({.seatsFilled = 24});
  fillSeat(game, 25);
  game.run(300ms);
  // Sends the camera to another block just as the venue is about to show the newly opened one. The
  // popup for block 3 must still come within three seconds.
  venueScene(game).visits.zoomToBlock(1, false);
  ASSERT_TRUE(game.runUntil([&] { return game.context().showing.unlockPopupExists(); }, 3s));

  game.run(3s);
  // A tap outside the panel takes the block, as the next line checks. It does not put the offer
  // off.
  game.tap(Vec2(800, 2400));  // Beside the panel.
  EXPECT_TRUE(game.player().progress().unlocks.unlockedBlocks[3]);
  EXPECT_TRUE(openSeat(game, 35));
}

TEST(Venue, BlocksThatWaitToBeTakenComeInTurnOnceEach) {
  // Blocks 4 and 5 reached their limits at one answer.
  ReadyGame game({.seatsFilled = 52, .adjust = [](Player& player) {
                    for (const int block : {4, 5}) {
                      progressOf(player).unlocks.unlockedBlocks[block] = false;
                      // An unlocked block has a limit of 0, so clearing its flag is not enough.
                      // The limit is worked out again from the layout, so that the 52 filled seats
                      // can reach it anew.
                      progressOf(player).unlocks.unlockedSeatLimits[block] =
                          unlockLimits(player.seating.editPolyTable())[block];
                    }
                  }});
  const UnlockRecord& unlocks = game.player().progress().unlocks;
  for (const int block : {4, 5}) {
    ASSERT_TRUE(game.runUntil([&] { return game.context().showing.unlockPopupExists(); }, 3s));
    EXPECT_TRUE(game.shows(game.player().seating.block(block).category)) << block;
    // Checked in both rounds before the tap: taking block 4 must not take block 5 along with it.
    EXPECT_FALSE(unlocks.isUnlocked(5));
    game.run(3s);
    game.tap(Vec2(800, 2400));  // Beside the panel.
    EXPECT_TRUE(unlocks.isUnlocked(block));
  }
  // Builds the whole game again to show that blocks already taken are not offered a second time.
  game.modules().shell.debugReloadGame();
  ASSERT_TRUE(waitForVenue(game));
  EXPECT_FALSE(game.context().showing.unlockPopupExists() ||
               game.modules().progression->unlockBlockPopUp.getIsShowing());
}

TEST(Venue, ARightAnswerPaysItsRowOnceAndSpoilsItsPatterns) {
  ReadyGame game({.seatsFilled = 3, .credits = 500});
  const auto patternsWith = [&](const std::string& seat) {
    // Reads the patterns from the file each time, so the test sees what was stored and not a copy
    // held in memory.
    return std::ranges::count_if(
        readChallengePatterns(game.context().jsonHandler.loadFile(challengePatternsFile)),
        [&](const auto& pattern) { return std::ranges::count(pattern.seats, seat) > 0; });
  };
  EXPECT_GT(patternsWith("A-1"), 0);
  // Once seat 16 is filled, no pattern may contain A-1 any more, since a challenge needs seats
  // that are still free.
  fillSeat(game, 16);
  EXPECT_EQ(patternsWith("A-1"), 0);

  fillSeat(game, 4);
  // fillSeat has reloaded once already. This second reload would raise the 40 credits if the row
  // completed by seat 4 were paid again at each entry.
  reload(game);
  EXPECT_EQ(game.modules().progression->bonusItem.outstandingCredits(), 40);
}

TEST(Venue, AQuestionLeftOpenCountsAsWrongOnceOnly) {
  ReadyGame game;
  ASSERT_TRUE(openSeat(game, 1));
  // Suspending before the crash gives the game its chance to save that a question was open. The
  // next start finds this and counts the question as wrong.
  game.suspend();
  game.crashAndRestart();
  ASSERT_TRUE(waitForVenue(game));
  EXPECT_TRUE(game.player().prevT.contains(1));
  EXPECT_EQ(game.progress().counters.wrongInARow, 1);

  ASSERT_TRUE(openSeat(game, 2));
  // A reload of the scene is not leaving the game, so the question for seat 2 has to come back
  // open. Suspending the game below is what locks the seat.
  reload(game);
  game.run(1s);
  EXPECT_EQ(game.context().showing.hasQuestionPopUpOpen(), 2);

  game.suspendFor(5s);
  ASSERT_TRUE(waitForSeats(game));
  EXPECT_TRUE(game.player().prevT.contains(2));
}

TEST(Venue, TheLastSeatWinsOnce) {
  ReadyGame game({.seatsFilled = 359});
  fillSeat(game, 360);
  // The flag is set with the last answer, seconds before the popup is looked for, so a player who
  // leaves in between does not win twice.
  EXPECT_TRUE(game.player().progress().counters.hasShownWinScreen);
  game.run(5s);
  EXPECT_TRUE(game.context().showing.hasInfoPopupOpen());
  EXPECT_TRUE(game.shows("firework"));
  ASSERT_TRUE(waitForSeats(game));
  game.run(6s);
  EXPECT_FALSE(game.shows("firework"));

  // With the flag set, entering the full venue again brings neither the win popup nor the wheel.
  reload(game);
  EXPECT_FALSE(game.context().showing.hasInfoPopupOpen());
  EXPECT_FALSE(game.context().showing.wheelExists());
}

TEST(Venue, WithoutQuestionsThereIsNoWinAndNoSeatOpens) {
  // An empty question list makes the total 0. With no seat filled, a plain comparison of the two
  // would find 0 of 0 and declare a win.
  ReadyGame game({}, {.resources = {{"questionsData_en.json", "[]"}}});
  game.allowMissingContent();
  EXPECT_FALSE(game.player().progress().counters.hasShownWinScreen);
  ASSERT_TRUE(tapSeat(game, 1));
  EXPECT_THAT(game.alertText(), testing::StartsWith("No question assigned!"));
}

TEST(Venue, EveryBlockShowsWholeInItsCloseUpOnEveryScreen) {
  struct Screen {
    const char* device;
    Vec2 window;
  };
  for (const auto& [device, window] :
       {Screen{"tablet", {720, 1152}}, Screen{"tablet", {1280, 720}}, Screen{"phone", {450, 800}},
        Screen{"tv", {1280, 720}}, Screen{"firetv", {1920, 1080}}}) {
    SCOPED_TRACE(testing::Message() << device << " " << window.x << "x" << window.y);
    ReadyGame game({.seatsFilled = 40}, {.device = device, .window = window});
    VenueScene& venue = venueScene(game);
    const SeatingPlan& plan = game.player().seating;
    // Goes through locked blocks as well as open ones, since the camera can visit both and each
    // has its own shape to fit.
    for (const int block : plan.editPolyTable().numbers()) {
      // The cursor of a television goes with the camera.
      const SeatRecord& seat = plan.seatsOfBlock(block).front();
      game.modules().overlay->mouseCursor.forceSeatPosition(block, seat.row, seat.col);
      venue.visits.zoomToBlock(block, false, {});
      game.run(1s);
      EXPECT_TRUE(showsWholeBlock(game, block));
      EXPECT_FALSE(venue.theatre.camera.model().isZoomedOut());
    }
  }
}

TEST(Venue, ACloseUpIsMadeAgainWhenTheScreenTurns) {
  for (const int seatsFilled : {0, 40}) {
    ReadyGame game({.seatsFilled = seatsFilled}, {.device = "phone", .window = Vec2{450, 800}});
    // A new game already stands in the close-up of block 1, so it needs no zoom. With 40 seats
    // filled the test goes to block 2 itself, which covers both ways into a close-up.
    const int block = seatsFilled == 0 ? 1 : 2;
    if (seatsFilled > 0) venueScene(game).visits.zoomToBlock(block, false, {});
    game.run(1s);
    ASSERT_TRUE(showsWholeBlock(game, block));
    // Turning there and back also catches a close-up that fits the second screen but is not
    // restored on the first.
    for (const Vec2 window : {Vec2{800, 450}, Vec2{450, 800}}) {
      game.resize(window);
      game.run(1s);
      EXPECT_TRUE(showsWholeBlock(game, block)) << window.x << "x" << window.y;
    }
  }
}

TEST(Venue, ItOpensWhereTheCameraStoodWhenTheGameWasLeft) {
  ReadyGame game({.seatsFilled = 40});
  venueScene(game).visits.zoomToBlock(3, false, {});
  // Lets the camera come to rest, so that the pose read here is the one the game stores when it is
  // left.
  game.run(2s);
  const CameraPose left = venueScene(game).theatre.camera.model().pose;
  ASSERT_FALSE(venueScene(game).theatre.camera.model().isZoomedOut());

  game.restart();
  ASSERT_TRUE(waitForVenue(game));
  const CameraPose opened = venueScene(game).theatre.camera.model().pose;
  EXPECT_NEAR(opened.scale, left.scale, 1e-9);
  EXPECT_NEAR((opened.position - left.position).length(), 0, 1e-6);

  // Started the other way up, it frames the same block for the screen as it now lies.
  for (const Vec2 window : {Vec2{1440, 900}, Vec2{720, 1152}}) {
    // The close-up is made for the window still in use. The new size takes effect at the restart,
    // so the stored pose belongs to a screen of another shape.
    venueScene(game).visits.zoomToBlock(3, false, {});
    game.run(2s);
    game.options.window = window;
    game.restart();
    ASSERT_TRUE(waitForVenue(game));
    game.run(1s);
    EXPECT_TRUE(showsWholeBlock(game, 3)) << window.x << "x" << window.y;
  }
}

TEST(Venue, ItSurvivesTurnsDuringARebuildAndLeavesNothingBehind) {
  ReadyGame game({.seatsFilled = 40});
  const auto personAt = [&](int seat) {
    // The first child of a person is the picture of the body, whose name shows which person was
    // chosen for the seat.
    const auto& body = venueScene(game).theatre.crowd.person(seat)->children().front();
    return std::string(std::dynamic_pointer_cast<Image>(body)->pictureName());
  };
  const std::string before = personAt(30);
  const auto rootObjects = game->stage.root().children().size();

  game.modules().shell.debugReloadGame();
  // Turns the screen after every four frames, so that the turns fall into different stages of the
  // rebuild.
  for (int turn = 0; turn < 5; ++turn) {
    game.step(4);
    game.turn();
  }
  ASSERT_TRUE(waitForVenue(game));
  // The same person must sit there again, because a look follows from the seat. The equal number
  // of root objects below shows that the interrupted builds left none behind.
  EXPECT_EQ(personAt(30), before);
  EXPECT_EQ(game->stage.root().children().size(), rootObjects);
  EXPECT_TRUE(openSeat(game, 45));
}

TEST(Venue, WhatOverhangsTheMapDoesNotShiftATap) {
  ReadyGame game({.seatsFilled = 12});
  // A large rectangle far off the map stretches the bounds of the group. Taps must be worked out
  // from the map's own origin, or seat 13 would be missed.
  venueScene(game).theatre.groupGame->add<Rect>({.size = {3000, 3000}, .position = {9000, 7000}});
  EXPECT_TRUE(openSeat(game, 13));
}

TEST(Venue, ThePhonesOverviewShowsEveryNameWhoseBlockShowsWhole) {
  ReadyGame game({.seatsFilled = 130}, {.device = "phone"});
  CameraRig& camera = venueScene(game).theatre.camera;
  const VisibleArea& screen = game.context().screen;
  // The overview, and the same dragged as far as it goes either way.
  for (const double drag : {0.0, -1e4, 1e4}) {
    // The drag of 10000 either way is far more than the camera allows. The three seconds that
    // follow let it settle at the edge.
    CameraPose pose = camera.model().wholeVenueView();
    pose.position.x += drag;
    camera.jumpTo(pose);
    game.run(3s);
    int names = 0;
    for (int block = 1; block <= 18; ++block) {
      const auto label = game.find(fmt::format("blockName{}", block));
      if (!label) continue;
      const auto& group = dynamic_cast<const Group&>(*label);
      const auto& name = dynamic_cast<const ShadowText&>(*group.children().front());
      const Bounds box = name.face().contentBounds();
      // Turns the width of the letters into screen units by the scale at which the face is drawn.
      // Letters 120 wide on a face of 200 that covers 100 on screen take up 60.
      const double letters = name.face().textSize().x * box.width() / name.face().size().x;
      // A name whose middle is off the screen belongs to a block that is cut off, so it is not
      // judged. If the middle is visible, the whole name must be.
      if (box.center().x < screen.minVisX || box.center().x > screen.maxVisX) continue;
      ++names;
      EXPECT_GE(box.center().x - letters / 2, screen.minVisX) << name.getText() << drag;
      EXPECT_LE(box.center().x + letters / 2, screen.maxVisX) << name.getText() << drag;
    }
    // Without this the test would pass when no name was found at all.
    EXPECT_GE(names, 6);
  }
}

TEST(Venue, TheShippedPatternsAreThoseOfTheShippedLayout) {
  GameDriver game;
  const auto shipped = [&](const char* file) {
    // Names the resource directory because the game changes its patterns as seats are filled, and
    // the comparison needs the untouched ones.
    return game.context().jsonHandler.loadFile(file, Directory::resources);
  };
  // After a change to the layout file, the pattern file has to be made again from it, or this
  // fails.
  EXPECT_EQ(readChallengePatterns(shipped(challengePatternsFile)),
            defineBlockChallenges(readLayout(shipped(layoutFile)).value()));
}

}  // namespace
}  // namespace vantoro
