// The real program, started as a player starts it, which leaves once the venue stands with the
// splash gone. It prints how long that took from the start of the process, and how much memory it
// then held. `startToVenue` runs it.
//
// With --home-page PERSON first, it then logs in as that person against the stand-in servers that
// its settings name and opens the home page; see HomePageVisit. `homePageMemory` runs it.
//
// With --minimise first, it then stays a while shown, a while minimised and a while restored, and
// prints the frames that the game ran and the processor time that the process used in each.
// `minimisedGame` runs it.

#include <SDL.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "app/app.hpp"
#include "app/desktopGame.hpp"
#include "app/modules/modules.hpp"
#include "homePageVisit.hpp"
#include "platform/device/lifecycle.hpp"
#include "platform/display/scope.hpp"
#include "platform/platform.hpp"
#include "player/shell.hpp"
#include "residentMemory.hpp"
#include "shared/state/context.hpp"
#include "shared/state/venueState.hpp"

namespace {

using namespace vantoro;

/// From the kernel's record of this process, in seconds since the machine started.
double secondsSinceProcessStart() {
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), {});
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  for (int number = 3; number < 22; ++number) fields >> field;  // The 22nd is the start time.
  double startTicks = 0;
  fields >> startTicks;
  std::ifstream uptime("/proc/uptime");
  double sinceBoot = 0;
  uptime >> sinceBoot;
  return sinceBoot - startTicks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// All threads', user and system alike.
double processorMilliseconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto milliseconds = [](timeval time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
  return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

/// What the window system tells the game when the player minimises or restores its window.
void sendWindowEvent(SDL_WindowEventID change) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = change;
  SDL_PushEvent(&event);
}

/// Each stage lasts this long by the wall clock.
constexpr auto stageLength = std::chrono::seconds(3);

/// The game, and a watch on it that ends the program when the venue is shown, or after the stages
/// of minimising.
struct WatchedGame {
  WatchedGame(Platform& platform, bool isMinimising, const std::optional<std::string>& visitor)
      : app(platform), scope(platform.scheduler), isMinimising_(isMinimising) {
    if (visitor) visit_.emplace(app, platform, *visitor);
    scope.everyFrame([this, &platform](const FrameEvent&) {
      ++frames_;
      const Modules& modules = app.modules();
      if (!modules.context.venue.build.gameFullyLoaded || modules.shell.isSplashShowing()) return;
      if (stage_ == Stage::visiting) {
        if (visit_->step()) stop(platform);
        return;
      }
      if (stage_ == Stage::loading) {
        std::printf("start_ms %.0f\nresident_mb %.0f\n", secondsSinceProcessStart() * 1000,
                    residentMegabytes());
        if (visit_) {
          stage_ = Stage::visiting;
          return;
        }
        if (!isMinimising_) return stop(platform);
        beginStage(Stage::shown);
      } else if (isStageOver()) {
        endStage();
        if (stage_ == Stage::restored) return stop(platform);
        beginStage(stage_ == Stage::shown ? Stage::minimised : Stage::restored);
      }
    });
  }

  ~WatchedGame() {
    if (restorer_.joinable()) restorer_.join();
  }

  App app;
  Scope scope;

private:
  enum class Stage { loading, visiting, shown, minimised, restored };

  /// A minimised game runs no frame, so that stage ends on the first frame after it.
  bool isStageOver() const {
    if (stage_ == Stage::minimised) return isRestored_;
    return std::chrono::steady_clock::now() - stageStart_ >= stageLength;
  }

  void beginStage(Stage stage) {
    stage_ = stage;
    frames_ = 0;
    stageStart_ = std::chrono::steady_clock::now();
    processorStart_ = processorMilliseconds();
    if (stage != Stage::minimised) return;
    sendWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    // The game runs no frame to do it while it is minimised.
    restorer_ = std::thread([this] {
      std::this_thread::sleep_for(stageLength);
      processorAtRestore_ = processorMilliseconds();
      isRestored_ = true;
      sendWindowEvent(SDL_WINDOWEVENT_RESTORED);
    });
  }

  /// The frame that ends a stage belongs to the next.
  void endStage() {
    const bool isMinimised = stage_ == Stage::minimised;
    const char* name = stage_ == Stage::shown ? "shown" : isMinimised ? "minimised" : "restored";
    const double processorEnd = isMinimised ? processorAtRestore_.load() : processorMilliseconds();
    std::printf("%s_frames %d\n%s_cpu_ms %.0f\n", name, frames_ - 1, name,
                processorEnd - processorStart_);
  }

  void stop(Platform& platform) {
    std::fflush(stdout);
    platform.lifecycle.requestExit();
    scope.clear();
  }

  bool isMinimising_;
  Stage stage_ = Stage::loading;
  int frames_ = 0;
  std::chrono::steady_clock::time_point stageStart_;
  double processorStart_ = 0;
  std::thread restorer_;
  std::atomic<double> processorAtRestore_ = 0;
  std::atomic<bool> isRestored_ = false;
  std::optional<HomePageVisit> visit_;
};

}  // namespace

int main(int argc, char** argv) {
  const bool isMinimising = argc > 1 && std::strcmp(argv[1], "--minimise") == 0;
  if (isMinimising) {
    argv[1] = argv[0];
    --argc;
    ++argv;
  }
  std::optional<std::string> visitor;
  if (argc > 2 && std::strcmp(argv[1], "--home-page") == 0) {
    visitor = argv[2];
    argv[2] = argv[0];
    argc -= 2;
    argv += 2;
  }
  GameDescription game = desktopGame();
  game.start = [isMinimising, visitor](Platform& platform) {
    return std::make_shared<WatchedGame>(platform, isMinimising, visitor);
  };
  return runOnDesktop(game, argc, argv);
}
