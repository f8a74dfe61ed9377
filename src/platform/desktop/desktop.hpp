#pragma once

#include <functional>
#include <memory>
#include <string>

namespace vantoro {

class Platform;

/// What the desktop needs to know of the game that it runs.
struct GameDescription {
  std::string title;
  std::string version;
  /// The game's own folder among the user's data and settings.
  std::string folderName;
  /// Starts the game, which runs for as long as the result is held.
  std::function<std::shared_ptr<void>(Platform&)> start;
};

/// Runs the game in a window that stands in for a device, and gives the exit status. If it cannot
/// start, it says why in one line and has changed nothing on disk.
int runOnDesktop(const GameDescription& game, int argc, const char* const* argv);

}  // namespace vantoro
