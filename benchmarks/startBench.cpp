// The real program from the start of its process to the venue with the splash gone, at 720x1152
// on the machine's OpenGL ES (Mesa's software renderer where there is no graphics card), and the
// memory that it then holds. The first start is a new player's; the second returns to the save.
// Then the same program shown, minimised and restored, a few seconds each.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "frameTimes.hpp"
#include "platform/files/diskFile.hpp"
#include "support/childProcess.hpp"

namespace vantoro {
namespace {

/// What the probe printed, by name.
std::map<std::string, double> runProbe(const std::string& home, bool isMinimising = false) {
  std::vector<std::string> words{VANTORO_START_PROBE, "--window", "720x1152"};
  if (isMinimising) words.insert(words.begin() + 1, "--minimise");
  std::vector<std::string> environment{"HOME=" + home, "SDL_VIDEODRIVER=offscreen",
                                       "ALSOFT_DRIVERS=null", "XDG_DATA_HOME=", "XDG_CONFIG_HOME="};
  std::array<int, 2> pipe{};
  if (::pipe2(pipe.data(), O_CLOEXEC) != 0) return {};
  const pid_t child =
      startProgram(std::move(words), std::move(environment), STDOUT_FILENO, pipe[1]);
  close(pipe[1]);
  std::string output;
  std::array<char, 256> buffer{};
  for (ssize_t count; child > 0 && (count = read(pipe[0], buffer.data(), buffer.size())) > 0;) {
    output.append(buffer.data(), static_cast<std::size_t>(count));
  }
  close(pipe[0]);
  if (child > 0) waitpid(child, nullptr, 0);

  std::map<std::string, double> values;
  std::istringstream lines(output);
  std::string name;
  for (double value = 0; lines >> name >> value;) values[name] = value;
  return values;
}

void startToVenue(benchmark::State& state) {
  std::map<std::string, std::vector<double>> figures;
  for ([[maybe_unused]] auto start : state) {
    const TemporaryFolder home;
    for (const char* kind : {"first_", "later_"}) {
      auto values = runProbe(home.path().string());
      if (values.empty()) return state.SkipWithError("the program did not reach the venue");
      for (const auto& [name, value] : values) figures[kind + name].push_back(value);
    }
  }
  for (const auto& [name, values] : figures) state.counters[name] = median(values);
}

/// A minimised game runs no frame, so it draws nothing, and it uses next to no processor time.
/// Gives the frames that the game ran and the processor time of all its threads, shown, minimised
/// and restored.
void minimisedGame(benchmark::State& state) {
  for ([[maybe_unused]] auto run : state) {
    const TemporaryFolder home;
    const auto values = runProbe(home.path().string(), true);
    if (!values.contains("restored_frames")) return state.SkipWithError("the program stopped");
    for (const auto& [name, value] : values) {
      if (name.starts_with("shown") || name.starts_with("minimised") ||
          name.starts_with("restored")) {
        state.counters[name] = value;
      }
    }
  }
}

BENCHMARK(startToVenue)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(minimisedGame)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantoro
