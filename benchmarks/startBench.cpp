// The real program from the start of its process to the venue with the splash gone, at 720x1152
// on the machine's OpenGL ES (Mesa's software renderer where there is no graphics card), and the
// memory that it then holds. The first start is a new player's; the second returns to the save.
// Then the same program shown, minimised and restored, a few seconds each. Last, the program
// against the stand-in servers, logged in with a friend and the home page open, and the memory that
// it and the web engine's processes then hold.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "frameTimes.hpp"
#include "platform/files/diskFile.hpp"
#include "support/childProcess.hpp"

namespace vantoro {
namespace {

/// What the probe printed, by name.
/// `options` come first, as the probe's own do.
std::map<std::string, double> runProbe(const std::string& home,
                                       const std::vector<std::string>& options = {}) {
  std::vector<std::string> words{VANTORO_START_PROBE};
  words.insert(words.end(), options.begin(), options.end());
  words.insert(words.end(), {"--window", "720x1152"});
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
    const auto values = runProbe(home.path().string(), {"--minimise"});
    if (!values.contains("restored_frames")) return state.SkipWithError("the program stopped");
    for (const auto& [name, value] : values) {
      if (name.starts_with("shown") || name.starts_with("minimised") ||
          name.starts_with("restored")) {
        state.counters[name] = value;
      }
    }
  }
}

/// The stand-in servers, started as scripts/serve starts them, with Bram as a player already; they
/// stop with this.
class ServedStandIns {
public:
  explicit ServedStandIns(const TemporaryFolder& folder) {
    const std::filesystem::path seed = folder.path() / "seed.json";
    std::ofstream(seed) << R"({"players": [{"id": "77", "salt": "s77", "networkID": "1002",
        "firstName": "Bram"}]})";
    const std::filesystem::path output = folder.path() / "served.txt";
    const int into = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (into < 0) return;
    id_ = startProgram({VANTORO_SERVE, "--seed", seed.string()}, {"HOME=" + folder.path().string()},
                       STDOUT_FILENO, into);
    close(into);
    // The first line names the settings file, once the servers listen.
    for (int wait = 0; id_ > 0 && wait < 100 && settingsFile.empty(); ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      std::ifstream lines(output);
      std::string line;
      if (std::getline(lines, line) && lines.good()) settingsFile = line;
    }
  }
  ~ServedStandIns() {
    if (id_ <= 0) return;
    kill(id_, SIGTERM);
    waitpid(id_, nullptr, 0);
  }
  ServedStandIns(const ServedStandIns&) = delete;
  ServedStandIns& operator=(const ServedStandIns&) = delete;

  std::string settingsFile;

private:
  pid_t id_ = 0;
};

/// With the home page open, the game and the web engine's processes together hold at most 350 MB
/// by their proportional set size.
void homePageMemory(benchmark::State& state) {
  std::map<std::string, std::vector<double>> figures;
  for ([[maybe_unused]] auto run : state) {
    const TemporaryFolder home;
    const ServedStandIns servers(home);
    if (servers.settingsFile.empty()) return state.SkipWithError("the stand-ins did not start");
    const auto values =
        runProbe(home.path().string(), {"--home-page", "1001", "--settings", servers.settingsFile});
    if (values.empty()) return state.SkipWithError("the program did not reach the venue");
    if (values.at("home_page_shown") == 0) return state.SkipWithError("no home page");
    for (const auto& [name, value] : values) figures[name].push_back(value);
  }
  for (const auto& [name, values] : figures) {
    state.counters[name] = median(values);
    if (name.ends_with("_mb")) state.counters["worst_" + name] = std::ranges::max(values);
  }
}

BENCHMARK(startToVenue)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(minimisedGame)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(homePageMemory)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantoro
