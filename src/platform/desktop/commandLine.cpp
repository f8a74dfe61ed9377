/*
 * Turns the program's arguments into a CommandLine, or throws a StartupError that tells the user
 * what was wrong. The options are declared on a CLI11 parser that writes into locals and into the
 * result; the window's size arrives as text and is checked afterwards. A request for help or the
 * version is answered here and gives no value, which the caller takes as a normal end.
 */
#include "platform/desktop/commandLine.hpp"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>

#include "platform/desktop/desktop.hpp"
#include "platform/desktop/startupError.hpp"
#include "platform/device/device.hpp"

namespace vantoro {
namespace {

// The number must use up the whole text, so "720px" is refused. An empty text, or a number too
// large for an int, leaves `side` at 0 and fails the range check.
std::optional<int> parseSide(std::string_view text) {
  int side = 0;
  const char* end = text.data() + text.size();
  const bool isWhole = std::from_chars(text.data(), end, side).ptr == end;
  if (!isWhole || side < smallestWindowSide || side > largestWindowSide) return {};
  return side;
}

// Splits at the first `x`; in "720x1152x2" the second side would be "1152x2", which is refused.
Vec2 parseWindow(std::string_view text) {
  if (const std::size_t cross = text.find('x'); cross != std::string_view::npos) {
    const auto width = parseSide(text.substr(0, cross));
    const auto height = parseSide(text.substr(cross + 1));
    if (width && height) return {*width, *height};
  }
  throw StartupError(fmt::format("--window: {:?} is not WIDTHxHEIGHT with sides of {} to {}", text,
                                 smallestWindowSide, largestWindowSide));
}

}  // namespace

std::optional<CommandLine> CommandLine::parse(const GameDescription& game, int argc,
                                              const char* const* argv) {
  // The default is set before parsing, so that the help can name it and a missing option keeps it.
  CommandLine line{.device = Device::kinds().front()};
  std::optional<std::string> window;
  std::optional<std::string> dataDirectory;
  std::optional<std::string> settingsFile;

  CLI::App parser(game.title, "vantoro");
  parser.set_version_flag("--version", game.title + " " + game.version);
  parser
      .add_option("--device", line.device,
                  fmt::format("The device that the window stands in for:\n{} (default: {})",
                              fmt::join(Device::kinds(), ", "), line.device))
      ->check(CLI::IsMember(Device::kinds()))
      ->option_text("KIND");
  parser
      .add_option("--window", window,
                  "The window's size, such as 720x1152; wider than tall turns the device")
      ->option_text("WxH");
  parser
      .add_option("--data-dir", dataDirectory,
                  "Where progress is saved (default: $XDG_DATA_HOME/" + game.folderName + ")")
      ->option_text("DIR");
  parser
      .add_option("--settings", settingsFile,
                  "Switches, hosts and secrets, as JSON\n(default: $XDG_CONFIG_HOME/" +
                      game.folderName + "/settings.json)")
      ->option_text("FILE");
  parser.add_option("--url", line.launchUrl, "The link to start with")->option_text("LINK");

  try {
    parser.parse(argc, argv);
  } catch (const CLI::Success& request) {
    parser.exit(request);
    return {};
  } catch (const CLI::ParseError& error) {
    throw StartupError(fmt::format("{} (see --help)", error.what()));
  }
  if (window) line.window = parseWindow(*window);
  line.dataDirectory = dataDirectory;
  line.settingsFile = settingsFile;
  return line;
}

}  // namespace vantoro
