// The older question pop-up, switched in by a debug build's settings and played through the venue.

#include <gtest/gtest.h>

#include "overlay/overlay.hpp"
#include "platform/files/files.hpp"
#include "player/player.hpp"
#include "questions/questionPopup.hpp"
#include "questions/questions.hpp"
#include "questions/view/questionLook.hpp"
#include "screens/screens.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/widgets/view.hpp"
#include "support/loopbackServer.hpp"
#include "support/questionDriver.hpp"
#include "support/savedGame.hpp"
#include "support/venueDriver.hpp"

namespace vantoro {
namespace {

/// With every hint on offer.
constexpr int seasoned = 20;
// Lies beyond the twenty seats that a seasoned game has filled, so its question is still open to
// play.
constexpr int freeSeat = 24;

// Replaces the whole settings object, so settings already in the given options are lost. A test
// that needs further settings has to write out the full set, as the one that fetches pictures
// does.
TestOptions withOlderPopup(bool isOlder, TestOptions options = {}) {
  options.settings = Json::object({{"isDebug", true}, {"olderQuestionPopup", isOlder}});
  return options;
}

// Returns the common interface, so the same steps can drive either pop-up.
QuestionFlow& popup(GameDriver& game) {
  return game.modules().questions->questionPopup();
}

// The condition reads the open question at every step, so a question must be open before the call
// and stay open until the time is reached.
void runCountdownTo(GameDriver& game, Milliseconds left) {
  ASSERT_TRUE(game.runUntil([&] { return openQuestion(game)->countdown().hasReached(left); }));
}

/// What a question leaves behind.
struct Outcome {
  int credits = 0;
  // The marks and the lock are those of the free seat alone; the other values belong to the player
  // as a whole.
  AnswerMarks marks;
  bool isLocked = false;
  int fiftyfifties = 0;
  int instantWins = 0;
  int wrongInARow = 0;
  double secondsOpen = 0;

