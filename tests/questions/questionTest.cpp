// Text questions, played through the real game.

#include <gmock/gmock.h>

#include "ads/ads.hpp"
#include "platform/files/files.hpp"
#include "questions/questions.hpp"
#include "questions/view/questionLook.hpp"
#include "screens/screens.hpp"
#include "server/server.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/widgets/view.hpp"
#include "support/questionDriver.hpp"
#include "support/savedGame.hpp"
#include "support/venueDriver.hpp"

namespace vantoro {
namespace {

using testing::ElementsAre;

/// With every hint on offer.
constexpr int seasoned = 20;
// Above the twenty seats filled in a seasoned game, so it is still unanswered.
constexpr int freeSeat = 24;

int credits(GameDriver& game) {
  return game.player().consumableData.playerCredits;
}

QuestionFlow& popup(GameDriver& game) {
  return game.modules().questions->questionPopup();
}

// Needs an open question for its whole run, since the condition reads the countdown at every step.
void runCountdownTo(GameDriver& game, Milliseconds left) {
  ASSERT_TRUE(game.runUntil([&] { return openQuestion(game)->countdown().hasReached(left); }));
}

/// The game time until the question has gone.
double secondsToClose(GameDriver& game) {
  const Milliseconds start = game.scope().now();
  EXPECT_TRUE(waitForQuestionToClose(game));
  return (game.scope().now() - start) / 1s;
}

struct RecordedAnalytics : GoogleAnalytics {
  void logEvent(const AnalyticsEvent& event) override {
    // Events of other categories are dropped, so the tests can compare the complete list of labels
    // exactly.
    if (event.category == "Questions") labels.push_back(event.label);
  }
  std::vector<std::string> labels;
};

// Takes the place of the connection to the server. Requests for friends' times are kept
// unanswered, so a test decides when, and in which order, the replies arrive.
struct FriendsServer : RemoteConnect {
  using RemoteConnect::RemoteConnect;
  void getFriendsTime(int, bool, Callback<std::vector<FriendTimeRow>> callback) override {
    replies.push_back(std::move(callback));
  }
  void postTime(const AnswerTime& answer) override { times.push_back(answer); }
  std::vector<Callback<std::vector<FriendTimeRow>>> replies;
  std::vector<AnswerTime> times;
};

std::vector<std::string>& recordAnalytics(GameDriver& game) {
  auto analytics = std::make_unique<RecordedAnalytics>();
  // Taken before the pointer is moved. The move hands over ownership but leaves the object where
  // it is, so the reference stays good as long as these analytics remain installed.
  auto& labels = analytics->labels;
  game.modules().ads.googleAnalytics = std::move(analytics);
  return labels;
}

// Has to be called before a seat is opened if that question's requests are to be recorded. The
// result refers to the installed connection and ends with it.
FriendsServer& logInWithFriends(GameDriver& game) {
  game.login().account.hasLoggedIn = true;
  game.login().account.userType = UserType::facebook;
  Server& server = game.modules().server;
  server.remoteConnect =
      std::make_unique<FriendsServer>(game.context(), server.events, server.login, game.player());
  return static_cast<FriendsServer&>(*server.remoteConnect);
}

// Follows one right answer from the price to the saved game, including what is refunded, logged
// and sent to the server.
TEST(Question, ARightAnswerFillsTheSeatAndRefundsTheTimeLeft) {
  ReadyGame game;
  const auto& labels = recordAnalytics(game);
  const FriendsServer& server = logInWithFriends(game);
  ASSERT_TRUE(openSeat(game, 1));
  EXPECT_EQ(credits(game), 700);
  runCountdownTo(game, 12350ms);
  EXPECT_TRUE(game.shows("0:12"));
  ASSERT_TRUE(chooseAnswer(game, rightAnswer(game)));
  const QuestionState& question = game.context().question;
  EXPECT_EQ(question.currentQuestion(), 1);

  // The terms are the stages between the choice and the closed question, 3.58 seconds in all; a
  // change to any one of them shows up here.
  EXPECT_NEAR(secondsToClose(game), 1.2 + 0.5 + 1.08 + 0.3 + 0.5, 0.08);
  // 12.35 seconds left at 5 credits each make 61 after rounding down, on top of the 700 that
  // remained.
  EXPECT_EQ(credits(game), 761);
  EXPECT_THAT(labels, ElementsAre("First Answer Correct"));
  ASSERT_EQ(server.times.size(), 1);
  // The time posted is the time used, not the time left: 20 minus 12.35 is 7.65, plus about one
  // frame.
  EXPECT_NEAR(server.times[0].score, 7.67, 0.04);
  // The rebuilt venue has seen to the seat, which stays the last one answered right.
  ASSERT_TRUE(waitForVenue(game));
  EXPECT_FALSE(question.didJustAnswerQuestionCorrectly());
  EXPECT_EQ(question.lastCorrectAnswer(), 1);
  // A crash gives no chance to save on the way out, so the seat and the streak must have been
  // stored already.
  game.crashAndRestart();
  ASSERT_TRUE(waitForVenue(game));
  EXPECT_EQ(game.progress().scores.seatsFilled, 1);
  EXPECT_EQ(game.progress().counters.correctInARow, 1);
}

TEST(Question, AWrongAnswerLocksTheSeatAndStaysCrossedOut) {
  // The streak starts at 2 so that its reset to 0 can be seen.
  ReadyGame game({.adjust = [](Player& player) { progressOf(player).counters.correctInARow = 2; }});
  const auto& labels = recordAnalytics(game);
  const int slides = game.timesPlayed("Menu_Slide");
  ASSERT_TRUE(openSeat(game, 1));
  const int wrong = wrongAnswer(game);
  ASSERT_TRUE(chooseAnswer(game, wrong));
  EXPECT_NEAR(secondsToClose(game), 1.2 + 1.8 + 0.5, 0.05);
  EXPECT_EQ(game.timesPlayed("Menu_Slide") - slides, 2) << "one slide in, one out";
  EXPECT_EQ(credits(game), 700);
  EXPECT_EQ(game.player().prevA[1][wrong], Mark::wrong);
  EXPECT_EQ(game.progress().counters.correctInARow, 0);
  EXPECT_EQ(game.progress().counters.wrongInARow, 1);
  // Lifts the lock by hand so that the seat can be opened again at once; the result of 1 proves
  // that it was locked.
  ASSERT_EQ(game.player().prevT.erase(1), 1);

  ASSERT_TRUE(openSeat(game, 1));
  // An answer crossed out earlier cannot be chosen a second time.
  EXPECT_FALSE(chooseAnswer(game, wrong));
  EXPECT_TRUE(game.shows("cross"));
  ASSERT_TRUE(answerRight(game));
  // Answering right wipes the earlier wrong mark, and the label is no longer that of a first
  // answer.
  EXPECT_EQ(game.player().prevA[1].count(Mark::wrong), 0);
  EXPECT_THAT(labels, ElementsAre("First Answer Wrong", "Answer Correct"));
}

TEST(Question, AFingerThatSlidesOffChoosesNothing) {
  ReadyGame game;
  ASSERT_TRUE(openSeat(game, 1));
  ASSERT_TRUE(waitForCountdown(game));
  const auto second = game.find("answer2");
  // Pressed on the first answer and released over the second: neither counts as chosen, and the
  // dimmed answer recovers while the countdown goes on.
  game.drag(game.find("answer1")->localToContent(), second->localToContent());
  EXPECT_LT(second->parent()->alpha, 1);
  game.run(300ms);
  EXPECT_EQ(second->parent()->alpha, 1);
  EXPECT_TRUE(openQuestion(game)->isRunning());
}

TEST(Question, TimingOutOrLeavingLocksTheSeatButIsNoWrongAnswer) {
  for (const bool leaves : {false, true}) {
    ReadyGame game;
    ASSERT_TRUE(openSeat(game, 1));
    ASSERT_TRUE(waitForCountdown(game));
    game.press("back");
    EXPECT_THAT(game.alertText(), testing::StartsWith("Exit Question?"));
    if (leaves) game.answerAlert("Exit");
    // If the alert is left unanswered, the countdown runs on beneath it: 20 seconds, and about 2
    // more until the question has gone. The alert has to vanish by itself as well.
    EXPECT_NEAR(secondsToClose(game), leaves ? 0.5 : 22, 0.1);
    EXPECT_EQ(game.alertText(), "");
    EXPECT_TRUE(game.player().prevT.contains(1));
    EXPECT_FALSE(game.player().prevA[1].isTried());
    EXPECT_EQ(game.progress().counters.wrongInARow, 0);
    EXPECT_EQ(credits(game), 700);
  }
}

TEST(Question, TheDeviceShakesAtEachMarkAndAtTheTimeOut) {
  ReadyGame game({}, {.device = "phone"});
  ASSERT_TRUE(openSeat(game, 1));
  game.player().setSetting(Setting::canVibrate, true);
  runCountdownTo(game, 0s);
  // Ten short patterns, one for each mark, then a single one ten times as long at the time-out.
  // Comparing the whole list also fixes the order.
  std::vector<std::vector<int>> expected(10, {0, 10});
  expected.push_back({0, 100});
  EXPECT_EQ(game.fakes.vibrator.patterns, expected);
}

TEST(Question, LeavingAfterTheAnswerClosesWithItsVerdict) {
  for (const bool isPicture : {false, true}) {
    for (const bool isRight : {false, true}) {
      ReadyGame game({}, isPicture ? pictureEdition() : TestOptions());
      ASSERT_TRUE(openSeat(game, 1));
      ASSERT_TRUE(waitForCountdown(game));
      ASSERT_TRUE(chooseAnswer(game, isRight ? rightAnswer(game) : wrongAnswer(game)));
      // Only 100 ms after the choice, well before the verdict would normally be shown, so the
      // result must already be settled.
      game.run(100ms);
      game.press("back");
      // A picture question has nothing left to lose, so it asks nothing.
      if (!isPicture) game.answerAlert("Exit");
      EXPECT_EQ(game.alertText(), "");
      // Leaving cuts the usual closing sequence of several seconds down to little more than the
      // slide out.
      EXPECT_LT(secondsToClose(game), 0.6) << isPicture << isRight;
      ASSERT_TRUE(waitForSeats(game));
      EXPECT_EQ(game.progress().scores.seatsFilled, isRight ? 1 : 0);
      EXPECT_EQ(game.player().prevA[1].isTried(), true);
      EXPECT_EQ(game.player().prevT.contains(1), !isRight);
    }
  }
}

TEST(Question, AnAnswerStandsThroughASuspendOrAForcedClose) {
  // A right answer passes through stages that end at 1.2, 1.7 and 2.78 seconds, so these three
  // moments fall into the first, second and third of them.
  for (const Milliseconds after : {100ms, 1400ms, 2000ms}) {
    for (const bool suspends : {false, true}) {
      ReadyGame game;
      ASSERT_TRUE(openSeat(game, 1));
      ASSERT_TRUE(chooseAnswer(game, rightAnswer(game)));
      game.run(after);
      suspends ? game.suspendFor(1s) : popup(game).returnToGame({.forceClose = true});
      ASSERT_TRUE(waitForSeats(game));
      EXPECT_EQ(game.progress().scores.seatsFilled, 1);
      EXPECT_EQ(game.progress().counters.wrongInARow, 0);
      // Chosen as soon as the countdown starts, the answer gets back 99 of the 100 credits, and
      // the interruption neither loses nor repeats the refund.
      EXPECT_EQ(credits(game), 799);
    }
  }
}

// Undecided play counts as wrong once it is suspended. A wrong answer already given is not counted
// twice, a time-out stays uncounted, and a question that is already returning to the game does not
// even lock its seat.
TEST(Question, ASuspendCountsAsWrongOnlyWhileTheQuestionIsUndecided) {
  const struct {
    void (*play)(GameDriver&);
    int wrongInARow;
    bool isLocked;
  } cases[] = {{[](GameDriver&) {}, 1, true},
               {[](GameDriver& game) { chooseAnswer(game, wrongAnswer(game)); }, 1, true},
               {[](GameDriver& game) { runCountdownTo(game, 0s); }, 0, true},
               {[](GameDriver& game) { popup(game).returnToGame(); }, 0, false}};
  for (const auto& [play, wrongInARow, isLocked] : cases) {
    ReadyGame game;
    ASSERT_TRUE(openSeat(game, 1));
    ASSERT_TRUE(waitForCountdown(game));
    play(game);
    game.suspendFor(1s);
    ASSERT_TRUE(waitForSeats(game));
    EXPECT_EQ(game.progress().counters.wrongInARow, wrongInARow);
    EXPECT_EQ(game.player().prevT.contains(1), isLocked);
  }
}

// Leaves one question by back and another after its time-out, then opens a third. A timer or touch
// handler that outlived its own question would close this one.
TEST(Question, NothingLeftByOneQuestionClosesTheNext) {
  ReadyGame game({.seatsFilled = 1});
  ASSERT_TRUE(openSeat(game, 1));
  game.run(1s);
  game.press("back");
  ASSERT_TRUE(waitForSeats(game));
  ASSERT_TRUE(openSeat(game, 2));
  runCountdownTo(game, 0s);
  popup(game).returnToGame();
  game.run(QuestionRules::slideInTime);

  popup(game).show(nullptr, game.player().seating.seat(3), false);
  game.run(2s);
  // Two seconds in, a tap on the card must not close a question that is still to be answered.
  game.tap("questionCard");
  game.run(2s);
  ASSERT_NE(openQuestion(game), nullptr);
  EXPECT_TRUE(openQuestion(game)->isRunning());
}

TEST(Question, AFilledSeatIsFreeToLookAt) {
  ReadyGame game({.seatsFilled = seasoned});
  ASSERT_TRUE(openSeat(game, 1));
  game.run(10s);
  EXPECT_TRUE(game.shows("tick"));
  // Ten seconds have passed and the clock still shows the full time, so no countdown runs on a
  // filled seat.
  EXPECT_TRUE(game.shows("0:20"));
  EXPECT_FALSE(game.find("hint1"));
  game.tap("answer2");
  // A tap on any answer is not judged here but closes the view, with no price taken and no
  // question counted as opened.
  EXPECT_NEAR(secondsToClose(game), 0.5, 0.05);
  EXPECT_EQ(credits(game), 800);
  EXPECT_EQ(game.progress().counters.numberOfQuestionsOpened, 0);
}

TEST(Question, AnAdTokenPaysAndNothingIsRefunded) {
  ReadyGame game({.credits = 300});
  popup(game).show(nullptr, game.player().seating.seat(1), /*isAdToken=*/true);
  ASSERT_TRUE(game.waitFor("Ad sponsored question"));
  EXPECT_TRUE(game.context().question.isAdTokenQuestion());
  ASSERT_TRUE(answerRight(game));
  // Neither the price of 100 nor a refund of nearly 100 touches the sum.
  EXPECT_NEAR(credits(game), 300, 2);
  EXPECT_FALSE(game.context().question.isAdTokenQuestion());
}

TEST(Question, ATurnKeepsTheTimeLeftTheHintsAndTheMarks) {
  ReadyGame game({.seatsFilled = seasoned});
  ASSERT_TRUE(openSeat(game, freeSeat));
  ASSERT_TRUE(tapHint(game, Hint::fiftyFifty));
  runCountdownTo(game, 10s);
  game.turn();
  // The two answers removed by the fifty-fifty must still be crossed out in the new layout.
  EXPECT_EQ(game.findAll("cross").size(), 2);
  EXPECT_TRUE(game.shows("hint2"));
  ASSERT_TRUE(chooseAnswer(game, rightAnswer(game)));
  game.turn();
  // Ten of the 20 seconds are left, so the bar covers about half the screen's width, measured
  // after a second turn with the countdown stopped.
  EXPECT_NEAR(game.find("timerBar")->contentBounds().width(), game.context().screen.W / 2, 50);
  ASSERT_TRUE(waitForQuestionToClose(game));
  EXPECT_NEAR(credits(game), 750, 3);
}

TEST(Hints, ComeUpByTimeLeftAndSeatsFilled) {
  const struct {
    int seatsFilled;
    // The cases stand on either side of each limit: the second hint needs 13 seats filled and
    // comes at 15 seconds, the third needs 19 and comes at 8.
    std::vector<int> secondsLeft;
  } cases[] = {{12, {20}}, {13, {20, 15}}, {18, {20, 15}}, {19, {20, 15, 8}}};
  for (const auto& [seatsFilled, expected] : cases) {
    ReadyGame game({.seatsFilled = seatsFilled});
    popup(game).show(nullptr, game.player().seating.seat(freeSeat), false);
    std::vector<int> secondsLeft;
    for (const Hint hint : allHints) {
      // Also copes with no question being open yet, as just after show.
      const auto isUp = [&] { return openQuestion(game) && game.find(hintButtonName(hint)); };
      // Longer than the gap between any two hints, yet short enough that the question stays open:
      // 13 seconds after the hint at 15 there are still 2 left. Running out of time therefore
      // means that no further hint is coming.
      if (!game.runUntil(isUp, 13s)) break;
      secondsLeft.push_back(std::lround(openQuestion(game)->countdown().time() / 1s));
    }
    EXPECT_EQ(secondsLeft, expected) << seatsFilled;
  }
}

TEST(Hints, TheHostExplainsOneAQuestionWhileTheCountdownWaits) {
  ReadyGame game({.seatsFilled = seasoned, .adjust = [](Player& player) {
                    // Both explanations are outstanding, so the test can see that one question
                    // gives just the first.
                    player.explained(TutorialFlag::hasExplainedHint1, false);
                    player.explained(TutorialFlag::hasExplainedHint2, false);
                  }});
  ASSERT_TRUE(openSeat(game, freeSeat));
  // Longer than a whole countdown; the question survives because the clock is held at 15 seconds
  // until the host is dismissed.
  game.run(30s);
  EXPECT_TRUE(game.context().showing.hasInfoPopupOpen());
  EXPECT_FALSE(game.context().question.startedQuestionTimer());
  EXPECT_TRUE(game.shows("0:15"));
  ASSERT_TRUE(closeHostPopup(game));
  EXPECT_TRUE(game.context().question.startedQuestionTimer());
  ASSERT_TRUE(game.waitFor("hint3"));
  EXPECT_TRUE(game.shows("armpoint"));
  // The second explanation stays unused and is left for a later question.
  EXPECT_FALSE(game.player().progress().tutorial.hasExplainedHint2);
  game.press("back");
  game.answerAlert("Exit");
  EXPECT_FALSE(game.find("armpoint"));
}

TEST(Hints, FiftyFiftyRemovesTwoThenOneThenNothing) {
  ReadyGame game({.seatsFilled = seasoned});
  ASSERT_TRUE(openSeat(game, freeSeat));
  // Of the three wrong answers the first use removes two and the second the last one. A third
  // finds nothing to remove and costs nothing, so the stock goes 5, 4, 3, 3.
  for (const auto& [crosses, left] : {std::pair(2, 4), {3, 3}, {3, 3}}) {
    ASSERT_TRUE(tapHint(game, Hint::fiftyFifty));
    EXPECT_EQ(game.player().prevA[freeSeat].count(Mark::wrong), crosses);
    EXPECT_EQ(game.player().consumableData.fiftyfifties, left);
  }
  ASSERT_TRUE(tapHint(game, Hint::instantWin));
  // With only the right answer left the instant win is not spent either, and the seat can still be
  // answered by hand.
  EXPECT_EQ(game.player().consumableData.instantWins, 5);
  ASSERT_TRUE(answerRight(game));
}

TEST(Hints, AnInstantWinFillsTheSeatButNeedsOneInHand) {
  ReadyGame game({.seatsFilled = seasoned});
  const auto& labels = recordAnalytics(game);
  // A reference to the player's live stock, so it can be emptied and refilled while the question
  // is open.
  int& instantWins = game.player().consumableData.instantWins;
  ASSERT_TRUE(openSeat(game, freeSeat));
  instantWins = 0;
  ASSERT_TRUE(tapHint(game, Hint::instantWin));
  // With none in hand the tap has no effect, and the countdown goes on.
  EXPECT_TRUE(openQuestion(game)->isRunning());

  instantWins = 1;
  runCountdownTo(game, 5100ms);
  game.tap("hint3");
  EXPECT_NEAR(secondsToClose(game), 0.5 + 0.44 + 0.5, 0.06);
  EXPECT_TRUE(game.player().prevA[freeSeat].isRight());
  EXPECT_EQ(instantWins, 0);
  EXPECT_EQ(credits(game), 725);
  // A win by hint fills the seat but does not count among the answers given right in this session.
  EXPECT_EQ(game.player().session().sessionAnswersRight, 0);
  // A single label also shows that the tap without a win in hand logged nothing.
  EXPECT_THAT(labels, ElementsAre("Hint used: I win"));
}

TEST(Hints, AskingAFriendSavesAPictureAndLeavesNothingBehindIfCutShort) {
  ReadyGame game;
  // Drawing has to be on for the screen to be saved as a picture.
  game.enableDrawing();
  ASSERT_TRUE(openSeat(game, 1));
  ASSERT_TRUE(tapHint(game, Hint::askFriend));
  EXPECT_TRUE(game.context().showing.isLookingAtShare());
  // Interrupts the hint after it was tapped but before its picture is taken. The next question
  // must find neither the share flag nor the file.
  game.suspendFor(1s);
  popup(game).forceQuitQuestion();
  ASSERT_TRUE(waitForSeats(game));
  ASSERT_TRUE(openSeat(game, 2));
  EXPECT_FALSE(game.context().showing.isLookingAtShare());
  EXPECT_FALSE(game->files.exists("hintcapture.jpg"));

  ASSERT_TRUE(tapHint(game, Hint::askFriend));
  // Left undisturbed this time, the same hint has written a readable picture after 600 ms.
  game.run(600ms);
  EXPECT_TRUE(game->stage.pictureSize("hintcapture.jpg", Directory::documents));
}

TEST(Question, ARatingIsAskedForAfterTheHundredthSeat) {
  ReadyGame game({.seatsFilled = 99, .adjust = [](Player& player) {
                    // Clears a refusal, so that the player may still be asked.
                    progressOf(player).rating.refusedRateMe = false;
                  }});
  ASSERT_TRUE(openSeat(game, 100));
  ASSERT_TRUE(answerRight(game));
  EXPECT_TRUE(game.runUntil([&] { return game.modules().screens->rateGamePopup.isShowing(); }, 1s));
}

TEST(Question, OpeningASharedSeatReleasesItsCode) {
  ReadyGame game({.adjust = [](Player& player) {
    // Maps each code to the name of the seat it was shared for. Opening seat 1 drops code B and
    // leaves A, which belongs to seat 2.
    player.askedSeats = {{"A", player.seating.seat(2).name}, {"B", player.seating.seat(1).name}};
  }});
  ASSERT_TRUE(openSeat(game, 1));
  EXPECT_THAT(game.player().askedSeats, ElementsAre(testing::Key("A")));
}

TEST(FriendMarkers, StandWhereFriendsAnsweredAndOnlyOnTheirOwnQuestion) {
  ReadyGame game;
  FriendsServer& server = logInWithFriends(game);
  // Two of the pictures named in the rows exist, one of them in a subfolder; friendGone.png does
  // not, and one row names no picture.
  ASSERT_TRUE(game->files.copy("images/heart.png", Directory::resources, "friend1.png"));
  ASSERT_TRUE(game->files.copy("images/heart.png", Directory::resources, "sub/friend2.png"));
  const std::vector<FriendTimeRow> rows{{20, "", "friend1.png"},
                                        {12, "", "friendGone.png"},
                                        {10, "", "sub/friend2.png"},
                                        {8, "", std::nullopt},
                                        {5, "", "friend1.png"}};
  ASSERT_TRUE(openSeat(game, 1));
  ASSERT_TRUE(answerRight(game));
  ASSERT_TRUE(openSeat(game, 2));

  // The first question's reply arrives while the second is open and must put no marker on it.
  // Replies are kept in the order in which they were asked for.
  server.replies.at(0)(rows);
  game.run(1s);
  EXPECT_FALSE(game.find("friend1"));
  server.replies.at(1)(rows);
  // A friend's time of 5 seconds corresponds to 15 left of the 20, so the end of the bar now
  // stands where that marker belongs.
  runCountdownTo(game, 15s);
  game.step();
  // Two rows carry this picture, at 5 and at 20 seconds, yet just one marker stands at this
  // moment.
  ASSERT_EQ(game.findAll("friend1").size(), 1);
  EXPECT_FALSE(game.find("friend2"));
  EXPECT_NEAR(game.find("friend1")->localToContent().x, game.find("timerBar")->contentBounds().xMax,
              4);
}

}  // namespace
}  // namespace vantoro
