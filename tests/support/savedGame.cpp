/*
 * Builds a player's progress directly in the running game's state, writes it to disk and restarts
 * the game on it, so that a test begins from a real load. The order matters: holdings, progress
 * and profile are loaded first, then changed, then saved and flushed before the restart.
 */
#include "support/savedGame.hpp"

#include "platform/files/files.hpp"
#include "player/shell.hpp"
#include "seating/unlockLimits.hpp"
#include "shared/state/venueState.hpp"
#include "support/ownedState.hpp"

namespace vantoro {
namespace {

/// From the splash's going to the end of the venue's timetable.
constexpr Milliseconds settlingTime = 1600ms;

// Fills the seats first, since the row counts, unlocked blocks and seated hosts below all follow
// from them.
void fillSeats(Player& player, int count) {
  const Layout& layout = player.seating.editPolyTable();
  progressOf(player).scores.seatsFilled = count;
  for (int seat = 1; seat <= count; ++seat) player.prevA[seat].markRight(1);

  recountRows(player.filledRows, layout, player.prevA);
  // Relies on `seatsRemaining` as just recounted.
  for (FilledRow& row : player.filledRows) row.filled = row.seatsRemaining == 0;

  const Numbered<int> limits = unlockLimits(layout);
  player.setSeatLimits(limits);
  for (const int block : layout.numbers()) {
    if (count >= limits[block]) player.unlockBlock(block);

    // Seats are filled from 1 upwards, so a block is complete once the count reaches its last
    // seat: with 12 filled, a block ending at 12 gets its host and one ending at 13 does not.
    const int lastSeat = player.seating.seatsOfBlock(block).back().number;
    if (count < lastSeat) continue;
    player.blocksFilled.blocks.insert(block);
    player.seatHost(lastSeat);
  }
}

void skipTutorials(Player& player) {
  for (int flag = 0; flag <= static_cast<int>(lastTutorialFlag); ++flag) {
    player.explained(static_cast<TutorialFlag>(flag));
  }
  player.giveFreeZB();
  progressOf(player).rating.refusedRateMe = true;
}

}  // namespace

testing::AssertionResult waitForVenue(GameDriver& game) {
  const auto isShown = [&] {
    return game.context().venue.build.gameFullyLoaded && !game.modules().shell.isSplashShowing();
  };
  if (!game.runUntil(isShown))
    return testing::AssertionFailure() << "No venue: " << game.describe();
  game.run(settlingTime);
  return testing::AssertionSuccess();
}

void loadSavedGame(GameDriver& game, const SavedGame& save) {
  Player& player = game.player();
  player.loadHoldings();
  player.loadProgress();
  player.restoreProfile();

  game.tutorial().isFirstStartup = false;
  daysOf(player).eggDayCount = player.progress().days.newDayCount;
  player.consumableData.playerCredits = save.credits;
  fillSeats(player, save.seatsFilled);
  if (save.tutorialsSeen) {
    skipTutorials(player);
    game.login().account.hasShownLoginPopup = true;
  }
  // The callbacks come after the standard changes, so what they set wins, and before saving, so it
  // is kept.
  if (save.adjust) save.adjust(player);
  if (save.logIn) save.logIn(game.login());

  // Saving is released only now, when the progress is whole.
  player.holdSaving(false);
  player.saveGameData();
  player.saveUnlockData();
  player.energy.save();
  // As the game has it the writes are queued; they must be on the disk before the stop.
  game->files.flush();
  game.crashAndRestart();
}

void startSavedGame(GameDriver& game, const SavedGame& save) {
  loadSavedGame(game, save);
  EXPECT_TRUE(waitForVenue(game));
}

ReadyGame::ReadyGame(const SavedGame& save, TestOptions testOptions)
    : GameDriver(std::move(testOptions)) {
  startSavedGame(*this, save);
}

}  // namespace vantoro
