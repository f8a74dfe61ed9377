/*
 * Runs the content tools from the command line, either building game resources or writing contact
 * sheets. The first word and the number of words choose the job, whose errors come back as a list
 * that is printed and turned into the exit code.
 */
#include <fmt/format.h>

#include <cstdlib>

#include "pipeline/contactSheets.hpp"
#include "pipeline/resourceBuilder.hpp"

namespace vantoro::content {
namespace {

constexpr int usageError = 2;
constexpr const char* usage =
    "usage: vantoro-content build CONTENT_DIR RESOURCE_DIR SOUND_FONT\n"
    "       vantoro-content sheets CONTENT_DIR SHEET_DIR\n";

/// Any change to this program may change what it makes.
std::string toolVersion() {
  // Hashes the running executable itself, which Linux offers under this path.
  return std::to_string(std::hash<std::string>()(readFile("/proc/self/exe")));
}

int finish(const std::vector<std::string>& errors) {
  for (const std::string& error : errors) fmt::print(stderr, "error: {}\n", error);
  return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int build(const BuildSettings& settings) {
  const BuildReport report = buildResources(settings);
  // Reports what was built even if other sources failed. A run with nothing to build stays silent.
  if (!report.built.empty()) fmt::print("Content sources built: {}\n", report.built.size());
  return finish(report.errors);
}

int run(const std::vector<std::string>& words) {
  if (words.size() == 4 && words[0] == "build") {
    return build({words[1], words[2], words[3], toolVersion()});
  }
  if (words.size() == 3 && words[0] == "sheets")
    return finish(writeContactSheets(words[1], words[2]));
  fmt::print(stderr, usage);
  return usageError;
}

}  // namespace
}  // namespace vantoro::content

int main(int argc, char** argv) {
  try {
    // Skips the program's own name, so words[0] is the command.
    return vantoro::content::run({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    // Exceptions end with the same code as listed errors, while wrong usage has its own code, 2.
    fmt::print(stderr, "error: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
