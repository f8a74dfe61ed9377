/*
 * Checks the column of notification bubbles from the plain ordering rule up to the live column
 * inside an overlay rig. The tests ask for bubbles by id, let the driven screen run, and then read
 * back the ids, the heights or the calls that reached the rig's host. Slides and picture loading
 * take time, so the length of each run matters as much as the calls around it. The scores bubble
 * has its own fixture, because it comes only after a network has answered.
 */
#include <gmock/gmock.h>

#include "overlay/bubbles/bubble.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/state/visibleArea.hpp"
#include "support/loopbackServer.hpp"
#include "support/overlayRig.hpp"

namespace vantoro {
namespace {

using testing::ElementsAre;

const BubbleId row = BubbleId::ofChallenge(ChallengeKind::row);
const BubbleId first = BubbleId::ofAchievement(1);
const BubbleId second = BubbleId::ofAchievement(2);

// Added are first, one, row, the scores, other, and then one and row again. The repeats leave no
// second entry, row and the scores move to the front though they came third and fourth, and the
// rest keep the order in which they arrived.
TEST(BubbleOrder, ChallengesLeadAndScoresFollowThem) {
  BubbleOrder order;
  const BubbleId one = BubbleId::imageDownload("1.jpg");
  const BubbleId other = BubbleId::imageDownload("2.jpg");
  for (const BubbleId& id : {first, one, row, BubbleId::highscores(), other, one, row})
    order.add(id);
  EXPECT_THAT(order.ids(), ElementsAre(row, BubbleId::highscores(), first, one, other));
}

struct BubblesTest : testing::Test {
  BubblesTest() { rig.build(); }

  // Queues the whole list before the one check, so the column is made from all the ids together.
  // The five seconds let it settle before a test reads it.
  void show(std::initializer_list<BubbleId> ids) {
    for (const BubbleId& id : ids) bubbles.queue(id);
    bubbles.checkForBubbles();
    screen.run(5s);
  }
  // Gives the heights in the order of getBubbles, in content coordinates, so a list noted before a
  // change can be compared with one taken after it.
  std::vector<double> heights() const {
    std::vector<double> heights;
    for (const auto& face : bubbles.getBubbles()) heights.push_back(face->localToContent().y);
    return heights;
  }

