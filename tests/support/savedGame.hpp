#pragma once

#include <functional>

#include "player/player.hpp"
#include "shared/state/context.hpp"
#include "support/gameDriver.hpp"

namespace vantoro {

/// A player's progress, as if they had played up to it earlier today.
struct SavedGame {
  /// Seats 1 to this are filled, each by its answer A. The rows and blocks that they complete have
  /// been rewarded, and the blocks that they unlock have been taken.
  int seatsFilled = 0;
  int credits = CreditData::standardCap;
  /// The host has explained everything, and no offer or request for a rating is still to come. The
  /// welcome is over either way.
  bool tutorialsSeen = true;
  /// Last changes before it is saved.
  std::function<void(Player&)> adjust;
  /// Who the player is to the server, before it is saved.
  std::function<void(LoginState&)> logIn;
};

/// Runs until the splash is gone and the venue has been through all that follows its entry.
testing::AssertionResult waitForVenue(GameDriver& game);

/// Saves this progress, and restarts the game on it with no frame run. The game must not have run a
/// frame before.
void loadSavedGame(GameDriver& game, const SavedGame& save);

/// The same, and waits for the venue.
void startSavedGame(GameDriver& game, const SavedGame& save);

/// A game that stands ready in the venue.
///
///     ReadyGame game({.seatsFilled = 12, .credits = 100}, {.device = "tv"});
///     game.player().prevA[13].isRight();
class ReadyGame : public GameDriver {
public:
  explicit ReadyGame(const SavedGame& save = {}, TestOptions testOptions = {});
};

}  // namespace vantoro
