#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/geometry.hpp"

namespace vantoro {

struct GameDescription;

/// The window's sides, in pixels.
inline constexpr int smallestWindowSide = 240;
inline constexpr int largestWindowSide = 8192;

struct CommandLine {
  std::string device;
  std::optional<Vec2> window;
  std::optional<std::filesystem::path> dataDirectory;
  std::optional<std::filesystem::path> settingsFile;
  std::optional<std::string> launchUrl;

  /// Nothing when the help or the version was asked for, and printed. Throws StartupError.
  static std::optional<CommandLine> parse(const GameDescription& game, int argc,
                                          const char* const* argv);
};

}  // namespace vantoro
