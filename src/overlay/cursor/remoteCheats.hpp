#pragma once

#include "overlay/cursor/remoteKeys.hpp"

namespace vantoro {

struct CursorModules;

/// What a debug build does when one of a game pad's spare buttons is released.
void runRemoteCheat(const CursorModules& game, RemoteKey key);

/// Deletes every save and ends the program.
void wipeSavesAndQuit(const CursorModules& game);

}  // namespace vantoro
