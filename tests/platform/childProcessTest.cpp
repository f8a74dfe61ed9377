#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <sstream>

#include "platform/audio/audio.hpp"
#include "platform/display/stage.hpp"
#include "platform/files/descriptor.hpp"
#include "platform/files/files.hpp"
#include "platform/net/http.hpp"
#include "platform/text/fontLibrary.hpp"
#include "support/childProcess.hpp"
#include "support/loopbackServer.hpp"
#include "support/testPlatform.hpp"

namespace vantoro {
namespace {

/// Whether the descriptor is a socket of the stand-in server, which is the test's and not the
/// game's: its own port is the server's.
bool isOfServer(int descriptor, int port) {
  sockaddr_storage address{};
  socklen_t size = sizeof address;
  if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size) != 0) return false;
  if (address.ss_family == AF_INET) {
    return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port) == port;
  }
  return address.ss_family == AF_INET6 &&
         ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port) == port;
}

/// What a program started now holds beyond its standard three descriptors, as "3 -> socket:[…]".
std::vector<std::string> descriptorsOfAChild(int serverPort) {
  int output[2];
  if (pipe2(output, O_CLOEXEC) != 0) return {"no pipe"};
  const pid_t child =
      startProgram({"/bin/ls", "-l", "/proc/self/fd"}, {}, STDOUT_FILENO, output[1]);
  close(output[1]);
  std::string listing;
  char bytes[4096];
  for (ssize_t count = 0; (count = read(output[0], bytes, sizeof bytes)) > 0;) {
    listing.append(bytes, count);
  }
  close(output[0]);
  if (child == 0) return {"not started"};
  waitpid(child, nullptr, 0);

  std::vector<std::string> held;
  std::istringstream lines(listing);
  for (std::string line; std::getline(lines, line);) {
    const auto arrow = line.find(" -> ");
    if (arrow == std::string::npos) continue;
    const auto space = line.rfind(' ', arrow - 1);
    const int number = std::stoi(line.substr(space + 1, arrow - space - 1));
    const std::string target = line.substr(arrow + 4);
    // The listing's own folder is the child's.
    if (number <= STDERR_FILENO || target.starts_with("/proc/") || isOfServer(number, serverPort)) {
      continue;
    }
    held.push_back(line.substr(space + 1));
  }
  return held;
}

// The programs that the game starts, the web engine's among them, inherit nothing of it: neither
// its connections, the one still waiting for its answer included, nor the files, sounds and fonts
// that it reads and writes on its threads.
TEST(ChildProcess, InheritsNoneOfTheGamesDescriptors) {
  keepDescriptorsFromChildren();  // What the test runner left open is not the game's.
  LoopbackServer server;
  server.serve("/held", {.fault = ServedReply::Fault::held});
  server.serve("/news", "new");
  TestPlatform test({.isLikeTheGame = true});

  int answers = 0;
  test->http.get(test.scope(), server.url("/held"), [&](const auto&) { ++answers; });
  test->http.download(test.scope(), {server.url("/news")}, "news.json", Directory::documents,
                      [&](const DownloadEvent& event) {
                        if (event.phase == DownloadEvent::Phase::ended) ++answers;
                      });
  EXPECT_TRUE(test->files.write("written.json", "{}"));
  const SoundHandle chime = test->audio.load("audio/SFX_Buy.ogg");
  EXPECT_TRUE(test->audio.play(chime));
  EXPECT_NE(test->stage.fonts().find(""), nullptr);
  ASSERT_TRUE(test.runUntil([&] { return answers == 1 && !server.requests("/held").empty(); }));
  test.step(3);

  EXPECT_THAT(descriptorsOfAChild(server.port()), testing::IsEmpty());
  server.releaseHeld();
}

}  // namespace
}  // namespace vantoro
