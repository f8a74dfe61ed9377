// The real program, started as a player starts it, which leaves once the venue stands with the
// splash gone. It prints how long that took from the start of the process, and how much memory it
// then held. `startToVenue` runs it.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/app.hpp"
#include "app/modules.hpp"
#include "platform/core/scope.hpp"
#include "platform/desktop/desktop.hpp"
#include "platform/device/lifecycle.hpp"
#include "platform/platform.hpp"
#include "player/shell.hpp"
#include "shared/context.hpp"
#include "shared/globals.hpp"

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

long residentKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return 0;
}

/// The game, and a watch on it that ends the program when the venue is shown.
struct WatchedGame {
  WatchedGame(Platform& platform) : app(platform), scope(platform.scheduler) {
    scope.everyFrame([this, &platform](const FrameEvent&) {
      const Modules& modules = app.modules();
      if (!modules.context.globals.gameFullyLoaded || modules.shell.isSplashShowing()) return;
      std::printf("start_ms %.0f\nresident_mb %.0f\n", secondsSinceProcessStart() * 1000,
                  residentKilobytes() / 1024.0);
      std::fflush(stdout);
      platform.lifecycle.requestExit();
      scope.clear();
    });
  }

  App app;
  Scope scope;
};

}  // namespace

int main(int argc, char** argv) {
  return runOnDesktop(
      {.title = "Vantoro: Ondrela",
       .version = Globals().versionNumber,
       .folderName = "vantoro/ondrela",
       .start = [](Platform& platform) { return std::make_shared<WatchedGame>(platform); }},
      argc, argv);
}