  // The defaulted comparison takes in each field, so a field added here is compared between the
  // two pop-ups without further work.
  friend bool operator==(const Outcome&, const Outcome&) = default;
};

// Starts a new game with the chosen pop-up, opens the free seat, lets the given steps play it and
// gathers the result once the seats are ready again. No state carries over from one run to the
// next.
Outcome play(bool isOlder, void (*playQuestion)(GameDriver&)) {
  ReadyGame game({.seatsFilled = seasoned}, withOlderPopup(isOlder));
  // Proves that the setting took effect; otherwise both runs could use the same pop-up and agree
  // for no reason.
  EXPECT_EQ(dynamic_cast<QuestionPopup*>(&popup(game)) != nullptr, isOlder);
  // The clock starts before the seat is tapped and is read after the seats are back, so the
  // duration covers the opening and closing as well as the play.
  const Milliseconds start = game.scope().now();
  EXPECT_TRUE(openSeat(game, freeSeat));
  playQuestion(game);
  EXPECT_TRUE(waitForQuestionToClose(game));
  EXPECT_TRUE(waitForSeats(game));
  const Player& player = game.player();
  const double secondsOpen = (game.scope().now() - start) / 1s;
  // The designated initialisers follow the order of the fields, as the language requires. Rounding
  // to tenths hides a difference of a frame or so: 12.34 becomes 12.3, which allows the exact
  // comparison of two runs.
  return {.credits = player.consumableData.playerCredits,
          .marks = player.prevA[freeSeat],
          .isLocked = player.prevT.contains(freeSeat),
          .fiftyfifties = player.consumableData.fiftyfifties,
          .instantWins = player.consumableData.instantWins,
          .wrongInARow = game.progress().counters.wrongInARow,
          .secondsOpen = std::round(secondsOpen * 10) / 10};
}

// Plays each case once with either pop-up. The credits are also checked against a fixed number, so
// a change that shifted both pop-ups alike would still be noticed.
TEST(OlderPopup, ChargesJudgesRefundsAndSavesAsTheCurrentOneDoes) {
  // A game starts with 800 credits and a question costs 100. A right answer returns about 5 for
  // each second left of the 20, rounded down: 12.35 s give 61 and so 761, and 5.1 s give 25 and so
  // 725. Cases without a win stay at 700.
  const struct {
    const char* name;
    void (*play)(GameDriver&);
    int credits;
  } cases[] = {
      {"right",
       [](GameDriver& game) {
         runCountdownTo(game, 12350ms);
         ASSERT_TRUE(chooseAnswer(game, rightAnswer(game)));
       },
       761},
      {"wrong", [](GameDriver& game) { ASSERT_TRUE(chooseAnswer(game, wrongAnswer(game))); }, 700},
      {"time-out", [](GameDriver& game) { runCountdownTo(game, 0s); }, 700},
      {"fifty-fifty, then right",
       [](GameDriver& game) {
         ASSERT_TRUE(tapHint(game, Hint::fiftyFifty));
         ASSERT_TRUE(chooseAnswer(game, rightAnswer(game)));
       },
       773},
      {"instant win",
       [](GameDriver& game) {
         runCountdownTo(game, 5100ms);
         ASSERT_TRUE(tapHint(game, Hint::instantWin));
       },
       725},
      {"ask a friend, then leave",
       [](GameDriver& game) {
         ASSERT_TRUE(tapHint(game, Hint::askFriend));
         EXPECT_TRUE(game.context().showing.isLookingAtShare());
         popup(game).forceQuitQuestion();
       },
       700},
  };
  for (const auto& [name, playQuestion, credits] : cases) {
    Outcome older = play(true, playQuestion);
    Outcome current = play(false, playQuestion);
    EXPECT_EQ(older.credits, credits) << name;
    // Ask a friend is there at once, where the current pop-up slides it in first.
    if (name == std::string_view("ask a friend, then leave"))
      older.secondsOpen = current.secondsOpen;
    EXPECT_EQ(older, current) << name;
  }
}

TEST(OlderPopup, AnAdTokenQuestionTakesThePlaceOfTheFirstQuestionPaidAheadAndClearsTheBar) {
  ReadyGame game({.seatsFilled = seasoned}, withOlderPopup(true));
  // The starting sum for both checks below, taken before anything is paid.
  const int before = game.player().consumableData.playerCredits;
  // Takes one price with no question open. The ad-token question then adds no charge, so the sum
  // is still only one price lower after it.
  popup(game).takePriceAhead();
  const Ref<Group> middle = game.modules().overlay->menuOverlay.getUIButtonGroup();
  popup(game).show(nullptr, game.player().seating.seat(freeSeat), /*isAdToken=*/true);
  game.run(1s);
  EXPECT_LT(middle->x, 0) << "The bar's middle makes way for the question.";
  popup(game).forceQuitQuestion();
  ASSERT_TRUE(waitForQuestionToClose(game));
  game.run(1s);
  // The wait of a second lets the bar slide back; its middle has to return to exactly 0.
  EXPECT_EQ(middle->x, 0);
  EXPECT_EQ(game.player().consumableData.playerCredits, before - CreditData::creditsToAnswer);

  // The price paid ahead was spent on the ad-token question: the next one is charged.
  ASSERT_TRUE(waitForSeats(game));
  ASSERT_TRUE(openSeat(game, freeSeat + 1));
  // Two prices in all: the one paid ahead and the one for this seat.
  EXPECT_EQ(game.player().consumableData.playerCredits, before - 2 * CreditData::creditsToAnswer);
}

// Follows one question through its looks before, during and at the end of the countdown, so the
// checks depend on their order.
TEST(OlderPopup, LooksAsItDid) {
  ReadyGame game({.seatsFilled = seasoned}, withOlderPopup(true));
  ASSERT_TRUE(openSeat(game, freeSeat));
  // The seat's number on the card, and ask-a-friend in its place before the countdown starts.
  EXPECT_TRUE(game.shows("Question 24"));
  EXPECT_TRUE(game.shows("hint1"));
  EXPECT_FALSE(openQuestion(game)->isRunning());

  ASSERT_TRUE(waitForCountdown(game));
  const auto second = game.find("answer2");
  // A finger held on the first answer dims the second to half.
  game.touchDown(game.find("answer1")->localToContent());
  game.run(300ms);
  EXPECT_DOUBLE_EQ(second->parent()->alpha, 0.5);
  // Lifting 2000 units below the answer is well outside it, so nothing is chosen and the question
  // runs on for the hint that follows.
  game.touchUp(game.find("answer1")->localToContent() + Vec2(0, 2000));
  game.run(300ms);

  // Sampled just before the tap, so the check counts the sound of this one hint and no earlier
  // ones.
  const int hintSounds = game.timesPlayed("Hint");
  ASSERT_TRUE(tapHint(game, Hint::fiftyFifty));
  EXPECT_EQ(game.timesPlayed("Hint"), hintSounds + 1);

  // The answers stay as they were as the time runs out.
  runCountdownTo(game, 0s);
  game.run(300ms);
  EXPECT_DOUBLE_EQ(second->parent()->alpha, 1);
}

TEST(OlderPopup, FetchesItsPicturesAndShowsEachQuestionsOwn) {
  LoopbackServer server;
  // The list has to be served before the game is built; it names seat 24 and no other.
  server.serve("/dud3o8d/Ondrela/qData/assetList_v1.json", R"(["24"])");
  ReadyGame game({.seatsFilled = seasoned}, {.settings = Json::object({{"isDebug", true},
                                                                       {"olderQuestionPopup", true},
                                                                       {"s3Path", server.url()}})});
  // The wildcard answers for any picture name, so seat 25 goes without one because of the list and
  // not because a download failed. The route is added this late because the picture's bytes are
  // read through the game's own files.
  server.serve("/dud3o8d/Ondrela/qData/img/*",
               game->files.read("qImgs/qImgDefault.jpg", Directory::resources).value());
  game.edition().hasQuestionImages = true;
  game.modules().questions->getAssetFiles();
  // Five steps have to be enough for both the list and the picture to arrive, the file being named
  // after the seat with a language suffix.
  game.step(5);
  ASSERT_TRUE(game->files.exists("24en.jpg"));
  for (const auto& [seat, hasPicture] : {std::pair(24, true), std::pair(25, false)}) {
    ASSERT_TRUE(waitForSeats(game));
    ASSERT_TRUE(openSeat(game, seat));
    EXPECT_EQ(game.shows("questionPicture"), hasPicture) << seat;
    popup(game).forceQuitQuestion();
    ASSERT_TRUE(waitForQuestionToClose(game));
  }
}

TEST(OlderPopup, TheLandscapeAnswersStandTwoByTwoWithTheHintsAtTheirOuterEdges) {
  ReadyGame game({.seatsFilled = seasoned}, withOlderPopup(true));
  // Turned before the seat is opened, so the question is laid out in landscape from the start.
  game.turn();
  ASSERT_TRUE(openSeat(game, freeSeat));
  // The third hint is the last to come up; once it is there and has had a second to settle, all
  // three can be measured.
  ASSERT_TRUE(game.waitFor("hint3", 15s));
  game.run(1s);
  const auto bounds = [&](const std::string& name) { return game.find(name)->contentBounds(); };
  EXPECT_NEAR(bounds("answer1").yMin, bounds("answer2").yMin, 1);
  // y grows downwards, so the bottom of answer 1 above the top of answer 3 means two separate
  // rows.
  EXPECT_LT(bounds("answer1").yMax, bounds("answer3").yMin);
  EXPECT_NEAR(bounds("hint1").xMin, bounds("answer3").xMin, 1);
  EXPECT_NEAR(bounds("hint3").xMax, bounds("answer4").xMax, 1);
  // Each hint has to end before the next begins, so the three stand in order without overlapping.
  EXPECT_LT(bounds("hint1").xMax, bounds("hint2").xMin);
  EXPECT_LT(bounds("hint2").xMax, bounds("hint3").xMin);
  EXPECT_LE(bounds("hint2").yMax, game.visibleBounds().yMax);
}

TEST(OlderPopup, AnInstantWinIsOnceAndClosesOnce) {
  ReadyGame game({.seatsFilled = seasoned}, withOlderPopup(true));
  // Counts the calls of the closing callback, which has to come exactly once however many things
  // ask the question to close.
  int closes = 0;
  popup(game).show([&] { ++closes; }, game.player().seating.seat(freeSeat), false);
  runCountdownTo(game, 7s);
  game.tap("hint3");
  // Neither a second win nor a fifty-fifty helps a seat that is filled.
  game.tap("hint3");
  game.tap("hint2");
  game.tap(game.find(answerButtonName(rightAnswer(game)))->localToContent());
  game.tap(game.find(answerButtonName(rightAnswer(game)))->localToContent());
  // Asks for the close once more after the taps; together they may still lead to a single
  // callback.
  popup(game).returnToGame();
  game.run(3s);
  EXPECT_EQ(closes, 1);
  // One of the five instant wins is spent although the hint was tapped twice, and all five
  // fifty-fifties remain.
  EXPECT_EQ(game.player().consumableData.instantWins, 4);
  EXPECT_EQ(game.player().consumableData.fiftyfifties, 5);
  // Seven seconds left at 5 credits each return 35 of the 100 paid; the tolerance allows for the
  // frames around the tap.
  EXPECT_NEAR(game.player().consumableData.playerCredits, 735, 2);
}

TEST(OlderPopup, AfterAnInstantWinOnlyALiftOnTheAnswerLastHeldCloses) {
  ReadyGame game({.seatsFilled = seasoned}, withOlderPopup(true));
  int closes = 0;
  popup(game).show([&] { ++closes; }, game.player().seating.seat(freeSeat), false);
  // The instant win comes up with 8 seconds left, so this is the earliest moment it can be tapped.
  runCountdownTo(game, 8s);
  const int held = wrongAnswer(game);
  const auto centre = [&](int answer) {
    return game.find(answerButtonName(answer))->localToContent();
  };
  const auto opacity = [&](int answer) {
    return game.find(answerButtonName(answer))->parent()->alpha;
  };
  game.touchDown(centre(held));
  game.run(100ms);
  // Lifted far below the answer, so it is not chosen, yet it stays the answer last held, which the
  // steps after the win rely on.
  game.touchUp(centre(held) + Vec2(0, 2000));
  ASSERT_TRUE(tapHint(game, Hint::instantWin));
  // Gives the fade time to finish, so the exact 0.2 can be compared.
  game.run(260ms);
  EXPECT_DOUBLE_EQ(opacity(held), 0.2);

  // The right answer was never held: lifting a finger there brings the others back, and no more.
  game.tap(centre(rightAnswer(game)));
  game.run(260ms);
  EXPECT_EQ(closes, 0);
  EXPECT_DOUBLE_EQ(opacity(held), 1);
  // The same kind of tap that did nothing on the right answer closes here, because this is the
  // answer that was held before the win.
  game.tap(centre(held));
  game.step(2);
  EXPECT_EQ(closes, 1);
}

TEST(OlderPopup, TheSimulatorExplainsTheFiftyFiftyOnlyWithTheTutorialsOn) {
  for (const bool isOlder : {false, true}) {
    ReadyGame game({.seatsFilled = seasoned,
                    .adjust =
                        [](Player& player) {
                          // The hint counts as not yet explained while the tutorials are off,
                          // which is the combination that tells the two pop-ups apart.
                          player.explained(TutorialFlag::hasExplainedHint1, false);
                          player.setSetting(Setting::isUsingTutorials, false);
                        }},
                   withOlderPopup(isOlder, {.device = "simulator"}));
    ASSERT_TRUE(openSeat(game, freeSeat));
    ASSERT_TRUE(
        game.runUntil([&] { return game.player().progress().tutorial.hasExplainedHint1; }, 20s));
    game.run(1s);
    // Both pop-ups mark the hint as explained, so that flag cannot tell them apart; the open host
    // pop-up can, and only the current one shows it.
    EXPECT_EQ(game.context().showing.hasInfoPopupOpen(), !isOlder) << isOlder;
  }
}

TEST(OlderPopup, AsksAFriendATenthOfASecondAfterTheFlash) {
  ReadyGame game({.seatsFilled = seasoned}, withOlderPopup(true));
  ASSERT_TRUE(openSeat(game, freeSeat));
  ASSERT_TRUE(tapHint(game, Hint::askFriend));
  const auto& share = game.modules().screens->sharePopup;
  // At 550 ms the picture has been saved but the share screen is not up; 100 ms later it is. The
  // two checks pin its opening to that gap.
  game.run(550ms);
  EXPECT_FALSE(share.isShowing());
  EXPECT_TRUE(game->files.exists("hintcapture.jpg"));
  game.run(100ms);
  EXPECT_TRUE(share.isShowing());
}

TEST(OlderPopup, LeavingInTheSlideInStartsNoCountdown) {
  ReadyGame game({}, withOlderPopup(true));
  int closes = 0;
  popup(game).show([&] { ++closes; }, game.player().seating.seat(1), false);
  // Short enough to leave while the question is still sliding in, before the countdown has been
  // started.
  game.run(100ms);
  game.press("back");
  game.answerAlert("Exit");
  game.run(2s);
  // A late request to return, made after the question has gone, must not run the callback again.
  popup(game).returnToGame();
  game.run(2s);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(game.context().question.startedQuestionTimer());
  EXPECT_TRUE(game.player().prevT.contains(1));
  // Leaving locks the seat but puts no mark on any answer.
  EXPECT_FALSE(game.player().prevA[1].isTried());
}

TEST(OlderPopup, AnAnswerChosenWithTheRemoteSwellsAsATouchedOneDoes) {
  ReadyGame game({}, withOlderPopup(true, {.device = "tv"}));
  ASSERT_TRUE(openSeat(game, 2));
  ASSERT_TRUE(waitForCountdown(game));
  const auto plate = game.find("answer1");
  const Bounds resting = plate->contentBounds();
  // No arrow key is pressed first, so the choice falls on the answer that has the focus at the
  // start, the first one.
  game.press("center");
  Bounds swollen = resting;
  for (int frame = 0; frame < 60; ++frame) {
    game.step();
    // The union keeps the largest extent seen in any of the 60 frames, so the test need not know
    // in which frame the swelling peaks.
    swollen = swollen.unitedWith(plate->contentBounds());
  }
  EXPECT_EQ(openQuestion(game)->lastSelectedAnswer(), 1);
  // The plate grows by 1 percent in width but 5 percent in height: one 100 units high peaks at
  // 105.
  EXPECT_NEAR(swollen.width() / resting.width(), 1.01, 0.002);
  EXPECT_NEAR(swollen.height() / resting.height(), 1.05, 0.005);
}

TEST(OlderPopup, TheRemotesFiftyFiftyWaitsForTheCountdown) {
  ReadyGame game({.seatsFilled = seasoned}, withOlderPopup(true, {.device = "tv"}));
  ASSERT_TRUE(openSeat(game, freeSeat));
  // The fifty-fifty comes up with 15 seconds left, so at 14 the remote can reach it.
  runCountdownTo(game, 14s);
  for (const char* key : {"down", "down"}) {
    game.press(key);
    game.step(2);
  }
  ASSERT_TRUE(chooseAnswer(game, rightAnswer(game)));
  // Pressed after an answer was chosen, when the countdown no longer runs. Had the hint still
  // worked, the fifty-fifties would have dropped from 5 to 4.
  game.press("center");
  game.step(2);
  EXPECT_EQ(game.player().consumableData.fiftyfifties, 5);
  EXPECT_EQ(openQuestion(game)->phase(), QuestionPhase::judging);
}

}  // namespace
}  // namespace vantoro