  // The order of these members matters: the rig is built on the screen and the reference points
  // into the rig, so each must be declared after the one it uses.
  ScreenDriver screen;
  OverlayRig rig{screen};
  NotificationBubbles& bubbles = rig.bubbles;
};

TEST_F(BubblesTest, AChallengeShowsWhatIsLeftAndTellsWhatIsDone) {
  // The second row adds nothing, and the id of achievement 99 brings no bubble either.
  show({row, row, BubbleId::ofAchievement(99), BubbleId::highscores()});
  ASSERT_THAT(bubbles.ids(), ElementsAre(row)) << "the scores need a network";
  // The bubble shows what is left, 8 - 3 = 5, while the host is told what is done, 3/8.
  screen.tap("5");
  EXPECT_THAT(rig.host.calls, ElementsAre("challengerow 3/8"));

  bubbles.hideBubbles();
  screen.run(600ms);
  EXPECT_FALSE(screen.shows("5"));
  // The bubble comes back without being queued again, so hiding must not forget it.
  bubbles.init();
  EXPECT_TRUE(screen.shows("5"));
}

TEST_F(BubblesTest, ThePressedAchievementGoesOnceThoughTheColumnChangesMeanwhile) {
  show({row, first});
  const std::vector<double> slots = heights();
  // Holds a pointer of its own, so the second press still has an object to act on once the first
  // has set off the removal.
  const auto pressed = bubbles.getBubbles()[1];
  pressed->firePress();
  pressed->firePress();
  // Both calls fall while the pressed bubble is leaving. The scores find no network and stay away,
  // and the download must end in the slot that becomes free.
  bubbles.createBubble(BubbleId::highscores());
  bubbles.createBubble(BubbleId::imageDownload("1.jpg"));
  screen.run(3s);

  EXPECT_THAT(rig.host.calls, ElementsAre("certificate 1"));
  EXPECT_THAT(bubbles.ids(), ElementsAre(row, BubbleId::imageDownload("1.jpg")));
  EXPECT_THAT(heights(), testing::UnorderedPointwise(testing::DoubleNear(0.01), slots));
}

TEST_F(BubblesTest, AchievementsComeOneAtATimeEachAfterThePressOfTheLast) {
  const BubbleId third = BubbleId::ofAchievement(3);
  // Taken from the back, the queue gives second, third, second again and first. The repeat is
  // dropped, which leaves second, third, first, and the later createBubble(first) adds no further
  // one.
  show({first, second, third, second});
  bubbles.createBubble(first);
  // Made from the last asked for to the first, as ever, but shown one by one.
  for (const BubbleId& shown : {second, third, first}) {
    ASSERT_THAT(bubbles.ids(), ElementsAre(shown));
    bubbles.getBubbles().front()->firePress();
    screen.run(5s);
  }
  EXPECT_THAT(rig.host.calls, ElementsAre("certificate 2", "certificate 3", "certificate 1"));
  EXPECT_THAT(bubbles.ids(), testing::IsEmpty());

  // Made from the back again, so second is shown and first waits behind it.
  show({first, second});
  bubbles.removeOne(second);
  EXPECT_THAT(bubbles.ids(), ElementsAre(first)) << "the next one follows any removal";
  // Second now waits behind first. removeAll must drop the waiting one too, or it would appear
  // when third is removed.
  bubbles.createBubble(second);
  bubbles.removeAll();
  bubbles.createBubble(third);
  bubbles.removeOne(third);
  EXPECT_THAT(bubbles.ids(), testing::IsEmpty()) << "none waits on once all have gone";
}

TEST_F(BubblesTest, AGapClosesFromTheBubbleBelowItAtOnceAndTheNextOnesFollowInTurn) {
  const std::vector<BubbleId> downloads{
      BubbleId::imageDownload("1.jpg"), BubbleId::imageDownload("2.jpg"),
      BubbleId::imageDownload("3.jpg"), BubbleId::imageDownload("4.jpg")};
  for (const BubbleId& download : downloads) bubbles.createBubble(download);
  screen.run(2s);
  const std::vector<double> slots = heights();
  // What remains is 1.jpg, 3.jpg and 4.jpg, so early[1] is the bubble that stood in slots[2] and
  // early[2] the one from slots[3]. After 30 ms the first has set off and the second, due at 50
  // ms, has not.
  bubbles.removeOne(downloads[1]);
  // The slide takes 140 ms, and each one below sets off 50 ms after the one above it.
  screen.run(30ms);
  const std::vector<double> early = heights();
  EXPECT_DOUBLE_EQ(early[0], slots[0]);
  EXPECT_LT(early[1], slots[2]) << "the first below the gap moves at once";
  EXPECT_DOUBLE_EQ(early[2], slots[3]) << "the next waits its turn";
  screen.run(1s);
  EXPECT_THAT(heights(), testing::Pointwise(testing::DoubleNear(0.01),
                                            std::vector(slots.begin(), slots.end() - 1)));
}

TEST_F(BubblesTest, ADownloadIsCancelledOnlyWhenThePlayerSaysSo) {
  const BubbleId download = BubbleId::imageDownload("1.jpg");
  bubbles.createBubble(download, [&] { bubbles.removeOne(download); });
  bubbles.setText(download, "40%");
  screen.run(1s);
  // The refusal has to come first, since the yes runs the callback that removes the bubble and
  // leaves nothing to tap.
  for (const auto& [answer, left] : {std::pair{"no", 1}, {"yes", 0}}) {
    screen.tap("40%");
    screen.answerAlert(rig.context.phrases(answer));
    screen.run(1s);
    EXPECT_EQ(bubbles.ids().size(), left);
  }
}

TEST_F(BubblesTest, OnlyTheBubblesOnTheScreenHoldTheirPictures) {
  const double screenFoot = rig.context.screen.maxVisY;
  // Downloads push an achievement's bubble well below the screen.
  std::vector<BubbleId> downloads;
  // The test for an empty column guards the call of back(). Each turn adds a download under a new
  // name, 0.jpg, 1.jpg and so on, so the column grows until its last bubble starts two bubble
  // sizes below the screen.
  while (bubbles.getBubbles().empty() ||
         bubbles.getBubbles().back()->contentBounds().yMin < screenFoot + 2 * Bubble::size) {
    downloads.push_back(BubbleId::imageDownload(std::to_string(downloads.size()) + ".jpg"));
    bubbles.createBubble(downloads.back());
  }
  bubbles.createBubble(first);
  screen.run(30s);
  // Looks up the last bubble afresh at each call. The cast to a reference throws if that bubble is
  // not an Image, so a wrong type cannot pass unnoticed.
  const auto achievement = [&]() -> const Image& {
    return dynamic_cast<const Image&>(*bubbles.getBubbles().back());
  };
  ASSERT_GT(achievement().contentBounds().yMin, screenFoot + Bubble::size);
  EXPECT_FALSE(achievement().isLoaded());

  // With the downloads gone the achievement slides up onto the screen, and its picture must be
  // loaded by then.
  for (const BubbleId& download : downloads) bubbles.removeOne(download);
  screen.run(1s);
  ASSERT_LT(achievement().contentBounds().yMin, screenFoot);
  EXPECT_TRUE(achievement().isLoaded());
}

// The scores bubble asks the network first, so these have one to find.
struct ScoresBubble : testing::Test {
  ScoresBubble() { rig.build(); }

  // Declared before the screen, whose settings need the port, and therefore also destroyed after
  // it.
  const LoopbackServer network;
  ScreenDriver screen{
      {.settings = Json::object({{"probeHost", fmt::format("127.0.0.1:{}", network.port())}})}};
  OverlayRig rig{screen};
};

TEST_F(ScoresBubble, ComesWithANetworkAndLeadsToTheScores) {
  rig.bubbles.createBubble(BubbleId::highscores());
  ASSERT_TRUE(screen.waitFor("UI_ScoreUpdate"));

  screen.tap("UI_ScoreUpdate");
  screen.run(2s);
  EXPECT_TRUE(rig.menu.getIsBlindLowered());
  EXPECT_EQ(rig.menu.getCurrentTab().kind, TabKind::scores);
}

TEST_F(ScoresBubble, GoesWhenTheBlindComesDownOntoTheScores) {
  screen.run(1100ms);
  rig.menu.autoTabPress(3);
  screen.run(2s);
  // An ASSERT that fails in here ends the lambda and not the test around it.
  const auto raiseWithBubble = [&] {
    rig.menu.raiseBlind();
    rig.bubbles.createBubble(BubbleId::highscores());
    ASSERT_TRUE(screen.waitFor("UI_ScoreUpdate"));
    ASSERT_TRUE(rig.menu.getIsBlindRaised());
  };
  raiseWithBubble();
  screen.tap("bar");
  screen.run(2s);
  EXPECT_THAT(rig.bubbles.ids(), testing::IsEmpty());

  raiseWithBubble();
  // The second way down: the first was a tap on the bar, this is a drag over 2000 units.
  screen.drag({800, 200}, {800, 2200}, 1s);
  screen.run(2s);
  EXPECT_TRUE(rig.menu.getIsBlindLowered());
  EXPECT_THAT(rig.bubbles.ids(), testing::IsEmpty());
}

}  // namespace
}  // namespace vantoro
