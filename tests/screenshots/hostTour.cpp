/*
 * Drives a saved game to a chosen moment, lets game time run until the animations have got that
 * far, and shoots the screen under a name. The subjects are the host's pop-ups, the bubbles and
 * the television's cursor. Every test starts its own game, but the stops inside one test share it,
 * so their order matters: a pop-up left open, a changed language or a moved cursor carries over to
 * the next stop. Tests meant for one kind of device return on the other before a game is started.
 */
#include "app/modules/modules.hpp"
#include "overlay/host/speechBubble.hpp"
#include "overlay/host/yesNoRow.hpp"
#include "overlay/overlay.hpp"
#include "player/shell.hpp"
#include "screenshots/tour.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/widgets/popup.hpp"
#include "support/contextDriver.hpp"
#include "support/ownedState.hpp"
#include "support/questionDriver.hpp"
#include "support/remoteDriver.hpp"
#include "support/savedGame.hpp"
#include "support/screensDriver.hpp"
#include "support/venueDriver.hpp"
#include "venue/venue.hpp"

namespace vantoro {
namespace {

TEST_P(Tour, HostPopups) {
  using Kind = InfoPopupKind;
  GameDriver& game = start();
  startSavedGame(game, {});
  LoginState& login = game.login();
  // A failed ASSERT_TRUE leaves this lambda and not the test, so the failure is recorded and the
  // later visits still run.
  const auto visit = [&](Kind kind, const std::string& name, int pagesSkipped = 0) {
    game.modules().venue->callInfoPopUp(kind, "3/10");
    // The back function runs before any game time passes. The welcome1 visits ask for one such
    // step; the others keep the default 0 and skip the loop.
    for (int page = 0; page < pagesSkipped; ++page) game.modules().shell.backButtonMainFunctions();
    game.run(8s);
    shoot("host-" + name);
    ASSERT_TRUE(closeHostPopup(game));
    game.run(1s);
  };
  visit(Kind::welcome1, "tutorials", 1);
  visit(Kind::firstQuestion, "tokens");
  visit(Kind::challengerow, "challenge");
  visit(Kind::filled, "plain");
  visit(Kind::friendBonus, "noFriends");
  daysOf(game.player()).dailyBonusDay = 3;
  visit(Kind::dailyBonus, "dailyBonus");

  // The language holds for the rest of this game, so the English stops have to come first.
  game.context().phrases.setLanguage(Language::de);
  visit(Kind::welcome1, "tutorialsGerman", 1);
  visit(Kind::vungle, "advertGerman");
  // The same friendBonus pop-up was shot above as "noFriends", so the login and the 7 friends must
  // not be set any earlier.
  login.account.hasLoggedIn = true;
  login.social.numberOfFriends = 7;
  visit(Kind::friendBonus, "friendsGerman");
}

TEST_P(Tour, HostAfterATurn) {
  if (isTelevision()) return;
  GameDriver& game = start();
  startSavedGame(game, {});
  game.modules().venue->callInfoPopUp(InfoPopupKind::firstQuestion);
  game.run(6s);
  // The pop-up has stood for six seconds in the first orientation, so the picture shows an open
  // pop-up that was laid out again, not one opened after the turn.
  game.turn();
  game.run(1s);
  shoot("host-turned");
  ASSERT_TRUE(closeHostPopup(game));
  game.run(1s);

  game.context().phrases.setLanguage(Language::de);
  game.modules().venue->callInfoPopUp(InfoPopupKind::welcome1);
  game.modules().shell.backButtonMainFunctions();
  game.run(8s);
  game.turn();
  game.run(1s);
  shoot("host-turnedTutorials");
}

TEST_P(Tour, NotificationsRow) {
  GameDriver& game = start();
  startSavedGame(game, {.seatsFilled = 12});
  // The pop-up is assembled by hand: the bubble goes on the shell's content, and the row takes
  // both. As locals they are destroyed in reverse order, row first, and nothing goes before the
  // picture is taken.
  Popup shell(game.context());
  shell.open({.name = "notifications", .slideIn = {}});
  SpeechBubble bubble(game.context(), *shell.content(), InfoPopupKind::welcome1);
  bubble.setText("Shall I tell you when\nyour Zorbit is full\nand new challenges\nare waiting?");
  const YesNoRow row(game.context(), shell, bubble, HostQuestion::notifications, [](bool) {});
  // The test steps the bubble's growth itself, thirty calls with no game time between them.
  for (int frame = 0; frame < 30; ++frame) bubble.grow();
  game.run(500ms);
  shoot("host-notifications");
}

TEST_P(Tour, AchievementsInTurn) {
  GameDriver& game = start();
  startSavedGame(game, {.seatsFilled = 12});
  NotificationBubbles& bubbles = game.modules().overlay->notificationBubbles;
  bubbles.createBubble(BubbleId::ofChallenge(ChallengeKind::row));
  // With the challenge's bubble this makes six requests before any time runs, so they all have to
  // share the five seconds that follow.
  for (const int achievement : {1, 2, 3, 4, 5})
    bubbles.createBubble(BubbleId::ofAchievement(achievement));
  game.run(5s);
  shoot("achievements-in-turn");
}

TEST_P(Tour, CursorOnFlagsBubblesAndSettings) {
  if (!isTelevision()) return;
  GameDriver& game = start({.resources = testEdition("translated")});
  startSavedGame(game, {.seatsFilled = 12});
  game.modules().overlay->notificationBubbles.createBubble(BubbleId::ofAchievement(1));
  game.run(2s);
  holdBack(game);
  shoot("cursor-bubble");
  ASSERT_TRUE(openTab(game, TabKind::settings));
  // The cursor is not put back between stops, so the presses add up: 1 down for the flag, 6 for
  // the switch, 9 for the reset. A new row in the settings shifts every stop below it.
  pressKeys(game, {"left", "down"});
  shoot("cursor-flag");
  pressKeys(game, {"down", "down", "down", "down", "down"});
  shoot("cursor-switch");
  pressKeys(game, {"down", "down", "down"});
  shoot("cursor-reset");
}

TEST_P(Tour, Cursor) {
  if (!isTelevision()) return;
  GameDriver& game = start();
  startSavedGame(game, {.seatsFilled = 12});
  game.run(1s);
  pressKeys(game, {"down", "down", "down"});
  game.run(1s);
  shoot("cursor-seats");
  // The top row of a locked block, whose name and unlock count lie below it.
  game.modules().overlay->mouseCursor.forceSeatPosition(5, 1, 4);
  game.run(2s);
  shoot("cursor-locked-block");
  pressKeys(game, {"back"});
  game.run(2s);
  shoot("cursor-blocks");
  // No other key is pressed between the holds, so each one starts from the state the last one
  // left.
  for (const char* name : {"cursor-menu1", "cursor-menu2", "cursor-menu3"}) {
    holdBack(game);
    game.run(2s);
    shoot(name);
  }
}

TEST_P(Tour, CursorInAQuestion) {
  if (!isTelevision()) return;
  GameDriver& game = start();
  startSavedGame(game, {.seatsFilled = 40});
  ASSERT_TRUE(openSeat(game, 45));
  ASSERT_TRUE(waitForCountdown(game));
  pressKeys(game, {"right"});
  shoot("cursor-answer");
  // The countdown is already running, so these eleven seconds come off the question's own time.
  game.run(11s);
  pressKeys(game, {"down", "down"});
  shoot("cursor-hint");
  pressKeys(game, {"up", "right"});
  game.press("center");
  game.run(150ms);
  shoot("cursor-chosen-answer");
}

}  // namespace
}  // namespace vantoro
