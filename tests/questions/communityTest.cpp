/*
 * Plays the community question flow through a driven game, from the pop-up that callUGC opens to a
 * round or a written question. Most tests install a CommunityServer on the game, steer its replies
 * through fields such as acceptsPosts, and then read back what the game sent. The helpers tap an
 * icon and let game time pass, so each step starts from the state the last one left. An alert has
 * to be answered before the flow goes on.
 */
#include <gmock/gmock.h>

#include "questions/bank/questionRecord.hpp"
#include "questions/questions.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/state/visibleArea.hpp"
#include "support/communityServer.hpp"
#include "support/loopbackServer.hpp"
#include "support/savedGame.hpp"
#include "support/venueDriver.hpp"

namespace vantoro {
namespace {

using testing::HasSubstr;

// The 600 ms of game time after the tap let the flow move on before the caller looks for the next
// icon or alert.
void pressAndWait(GameDriver& game, std::string_view icon) {
  game.tap(icon);
  game.run(600ms);
}

// Alpha is held per object, so the visible value is the product along the parent chain: a title at
// 1 inside a group at 0.5 counts as 0.5.
double alphaOnScreen(const DisplayObject& object) {
  double alpha = object.alpha;
  for (const Group* group = object.parent(); group != nullptr; group = group->parent()) {
    alpha *= group->alpha;
  }
  return alpha;
}

// The second call comes while the first pop-up is open and must not stack another. A failed ASSERT
// here leaves this helper but not the calling test.
void openChoice(GameDriver& game) {
  game.modules().questions->callUGC();
  game.modules().questions->callUGC();
  ASSERT_EQ(game.findAll("ugcPopUp").size(), 1);
  pressAndWait(game, "tick");
}

TEST(Community, ARoundIsPostedAndScored) {
  for (const bool isPosted : {true, false}) {
    ReadyGame game;
    CommunityServer& server = CommunityServer::install(game);
    server.acceptsPosts = isPosted;
    openChoice(game);
    pressAndWait(game, "tick");
    // Positions 1 to 3 answer Owl and 4 to 6 Eel, 7 is left with back and 8 is not touched at all.
    // The three Owls give the score of 3, and all eight positions are still posted.
    for (int position = 1; position <= 8; ++position) {
      ASSERT_TRUE(game.waitFor(fmt::format("Community Q{}", position)));
      game.run(500ms);
      if (position == 7) game.press("back");
      if (position < 7) game.tap(position <= 3 ? "Owl" : "Eel");
    }
    ASSERT_TRUE(game.waitFor("Score 3"));
    // The three right answers lift the community score from 10 to 13 if the posts are accepted;
    // refused posts leave it at 10.
    EXPECT_TRUE(game.shows(isPosted ? "Community Score: 13" : "Community Score: 10"));
    ASSERT_EQ(server.posted.size(), 8);
    // The list counts from 0, so index 2 is the third question, the last Owl, and index 3 is the
    // first Eel.
    EXPECT_EQ(server.posted[2].qid, "3");
    EXPECT_TRUE(server.posted[2].correct && !server.posted[3].correct);
    if (!isPosted) {
      EXPECT_THAT(game.alertText(), HasSubstr("Score update failed."));
      game.answerAlert("Ok");
    }
    pressAndWait(game, "tick");
    EXPECT_EQ(game.player().consumableData.playerCredits, 800);
    EXPECT_TRUE(openSeat(game, 1));
  }
}

TEST(Community, EveryFailureEndsTheFlow) {
  ReadyGame game;
  openChoice(game);
  EXPECT_EQ(game.alertText(), "No network\nPlease try again later.");
  game.answerAlert("Ok");

  // A round plays eight questions, so seven are one too few and end in an alert instead of a
  // round.
  CommunityServer::install(game).questionCount = 7;
  openChoice(game);
  pressAndWait(game, "tick");
  game.answerAlert("Ok");

  openChoice(game);
  pressAndWait(game, "cross");
  EXPECT_THAT(game.alertText(), HasSubstr("cannot be reached"));
  game.answerAlert(1);
  game.press("back");
  ASSERT_TRUE(game.waitUntilGone("ugcChoicePopup"));
  EXPECT_FALSE(game.context().showing.unlockPopupExists());
}

TEST(Community, APopupFreesTheVenueAsItStartsToGoAndThenFadesAwayToTheLeft) {
  ReadyGame game;
  const ShowingGate& showing = game.context().showing;
  game.modules().questions->callUGC();
  const Ref<Text> title = game.findTextContaining("Need More Zorbit?");
  ASSERT_TRUE(title && showing.unlockPopupExists());
  const double startX = title->localToContent().x;
  // Two turns bring the device back to its first orientation, so the title has to land exactly
  // where it began.
  game.turn();
  game.turn();
  EXPECT_DOUBLE_EQ(title->localToContent().x, startX);

  game.tap(Vec2{20, 20});
  // Read before any time runs: the gate opens with the tap itself, not when the fade has ended.
  EXPECT_FALSE(showing.unlockPopupExists());
  game.run(250ms);
  EXPECT_NEAR(title->localToContent().x, startX - game.context().screen.W / 2, 60);
  EXPECT_NEAR(alphaOnScreen(*title), 0.5, 0.1);
  EXPECT_TRUE(game.waitUntilGone("ugcPopUp", 300ms));
}

TEST(Community, AWrittenQuestionIsKeptUntilTheServerTakesIt) {
  // Declared before the game so that it is destroyed after it; the game is given its port in the
  // settings.
  const LoopbackServer network;
  ReadyGame game(
      {}, {.settings = Json::object({{"probeHost", fmt::format("127.0.0.1:{}", network.port())}})});
  CommunityServer& server = CommunityServer::install(game);
  game.login().account.hasLoggedIn = true;
  game.login().account.userType = UserType::facebook;
  openChoice(game);
  pressAndWait(game, "cross");
  ASSERT_TRUE(game.waitFor("Your Question 5"));
  for (const char* field :
       {"Question", "Right answer", "Wrong answer 1", "Wrong answer 2", "Wrong answer 3"}) {
    game.tap(field);
    game.type(fmt::format("my {}", field));
  }

  server.acceptsPosts = false;
  pressAndWait(game, "tick");
  game.answerAlert("Ok");
  server.acceptsPosts = true;
  // Nothing is typed again after the refusal, so this tick can succeed only with the text that was
  // kept.
  pressAndWait(game, "tick");
  EXPECT_THAT(game.alertText(), HasSubstr("Question Submitted"));
  const CommunityQuestion& sent = server.submitted.value();
  // The answer number counts from 1 and the options from 0: a letter that stands for answer 3
  // points at o[2].
  EXPECT_EQ(sent.o.at(answerOfLetter(sent.a).value() - 1), "my Right answer");
}

TEST(Community, TheAdvertIsExplainedTwiceAndThenShown) {
  ReadyGame game;
  // The counter stops at 2, so the third press leaves it there. The recheck flag holds before each
  // press and is cleared by the end of the last.
  for (const int presses : {1, 2, 2}) {
    EXPECT_TRUE(game.login().account.canRecheckServerData);
    game.modules().questions->callUGC();
    pressAndWait(game, "button_GetZB");
    EXPECT_EQ(game.progress().counters.adButtonPresses, presses);
    if (game.context().showing.hasInfoPopupOpen()) game.press("back");
    game.run(2s);
  }
  EXPECT_FALSE(game.login().account.canRecheckServerData);
}

}  // namespace
}  // namespace vantoro
