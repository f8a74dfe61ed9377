#pragma once

namespace vantoro {

class Player;
struct Context;

/// What the saves' version asks of this one.
struct PreviousVersion {
  /// The saves come from a version too old to carry on from. A fresh install never does, nor a
  /// profile that a newer version has written, nor saves whose version cannot be read.
  bool needsMigration = false;
  /// The venue's camera was saved in another scale, and is to be framed afresh once.
  bool shouldFixContentScaling = false;
};

/// Records the installed version, and tells what the saves' own asks.
PreviousVersion checkPreviousVersion(Context& context);

/// Takes the player back to before the tutorial, in memory and on disk. Upgrades, settings and the
/// identity stay, and the energy and hints are topped up to a new player's. A migration runs before
/// the loader, and also logs the player out.
void resetProgress(Context& context, Player& player, bool isMigration);

/// Deletes every saved progress and cache file.
void removeSavedFiles(Context& context);

}  // namespace vantoro
