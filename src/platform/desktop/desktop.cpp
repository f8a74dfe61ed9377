/*
 * Starts the game on a desktop and runs it until the main loop returns. One function gathers what
 * the game needs, each step using what the earlier ones found: settings, resources, device and
 * window, then the folders, the platform with its services, and the renderer. A step that fails
 * throws a StartupError, which unwinds whatever was already set up and reaches the entry point,
 * where it becomes a message and a failing exit status.
 */
#include "platform/desktop/desktop.hpp"

#include <fmt/format.h>
#include <sys/file.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <random>

#include "platform/desktop/commandLine.hpp"
#include "platform/desktop/desktopClock.hpp"
#include "platform/desktop/desktopServices.hpp"
#include "platform/desktop/environment.hpp"
#include "platform/desktop/mainLoop.hpp"
#include "platform/desktop/startupError.hpp"
#include "platform/desktop/window.hpp"
#include "platform/files/descriptor.hpp"
#include "platform/files/diskFile.hpp"
#include "platform/json/json.hpp"
#include "platform/platform.hpp"
#include "platform/platformSetup.hpp"
#include "platform/render/renderer.hpp"

namespace vantoro {
namespace {

namespace fs = std::filesystem;

/// Tells a resource directory from any other folder of that name.
constexpr std::string_view alwaysAResource = "fonts.json";

// Returned and not thrown, so that the `throw` stands at the caller, where the end of the path is
// visible. The path is quoted with its special characters escaped.
StartupError trouble(std::string_view what, const fs::path& path, std::string_view detail) {
  return StartupError(fmt::format("the {} {:?} {}", what, path.string(), detail));
}

/// Only the default file may be absent.
Settings readSettings(const std::optional<fs::path>& chosen, const fs::path& usual) {
  std::error_code ignored;
  // Without a known configuration folder `usual` would be relative and depend on the working
  // directory, so it counts as absent. A chosen file skips this test and fails below if it is
  // missing.
  if (!chosen && (!usual.is_absolute() || !fs::exists(usual, ignored))) return {};
  const fs::path file = chosen.value_or(usual);
  const auto text = readDiskFile(file);
  if (!text) throw trouble("settings file", file, "cannot be read");
  Json values = Json::parseOrNull(*text);
  if (!values.isObject()) throw trouble("settings file", file, "is not a JSON object");
  return Settings(std::move(values));
}

/// Beside the program in a build tree; under the prefix once it is installed.
fs::path findResources() {
  std::error_code error;
  // On Linux this link leads to the running program, so the search does not depend on the working
  // directory.
  const fs::path home = fs::read_symlink("/proc/self/exe", error).parent_path();
  for (const fs::path& folder : {home / "resources", home / VANTORO_INSTALLED_RESOURCES}) {
    if (fs::exists(folder / alwaysAResource, error)) return folder;
  }
  throw trouble("resource directory", home / "resources", "is missing or incomplete");
}

// Asked for only when no --data-dir is given, so a missing home directory matters only then.
fs::path usualDataDirectory(const GameDescription& game) {
  const fs::path base = userDataFolder();
  if (base.empty()) throw StartupError("there is no home directory to save in; give --data-dir");
  return base / game.folderName;
}

/// The lock is on the directory itself, so it leaves no file and ends with the process.
Descriptor claimDataDirectory(const fs::path& folder) {
  constexpr std::string_view what = "data directory";
  std::error_code error = makePrivateFolders(folder);
  // "File exists" would puzzle the user; the trouble is that something other than a directory has
  // the name.
  if (error == std::errc::file_exists) error = std::make_error_code(std::errc::not_a_directory);
  // Making files in the folder takes write and search permission, and opening it for the lock
  // takes read permission.
  if (!error && ::access(folder.c_str(), R_OK | W_OK | X_OK) != 0) error = lastSystemError();
  if (error) throw trouble(what, folder, "cannot be written: " + error.message());

  Descriptor lock(folder, O_RDONLY | O_DIRECTORY);
  // LOCK_NB makes a second copy fail at once instead of waiting for the first to end. Other errors
  // do not stop the start, as on a file system without such locks.
  if (::flock(lock.number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw trouble(what, folder, "is in use by another copy of the game");
  }
  return lock;
}

DesktopFacilities facilities() {
  DesktopFacilities desktop{.picturesFolder = userPicturesFolder(),
                            .copyToClipboard = [](const std::string& text) {
                              return SDL_SetClipboardText(text.c_str()) == 0;
                            }};
  // The library hands a link to xdg-open, and answers that it did whether that is there or not.
  if (isOnPath("xdg-open")) {
    desktop.openInBrowser = [](const std::string& url) {
      // A child that inherited the lock's descriptor would keep the data directory claimed after
      // the game has ended. This is repeated for each link, since more descriptors may have been
      // opened since the start.
      keepDescriptorsFromChildren();
      return SDL_OpenURL(url.c_str()) == 0;
    };
  }
  return desktop;
}

void play(const GameDescription& game, const CommandLine& line) {
  // Whatever can fail without touching the disk comes first.
  const Settings settings =
      readSettings(line.settingsFile, userConfigFolder() / game.folderName / "settings.json");
  const fs::path resources = findResources();
  const fs::path documents = line.dataDirectory ? *line.dataDirectory : usualDataDirectory(game);
  // There is a value here, since the parser lets through only names from Device::kinds().
  Device device = Device::ofKind(line.device).value();
  device.id = deviceIdOfMachine();
  device.locale = userLocale();
  Window window(game.title, line.window, device.nativePixels);
  const TemporaryFolder temporary;
  if (temporary.path().empty()) throw StartupError("no temporary directory can be made");
  // Declared before the platform and so destroyed after it: the directory stays claimed until the
  // game and the platform are gone.
  const Descriptor lock = claimDataDirectory(documents);

  const auto clock = std::make_shared<DesktopClock>();
  Platform platform({.settings = settings,
                     .device = device,
                     .pixelSize = window.pixelSize(),
                     .launchUrl = line.launchUrl,
                     .clock = clock,
                     .seed = std::random_device()(),
                     .roots = {resources, documents, temporary.path()},
                     .speaker = openSystemSpeaker()});
  const auto webViews = addDesktopServices(platform, facilities());
  Renderer renderer(platform.stage, Renderer::Undecoded::drawNextFrame);
  // Holding this keeps the game alive. As a later local it is destroyed before the renderer and
  // the platform that the game was started with.
  const std::shared_ptr<void> running = game.start(platform);
  window.show(resources / "icon.png");
  keepDescriptorsFromChildren();  // What the window, graphics and sound libraries opened.
  MainLoop(platform, window, renderer, *clock, *webViews).run();
}

}  // namespace

int runOnDesktop(const GameDescription& game, int argc, const char* const* argv) {
  // Writing to a connection that the other end has closed would otherwise kill the process; now
  // the write fails with EPIPE.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    // No value means that the help or the version was printed, which counts as success.
    if (const auto line = CommandLine::parse(game, argc, argv)) play(game, *line);
    return EXIT_SUCCESS;
  } catch (const StartupError& error) {
    std::string line = error.what();
    std::ranges::replace(line, '\n', ' ');  // It may quote an argument.
    fmt::print(stderr, "vantoro: {}\n", line);
    return EXIT_FAILURE;
  }
}

}  // namespace vantoro
