/*
 * Opens questions in the current pop-up, the older one and the picture edition, plays them to a
 * chosen ending and shoots the stages on the way, then does the same for the community's
 * questions. Helpers hold the shared paths: one adds friends, one plays to the right answer, one
 * turns the device halfway. They use fatal assertions, which end just the helper, so a test that
 * must stop with it wraps the call in ASSERT_NO_FATAL_FAILURE. Run times are tuned to moments of
 * the animations.
 */
#include <fmt/format.h>

#include "platform/files/files.hpp"
#include "questions/questions.hpp"
#include "screenshots/tour.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/state/showingGate.hpp"
#include "support/communityServer.hpp"
#include "support/loopbackServer.hpp"
#include "support/questionDriver.hpp"
#include "support/savedGame.hpp"
#include "support/venueDriver.hpp"

namespace vantoro {
namespace {

/// Two friends have answered every question.
struct ServerWithFriends : RemoteConnect {
  using RemoteConnect::RemoteConnect;
  // It ignores which question is asked about and calls back at once, so no network or waiting is
  // involved and the rows are there on the first request.
  void getFriendsTime(int, bool, Callback<std::vector<FriendTimeRow>> callback) override {
    callback(std::vector<FriendTimeRow>{{7, "", "friend1.png"}, {3, "", "friend1.png"}});
  }
};

// Call it after the game has started and before the question opens, since it replaces the
// connection the times are fetched through.
void addFriends(GameDriver& game) {
  game.login().account.hasLoggedIn = true;
  game.login().account.userType = UserType::facebook;
  Server& server = game.modules().server;
  server.remoteConnect = std::make_unique<ServerWithFriends>(game.context(), server.events,
                                                             server.login, game.player());
  // Both rows name friend1.png, so a shipped picture is copied under that name to stand for the
  // friends' faces.
  ASSERT_TRUE(game->files.copy("qImgs/qImgDefault.jpg", Directory::resources, "friend1.png"));
}

/// A question from its opening to its right answer, with a hint on the way.
void playToTheRightAnswer(GameDriver& game, const std::function<void(std::string_view)>& shoot) {
  // The callback gets a suffix and the caller adds the front of the name: "" and "-hints" become
  // "question" and "question-hints", or "older-question" and "older-question-hints".
  ASSERT_TRUE(openSeat(game, 24));
  game.run(3s);
  shoot("");
  game.run(4s);
  ASSERT_TRUE(tapHint(game, Hint::fiftyFifty));
  game.run(7s);
  shoot("-hints");
  ASSERT_TRUE(chooseAnswer(game, rightAnswer(game)));
  game.run(1750ms);
  shoot("-right");
}

TEST_P(Tour, Question) {
  GameDriver& game = start();
  startSavedGame(game, {.seatsFilled = 20});
  playToTheRightAnswer(game,
                       [this](std::string_view name) { shoot(fmt::format("question{}", name)); });
}

/// The older pop-up, as a debug build's settings switch it in.
TEST_P(Tour, OlderQuestion) {
  GameDriver& game =
      start({.settings = Json::object({{"isDebug", true}, {"olderQuestionPopup", true}})});
  startSavedGame(game, {.seatsFilled = 20});
  const auto shootOlder = [this](std::string_view name) {
    shoot(fmt::format("older-question{}", name));
  };
  // Unlike in the test above, more follows this call, and it makes no sense once the helper has
  // failed.
  ASSERT_NO_FATAL_FAILURE(playToTheRightAnswer(game, shootOlder));
  ASSERT_TRUE(waitForQuestionToClose(game));
  const struct {
    int seat;
    const char* name;
  } endings[] = {{25, "-wrong"}, {26, "-timeout"}};
  // Seat 25 is answered wrongly and seat 26 is not answered at all. Both then wait for an outcome
  // other than none, which for seat 26 comes when its time runs out.
  for (const auto& [seat, name] : endings) {
    ASSERT_TRUE(waitForSeats(game));
    ASSERT_TRUE(openSeat(game, seat));
    if (seat == 25) {
      ASSERT_TRUE(chooseAnswer(game, wrongAnswer(game)));
    }
    ASSERT_TRUE(
        game.runUntil([&] { return openQuestion(game)->outcome() != QuestionOutcome::none; }));
    game.run(seat == 25 ? 550ms : 500ms);
    shootOlder(name);
    // The question has to be gone before the next round waits for the seats.
    ASSERT_TRUE(waitForQuestionToClose(game));
  }
}

/// The older pop-up with a question's picture, friends' times and, where there is one, the still
/// that asks a friend.
TEST_P(Tour, OlderPictureQuestion) {
  GameDriver& game =
      start({.settings = Json::object({{"isDebug", true}, {"olderQuestionPopup", true}})});
  startSavedGame(game, {.seatsFilled = 20});
  addFriends(game);
  // Switched on in the running edition, and the picture put in place, before the seat is opened.
  // The file's name carries the number of that seat, 24.
  game.edition().hasQuestionImages = true;
  ASSERT_TRUE(game->files.copy("qImgs/qImgDefault.jpg", Directory::resources, "24en.jpg"));
  ASSERT_TRUE(openSeat(game, 24));
  game.run(4s);
  shoot("older-question-picture");
  if (isTelevision()) return;
  ASSERT_TRUE(tapHint(game, Hint::askFriend));
  game.run(440ms);
  shoot("older-question-still");
}

/// Plays a while, then turns the device and lets the question settle in its new shape.
void turnInMidQuestion(GameDriver& game, int seat, Milliseconds played) {
  ASSERT_TRUE(openSeat(game, seat));
  // Waiting for the countdown first makes the played time count from its start, however long the
  // opening takes.
  ASSERT_TRUE(waitForCountdown(game));
  game.run(played);
  game.turn();
  game.run(1s);
}

TEST_P(Tour, TurnedQuestion) {
  if (isTelevision()) return;
  GameDriver& game = start();
  startSavedGame(game, {.seatsFilled = 20});
  addFriends(game);
  ASSERT_NO_FATAL_FAILURE(turnInMidQuestion(game, 24, 9s));
  shoot("question-turned");
  // The question is left unanswered, so its countdown runs out in the turned layout.
  ASSERT_TRUE(game.runUntil([&] { return openQuestion(game)->countdown().timerExpired(); }));
  game.run(500ms);
  shoot("question-timeout");
  // The pop-up leaves a second later, and the timer strip follows it more slowly.
  game.run(1150ms);
  shoot("question-leaving");
}

TEST_P(Tour, HintPointerTurned) {
  if (isTelevision()) return;
  GameDriver& game = start();
  // The flag is cleared in the save so that the host still has this hint to explain. His pop-up is
  // awaited and closed, and the pointer is shot after that.
  startSavedGame(game, {.seatsFilled = 20, .adjust = [](Player& player) {
                          player.explained(TutorialFlag::hasExplainedHint1, false);
                        }});
  ASSERT_TRUE(openSeat(game, 24));
  ASSERT_TRUE(game.runUntil([&] { return game.context().showing.hasInfoPopupOpen(); }, 30s));
  ASSERT_TRUE(closeHostPopup(game));
  game.run(1s);
  shoot("question-hintPointer");
  game.turn();
  game.run(1s);
  shoot("question-hintPointer-turned");
}

TEST_P(Tour, WrongAnswer) {
  GameDriver& game = start();
  startSavedGame(game, {.seatsFilled = 20});
  const auto& questions = game.modules().questions->questionManager.list().questions;
  // Finds the longest first option among the questions it would be wrong for. Where option 1 is
  // the right answer the entry counts as 0, so a 40-long option there loses to a 5-long one
  // elsewhere. That makes choosing 1 below a wrong answer, with the most text to fit.
  const auto longest = std::ranges::max_element(
      questions, {}, [](const auto& entry) { return entry.a == 1 ? 0 : entry.option(1).size(); });
  // Questions are counted from 0 and seats from 1, hence the + 1: the entry at index 23 is shown
  // for seat 24.
  game.modules().questions->questionPopup().show(
      nullptr, game.player().seating.seat(longest - questions.begin() + 1), /*isAdToken=*/false);
  ASSERT_TRUE(chooseAnswer(game, 1));
  game.run(1750ms);
  shoot("question-wrong");
}

TEST_P(Tour, SponsoredQuestion) {
  GameDriver& game = start();
  startSavedGame(game, {.seatsFilled = 20});
  addFriends(game);
  QuestionFlow& popup = game.modules().questions->questionPopup();
  const auto& questions = game.modules().questions->questionManager.list().questions;
  // The longest question text is the hardest to fit, so it is the one shown.
  const auto longest =
      std::ranges::max_element(questions, {}, [](const auto& entry) { return entry.q.size(); });
  popup.show(nullptr, game.player().seating.seat(longest - questions.begin() + 1),
             /*isAdToken=*/true);
  game.run(3s);
  shoot("question-sponsored");
  if (isTelevision()) return;
  ASSERT_TRUE(tapHint(game, Hint::askFriend));
  // A short wait, to catch the still while it is on the screen.
  game.run(440ms);
  shoot("question-still");
}

TEST_P(Tour, PictureQuestion) {
  GameDriver& game = start(pictureEdition({.settings = Json::object({{"waterTimerBar", true}})}));
  startSavedGame(game, {.credits = 550});
  addFriends(game);
  ASSERT_TRUE(openSeat(game, 1));
  game.run(600ms);
  shoot("picture-intro");
  ASSERT_TRUE(waitForCountdown(game));
  game.run(2s);
  shoot("picture-question");
  // No answer is given; the test lets the time run out, and the 40 seconds must cover what is left
  // of the countdown.
  ASSERT_TRUE(game.waitFor("OUT OF\nTIME", 40s));
  ASSERT_TRUE(game.waitFor("nextButton"));
  game.run(2s);
  shoot("picture-over");
}

TEST_P(Tour, TurnedPictureQuestion) {
  if (isTelevision()) return;
  GameDriver& game = start(pictureEdition());
  startSavedGame(game, {.credits = 550});
  ASSERT_NO_FATAL_FAILURE(turnInMidQuestion(game, 1, 12s));
  shoot("picture-turned");
}

TEST_P(Tour, PictureStill) {
  if (isTelevision()) return;
  GameDriver& game = start(pictureEdition());
  startSavedGame(game, {});
  ASSERT_TRUE(openSeat(game, 1));
  // The hint is used once the countdown runs, not during the picture's intro.
  ASSERT_TRUE(waitForCountdown(game));
  ASSERT_TRUE(tapHint(game, Hint::askFriend));
  game.run(440ms);
  shoot("picture-still");
}

TEST_P(Tour, CommunityForm) {
  const LoopbackServer network;
  // The probe is pointed at a server on this machine, so the check for a connection does not
  // depend on the real network. The server is a local of the test and keeps listening until its
  // end.
  const auto probeHost = fmt::format("127.0.0.1:{}", network.port());
  GameDriver& game = start({.settings = Json::object({{"probeHost", probeHost}})});
  startSavedGame(game, {});
  CommunityServer::install(game);
  game.login().account.hasLoggedIn = true;
  game.login().account.userType = UserType::facebook;
  game.modules().questions->callUGC();
  game.tap("tick");
  ASSERT_TRUE(game.waitFor("Create Question"));
  game.tap("cross");
  ASSERT_TRUE(game.waitFor("Your Question 5"));
  game.tap("Question");
  game.type("Which bird is said to be the wisest of all the birds of the forest?");
  shoot("community-form");
}

TEST_P(Tour, CommunityQuestions) {
  // A round of one question, with one question on the server, brings the results straight after
  // the first answer.
  GameDriver& game = start({.settings = Json::object({{"ugcRoundLength", 1}})});
  startSavedGame(game, {.credits = 120});
  CommunityServer::install(game).questionCount = 1;
  game.modules().questions->callUGC();
  // Each pair names the screen to wait for and the button that leads on to the next: "Owl" answers
  // the question, and the results follow. The shot is taken before the tap, so a missing screen
  // stops the test at its own name.
  for (const auto& [screen, button] : {std::pair("ugcPopUp", "tick"),
                                       {"ugcChoicePopup", "tick"},
                                       {"ugcQuestion", "Owl"},
                                       {"ugcResultsPopup", "tick"}}) {
    ASSERT_TRUE(game.runUntil([&, name = screen] { return game.find(name) != nullptr; }));
    game.run(1s);
    shoot(fmt::format("community-{}", screen));
    game.tap(button);
  }
}

}  // namespace
}  // namespace vantoro
