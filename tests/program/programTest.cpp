// The real program, started as a player would start it.

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/files/descriptor.hpp"
#include "support/childProcess.hpp"
#include "support/testPlatform.hpp"

namespace vantoro {
namespace {

namespace fs = std::filesystem;
using Words = std::vector<std::string>;
using testing::HasSubstr;

fs::path builtProgram() {
  return builtResourceDirectory().parent_path() / "vantoro";
}

// Owns one child process from construction to destruction. An id_ above 0 means a child still has
// to be reaped, and 0 means there is nothing to wait for, so the destructor does no harm after
// wait() or end() has run.
class Process {
public:
  Process(const fs::path& home, Words arguments, const fs::path& program = builtProgram(),
          const std::string& videoDriver = "offscreen") {
    arguments.insert(arguments.begin(), program);
    // HOME is the test's own folder, so two processes given the same home meet in the same data
    // directory.
    Words environment{"HOME=" + home.string(), "TMPDIR=" + scratch_.path().string(),
                      "SDL_VIDEODRIVER=" + videoDriver, "ALSOFT_DRIVERS=null",
                      "MESA_SHADER_CACHE_DISABLE=true"};
    const Descriptor output(scratch_.path() / "output", O_WRONLY | O_CREAT);
    id_ =
        startProgram(std::move(arguments), std::move(environment), STDERR_FILENO, output.number());
    EXPECT_GT(id_, 0);
  }
  ~Process() { end(SIGKILL); }

  /// The exit status, or -1 when it was killed.
  int wait() {
    int status = 0;
    // The id is cleared before the wait. A later call, the destructor's included, then gives -1 at
    // once and can't signal or reap an id that the system has since handed to another process.
    const pid_t id = std::exchange(id_, 0);
    return id > 0 && waitpid(id, &status, 0) == id && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Blocks until the child is gone. A child that handles the signal and exits gives its own
  // status, while one the signal kills gives -1.
  int end(int signal) {
    if (id_ > 0) kill(id_, signal);
    return wait();
  }

  /// Until it has locked its data directory. Others lock files too as they start, such as the
  /// font cache.
  bool waitUntilRunning(const fs::path& dataDirectory) const {
    // The links under /proc name resolved paths, so the wanted path is resolved as well. The weak
    // form allows for a directory that the child has yet to create.
    const fs::path wanted = fs::weakly_canonical(dataDirectory);
    // 6000 rounds with 10 ms of sleep give the child at least a minute.
    for (int attempt = 0; attempt < 6000; ++attempt) {
      std::error_code ignored;
      for (const auto& entry :
           fs::directory_iterator(fmt::format("/proc/{}/fdinfo", id_), ignored)) {
        const fs::path file = fs::read_symlink(
            fmt::format("/proc/{}/fd/{}", id_, entry.path().filename().string()), ignored);
        std::stringstream info;
        info << std::ifstream(entry.path()).rdbuf();
        if (file == wanted && info.str().find("FLOCK") != std::string::npos) return true;
      }
      std::this_thread::sleep_for(10ms);
    }
    return false;
  }

  std::string errors() const { return readDiskFile(scratch_.path() / "output").value_or(""); }

private:
  TemporaryFolder scratch_;
  pid_t id_ = 0;
};

// The wait comes first, because the output is complete only once the child has ended. Exactly one
// newline means that the reason is all that was written.
void expectRefusal(Process&& process, const std::string& reason) {
  EXPECT_EQ(process.wait(), 1) << reason;
  EXPECT_THAT(process.errors(), HasSubstr(reason));
  EXPECT_EQ(std::ranges::count(process.errors(), '\n'), 1) << process.errors();
}

TEST(Program, BadInputGetsOneLineAndChangesNothing) {
  const TemporaryFolder home;
  const TemporaryFolder elsewhere;
  const fs::path broken = elsewhere.path() / "broken.json";
  ASSERT_FALSE(replaceDiskFile(broken, "{\"isDebug\": ", false));
  // The line break inside an argument has to come back as a space, or the message would take two
  // lines. The last case asks for a directory below a regular file, which can't be created.
  const std::pair<Words, std::string> cases[] = {
      {{"--frobnicate"}, "--frobnicate"},
      {{"two\nlines"}, "two lines"},
      {{"--device", "toaster"}, "toaster"},
      {{"--window", "720x"}, "WIDTHxHEIGHT"},
      {{"--settings", elsewhere.path() / "absent.json"}, "cannot be read"},
      {{"--settings", broken}, "not a JSON object"},
      {{"--data-dir", broken / "saves"}, "cannot be written"},
  };
  for (const auto& [arguments, reason] : cases) expectRefusal({home.path(), arguments}, reason);

  expectRefusal({home.path(), {}, builtProgram(), ""}, "no usable graphics");
  // Only the executable is copied, so its new folder has no resources beside it.
  fs::copy_file(builtProgram(), elsewhere.path() / "vantoro");
  expectRefusal({home.path(), {}, elsewhere.path() / "vantoro"}, "resource directory");
  EXPECT_TRUE(fs::is_empty(home.path()));
}

TEST(Program, RefusesASecondCopyAndEndsInOrderOnASignal) {
  const TemporaryFolder home;
  const fs::path dataDirectory = home.path() / ".local/share/vantoro/ondrela";
  Process first(home.path(), {"--window", "360x576"});
  // Without this wait the second process could take the lock first, and the wrong one would be
  // refused.
  ASSERT_TRUE(first.waitUntilRunning(dataDirectory)) << first.errors();
  expectRefusal({home.path(), {}}, "another copy");
  EXPECT_EQ(first.end(SIGTERM), 0) << first.errors();
  EXPECT_TRUE(fs::is_directory(dataDirectory));
}

}  // namespace
}  // namespace vantoro
