#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/clock.hpp"
#include "platform/display/scope.hpp"
#include "platform/files/diskFile.hpp"
#include "platform/json/json.hpp"
#include "platform/platform.hpp"
#include "support/fakeServices.hpp"

namespace vantoro {

struct TestOptions {
  std::string device = "tablet";  ///< As for --device.
  /// In pixels. By default the device's own shape, 720 on its shorter side.
  std::optional<Vec2> window;
  Json settings;
  std::uint64_t seed = 1;
  /// Noon on a Wednesday.
  EpochTime start = fromUtcDate({.year = 2025, .month = 3, .day = 5, .hour = 12});
  Seconds utcOffset{};
  std::string locale = "en_GB";
  std::optional<std::string> launchUrl;
  /// Name to contents: files that replace or join the built resources, and files already saved.
  std::map<std::string, std::string> resources;
  std::map<std::string, std::string> documents;
  /// Sets the fakes up before anything uses them.
  std::function<void(FakeServices&)> prepare;
  /// Puts in services that are made on the platform, as the desktop's are, at every start.
  std::function<void(Platform&)> addServices;
  /// As the game has it, for timing: saves are written and synced to the disk, and the machine's
  /// speaker measures and decodes sounds, on threads of their own.
  bool isLikeTheGame = false;
  /// Only the saves are queued to a thread of their own, as the game has them.
  bool queuesWrites = false;
};

/// The resource directory of this build, and the project's root.
std::filesystem::path builtResourceDirectory();
std::filesystem::path sourceDirectory();

/// A Platform on a virtual clock, with the built resources, directories of its own, fake services,
/// and a network that reaches only this machine. It fails the test if any content was missing.
///
///     TestPlatform test({.device = "phone"});
///     Spinner spinner(test->stage, test->scheduler);
///     test.run(2s);
class TestPlatform {
public:
  explicit TestPlatform(TestOptions testOptions = {});
  virtual ~TestPlatform();

  Platform& platform() const { return *platform_; }
  Platform& operator*() const { return *platform_; }
  Platform* operator->() const { return platform_.get(); }
  /// For the test's own timers and listeners.
  Scope& scope() const { return *scope_; }

  /// Runs frames, and the calendar clock with them. A server's answer arrives in the next frame.
  void step(int frames = 1);
  void run(Milliseconds time);
  /// False if the condition is still not met after `limit` of game time.
  [[nodiscard]] bool runUntil(const std::function<bool()>& condition, Milliseconds limit = 30s);
  /// Moves the calendar clock without running a frame.
  void jumpClock(Seconds span) { clock.advance(span); }

  void suspend();
  void resume();
  /// Leaves the game in the background for a while.
  void suspendFor(Seconds span);

  /// Ends in order, with the exit event, and starts afresh on the same documents, clock and fakes,
  /// from `options` as they then are. Every reference into the platform is void afterwards.
  void restart(Seconds timeAway = {});
  /// The same, but stopped dead: nothing more is saved.
  void crashAndRestart(Seconds timeAway = {});

  /// Lets this many more changes to files happen, and fails all later ones, as a full disk does.
  /// With crashAndRestart() it stops the game at that very operation. A restart, or std::nullopt,
  /// lifts the limit.
  void limitFileOperations(std::optional<int> count) { operationsLeft_ = count; }
  /// The changes to files that have been made.
  int fileOperationCount() const { return operationCount_; }

  /// How many of the `sounds` have this in their names.
  int timesPlayed(std::string_view partOfName) const;
  /// Where the documents, temporary and resource directories lie, and nothing else of the game.
  const std::filesystem::path& folder() const { return folder_.path(); }

  /// For a test that asks for content that is not there.
  void allowMissingContent() { isMissingContentAllowed_ = true; }

  TestOptions options;
  VirtualClock clock;
  FakeServices fakes;
  std::vector<std::string> sounds;  ///< The files played, in order.
  std::vector<std::string> logLines;
  /// The files of the documents directory that have been written, by name, in order.
  std::vector<std::string> documentWrites;
  /// When set, each frame is run through it, however the test steps the game: for a benchmark that
  /// times and draws every frame. It must call `runFrame` once. The wait for the network's answers
  /// comes before it.
  std::function<void(const std::function<void()>& runFrame)> aroundFrame;
  /// How long, in real time, frames wait for each answer. Lower it for a server that stays silent.
  Milliseconds networkPatience = 3s;

protected:
  /// For what lives on the platform and must follow it through a restart.
  virtual void onStart() {}
  virtual void onStop() {}

private:
  void start();
  void stop();

  TemporaryFolder folder_;
  std::optional<int> operationsLeft_;
  /// Counted where the files change, which is the write queue's thread as the game has it.
  std::atomic<int> operationCount_ = 0;
  int startCount_ = 0;
  bool isMissingContentAllowed_ = false;
  std::unique_ptr<Platform> platform_;
  std::unique_ptr<Scope> scope_;
};

}  // namespace vantoro
