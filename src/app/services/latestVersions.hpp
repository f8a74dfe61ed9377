#pragma once

namespace vantoro {

class Scope;
struct Modules;

/// Asks the game server for the latest versions. A newer game is offered to the player, a catalogue
/// that is not older is fetched, and the adverts' settings are refreshed whatever the answer.
void askForLatestVersions(Modules& game, Scope& scope);

}  // namespace vantoro
