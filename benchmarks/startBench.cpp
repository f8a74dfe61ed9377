// The real program from the start of its process to the venue with the splash gone, at 720x1152
// on the machine's OpenGL ES (Mesa's software renderer where there is no graphics card), and the
// memory that it then holds. The first start is a new player's; the second returns to the save.
// Then the same program shown, minimised and restored, a few seconds each.

#include <benchmark/benchmark.h>
#include <spawn.h>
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

namespace vantoro {
namespace {

/// What the probe printed, by name.
std::map<std::string, double> runProbe(const std::string& home, bool isMinimising = false) {
  std::vector<std::string> words{VANTORO_START_PROBE, "--window", "720x1152"};
  if (isMinimising) words.insert(words.begin() + 1, "--minimise");
  std::vector<std::string> environment{"HOME=" + home, "SDL_VIDEODRIVER=offscreen",
                                       "ALSOFT_DRIVERS=null", "XDG_DATA_HOME=", "XDG_CONFIG_HOME="};
  const auto pointers = [](std::vector<std::string>& texts) {
    std::vector<char*> result;
    result.reserve(texts.size() + 1);
    for (std::string& text : texts) result.push_back(text.data());
    result.push_back(nullptr);
    return result;
  };
  std::array<int, 2> pipe{};
  if (::pipe(pipe.data()) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe[0]);
  pid_t child = 0;
  const bool isStarted = posix_spawn(&child, words.front().c_str(), &actions, nullptr,
                                     pointers(words).data(), pointers(environment).data()) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(pipe[1]);
  std::string output;
  std::array<char, 256> buffer{};
  for (ssize_t count; isStarted && (count = read(pipe[0], buffer.data(), buffer.size())) > 0;) {
    output.append(buffer.data(), static_cast<std::size_t>(count));
  }
  close(pipe[0]);
  if (isStarted) waitpid(child, nullptr, 0);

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
