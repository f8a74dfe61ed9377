/*
 * Opens the scores tab in a running game and follows the board through its states: counting up,
 * offline, waiting, failed and steered by remote. The difference between the player's previous
 * scores and the friends' scores is what the page counts, so tests set both before they open the
 * tab. Once the count is over, the page saves the scores it has shown, and the next visit starts
 * from those. A scripted friends' server takes the place of the real one where a test needs
 * friends, silence or a failure.
 */
#include <gmock/gmock.h>

#include "overlay/overlay.hpp"
#include "platform/desktop/desktopServices.hpp"
#include "platform/files/files.hpp"
#include "platform/platform.hpp"
#include "player/player.hpp"
#include "screens/screens.hpp"
#include "shared/catalogue/catList.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/storage/jsonHandler.hpp"
#include "shared/widgets/spinner.hpp"
#include "support/friendsServer.hpp"
#include "support/loopbackServer.hpp"
#include "support/savedGame.hpp"
#include "support/screensDriver.hpp"

namespace vantoro {
namespace {

using testing::HasSubstr;

HighscoresScreen& pageOf(GameDriver& game) {
  return game.modules().screens->highscoresScreen;
}

// Measures from the top of the screen, so a smaller value means higher up. A label that is not
// found fails the test but yields 0, so the remaining checks still run.
double heightOf(GameDriver& game, std::string_view name) {
  const Ref<DisplayObject> label = game.findTextContaining(name);
  EXPECT_TRUE(label) << name;
  return label ? label->contentBounds().center().y : 0;
}

TEST(ScoresPage, CountsUpReSortsAndThenTakesDrags) {
  const LoopbackServer network;  // Where the bubble of new scores finds the network.
  ReadyGame game(
      {.seatsFilled = 40},
      {.settings = Json::object({{"probeHost", fmt::format("127.0.0.1:{}", network.port())}})});
  seedFriends(game, {.friends = 4});
  Player& player = game.player();
  // The copy must be taken before the scores below are raised; only what differs from it is
  // counted.
  player.prevScores = player.friendsScores;
  // Zoë overtakes the player; a stranger's rise has no row to end in.
  player.friendsScores[1].total = 90;
  player.friendsScores[1].scores[3] += 40;
  player.friendsScores.push_back({.total = 50, .id = "555"});
  player.prevScores.push_back({.total = 10, .id = "555"});
  NotificationBubbles& bubbles = game.modules().overlay->notificationBubbles;
  bubbles.createBubble(BubbleId::highscores());
  // The bubble appears only after the network has been found, so the test waits for it before
  // opening the page that should clear it.
  ASSERT_TRUE(game.runUntil([&] { return !bubbles.ids().empty(); }, 5s));

  ASSERT_TRUE(openTab(game, TabKind::scores));
  EXPECT_LT(heightOf(game, "Ada"), heightOf(game, "Zoë"));
  game.run(1s);
  EXPECT_THAT(bubbles.ids(), testing::ElementsAre(BubbleId::highscores()))
      << "The news stays until the count has told it.";
  game.run(20s);
  EXPECT_FALSE(pageOf(game).getIsAnimating()) << "Every count ends.";
  EXPECT_THAT(bubbles.ids(), testing::IsEmpty());
  EXPECT_TRUE(game.shows("90"));
  EXPECT_LT(heightOf(game, "Zoë"), heightOf(game, "Ada")) << "Zoë has moved to the top.";
  // The saved list includes the stranger without a row on the board; otherwise the same rise would
  // turn up as news again.
  const auto saved = readFriendsScores(game.context().jsonHandler.loadFile(prevScoresFile));
  EXPECT_EQ(saved, player.friendsScores) << "The next visit counts from here.";

  const BoardContainer& board = *pageOf(game).board();
  const Vec2 middle = board.clip().contentBounds().center();
  // The drag goes 300 upwards, and the offset becomes negative as the board moves towards its
  // foot.
  game.drag(middle, middle - Vec2{0, 300});
  game.run(1s);
  EXPECT_LT(board.offset(), -100) << "The board scrolls once the count is over.";

  // The next visit has nothing to count.
  ASSERT_TRUE(openTab(game, TabKind::timeline));
  ASSERT_TRUE(openTab(game, TabKind::scores));
  game.run(2s);
  EXPECT_FALSE(pageOf(game).getIsAnimating());
}

TEST(ScoresPage, TheCountBringsARowFarDownTheBoardIntoView) {
  ReadyGame game({.seatsFilled = 40});
  seedFriends(game, {.friends = 100});
  Player& player = game.player();
  player.prevScores = player.friendsScores;
  // The friend with 160 sits eighty rows down, far from both ends of the board.
  ScoreRow& previous = player.prevScores[20];
  ASSERT_EQ(previous.total, 160);
  // The total and the editions are lowered together, 4 against 2 plus 2, so that the edition ticks
  // add up to the total's rise.
  previous.total -= 4;
  previous.scores[2] -= 2;
  previous.scores[4] -= 2;

  ASSERT_TRUE(openTab(game, TabKind::scores));
  game.run(10s);
  ASSERT_FALSE(pageOf(game).getIsAnimating());
  const Ref<Text> total = game.findTextContaining("160");
  ASSERT_TRUE(total) << "The board stays where the count took it.";
  // The clip is the visible part of the board; a row scrolled past either end would have its
  // centre outside these bounds.
  const Bounds window = pageOf(game).board()->clip().contentBounds();
  EXPECT_GT(total->contentBounds().center().y, window.yMin);
  EXPECT_LT(total->contentBounds().center().y, window.yMax);
}

TEST(ScoresPage, OnADesktopAGetButtonOpensTheEditionsWebPageOrSaysWhyNot) {
  std::vector<std::string> opened;
  TestOptions options{.settings =
                          Json::object({{"catalogue", Json::parseOrNull(R"({"Fenwarra": {"logtab": [
                               "banner_Fenwarra.png", "com.example.fenwarra", "", "https://fwd.example/fenwarra",
                               "1234", ""]}})")}})};
  // The hook runs while the game is being built and its callback writes into `opened`, so that
  // list is declared before the game and outlives it.
  options.addServices = [&](Platform& platform) {
    addDesktopServices(platform, {.openInBrowser = [&](const std::string& url) {
                         opened.push_back(url);
                         return true;
                       }});
  };
  ReadyGame game({.seatsFilled = 3}, options);
  ASSERT_TRUE(openTab(game, TabKind::scores));
  // The browser takes no store's link, so the forwarding page opens.
  ASSERT_TRUE(game.find("get Fenwarra"));
  game.find("get Fenwarra")->firePress();
  game.run(200ms);
  EXPECT_THAT(opened, testing::ElementsAre("https://fwd.example/fenwarra"));
  EXPECT_EQ(game.alertText(), "");
  // An edition with neither opens nothing, and says so.
  ASSERT_TRUE(game.find("get Harnvale"));
  game.find("get Harnvale")->firePress();
  game.run(200ms);
  // The count is still the one from the first button, so the second sent nothing to the browser.
  EXPECT_EQ(opened.size(), 1U);
  EXPECT_THAT(game.alertText(), HasSubstr(game.context().phrases("noLinkHere")));
}

TEST(ScoresPage, TheOfflineBoardShowsTheDevicesSeatsAndTheIncentiveSaysWhenOffline) {
  ReadyGame game({.seatsFilled = 37});
  ASSERT_TRUE(openTab(game, TabKind::scores));
  const ScoreCountUp& shown = *pageOf(game).countUp();
  EXPECT_EQ(shown.shownTotal(0), 37);
  // The device's seats stand whole in the column of the edition being played, so this score equals
  // the total of 37.
  EXPECT_EQ(shown.shownScore(0, game.context().catList.ownEntry().serverid), 37);
  EXPECT_TRUE(game.find("get Fenwarra"));
  EXPECT_FALSE(game.find("get Ondrela"));
  const auto saved = readFriendsScores(game.context().jsonHandler.loadFile(prevScoresFile));
  // The offline row is saved as well, as a list of one, and becomes the starting point for the
  // next count.
  ASSERT_EQ(saved.size(), 1);
  EXPECT_EQ(saved[0].total, 37);

  // No social network in the settings: it cannot be reached, and no log-in starts.
  ASSERT_TRUE(game.find("incentLogIn"));
  game.find("incentLogIn")->firePress();
  game.run(3s);
  EXPECT_THAT(game.alertText(), HasSubstr("cannot be reached"));
}

TEST(ScoresPage, BeforeTheCheckInOrWhenTheRequestFailsItShowsThePlaceholder) {
  // Without a check-in no request is sent at all; with one, a single request goes out and fails.
  // Both ways end at the same placeholder.
  for (const bool isCheckedIn : {false, true}) {
    ReadyGame game({.seatsFilled = 12});
    FriendsServer& server = seedFriends(game);
    // Set before the tab opens, because the page decides on opening whether to ask the server.
    game.login().account.checkedInServer = isCheckedIn;
    server.isOffline = true;
    ASSERT_TRUE(openTab(game, TabKind::scores));
    EXPECT_EQ(server.boardRequests, isCheckedIn ? 1 : 0);
    EXPECT_TRUE(game.shows("disconnected")) << isCheckedIn;
    EXPECT_FALSE(game.shows("boardContainer")) << isCheckedIn;
  }
}

TEST(ScoresPage, WhileTheBoardWaitsForAServerThatDoesNotAnswerTheTabsTakeTouches) {
  ReadyGame game({.seatsFilled = 12});
  FriendsServer& server = seedFriends(game);
  game.login().account.checkedInServer = true;
  server.isSilent = true;
  ASSERT_TRUE(openTab(game, TabKind::scores));
  ASSERT_TRUE(game.context().spinner.isActive());
  const MenuOverlay& blind = game.modules().overlay->menuOverlay;
  game.tap(blind.getTabButton(*blind.menuTabs().numberOf(TabKind::timeline)));
  game.run(500ms);
  EXPECT_EQ(blind.getCurrentTab().kind, TabKind::timeline);
  // The page left a request unanswered, so leaving it has to take the spinner down; no reply will
  // do that.
  EXPECT_FALSE(game.context().spinner.isActive());
}

TEST(ScoresPage, TheRemoteMovesByRowsAndColumnsWithinTheBoard) {
  ReadyGame game({.seatsFilled = 12}, {.device = "tv"});
  seedFriends(game, {.friends = 3});
  ASSERT_TRUE(openTab(game, TabKind::scores));
  game.run(10s);
  HighscoresScreen& page = pageOf(game);
  const auto targets = page.getButtons();
  // Three friends and the player make four rows, each a target for the remote.
  ASSERT_EQ(targets.size(), 4);
  for (std::size_t row = 1; row < targets.size(); ++row) {
    EXPECT_LT(targets[row - 1]->localToContent().y, targets[row]->localToContent().y)
        << "The remote's rows run down the board as it shows them.";
  }
  // Sends one key's worth of movement from the current row and returns what the page reports. A
  // report that has not come after 200 ms counts as false. The page must have a current index
  // already, since it is read without a check.
  const auto move = [&](ScrollDirection direction) {
    std::optional<bool> hasMoved;
    page.scrollInDirection(direction, *page.getCurrentIndex(),
                           [&hasMoved](bool moved) { hasMoved = moved; });
    game.run(200ms);
    return hasMoved.value_or(false);
  };
  // The report is true here although the board stays at column 0, so true does not mean that
  // anything moved.
  EXPECT_TRUE(move(ScrollDirection::right)) << "At the first column nothing moves.";
  EXPECT_DOUBLE_EQ(page.board()->columnX(), 0);
  int moves = 0;
  while (move(ScrollDirection::left) && moves < 20) ++moves;
  // The loop counts only the steps that report true; the one that ends it reports false and is
  // added here, which makes eight and one.
  EXPECT_EQ(moves + 1, 9) << "One step a shown column, and the last reports that it is cut.";
  // The direction names the way the content travels: up brings lower rows into view and moves the
  // cursor down the board.
  for (int step = 0; step < 3; ++step) move(ScrollDirection::up);
  const double atLastRow = page.board()->offset();
  for (int step = 0; step < 3; ++step) move(ScrollDirection::up);
  // Six steps on a board of four rows: the index stops at 4, while the offset can still fall.
  EXPECT_EQ(page.getCurrentIndex(), 4) << "No further than the last row.";
  EXPECT_LT(page.board()->offset(), atLastRow) << "The board goes on down to its foot.";
  EXPECT_TRUE(page.getCurrentCell());
}

}  // namespace
}  // namespace vantoro
