/*
 * Runs a Platform for tests, frame by frame, on a clock that moves only when told to. start()
 * builds the platform and hooks up the records of log lines, sounds and file changes, and stop()
 * takes it down. A restart goes through both, while the documents folder, clock, fakes and records
 * belong to TestPlatform and carry over. step() is the one place that runs frames, so run() and
 * runUntil() go through it.
 */
#include "support/testPlatform.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/audio/audio.hpp"
#include "platform/device/lifecycle.hpp"
#include "platform/platformSetup.hpp"

namespace vantoro {
namespace {

namespace fs = std::filesystem;

constexpr double usualShorterSide = 720;

Vec2 usualWindow(const Device& device) {
  const Vec2 native = device.nativePixels;
  // A screen of 1536 by 2048 is scaled by 720 / 1536, which gives 720 by 960.
  const Vec2 size = native * (usualShorterSide / std::min(native.x, native.y));
  return {std::round(size.x), std::round(size.y)};
}

// The folder is made even when there are no files to put in it.
void fill(const fs::path& folder, const std::map<std::string, std::string>& files) {
  EXPECT_FALSE(makePrivateFolders(folder));
  for (const auto& [name, bytes] : files) {
    EXPECT_FALSE(makePrivateFolders((folder / name).parent_path())) << name;
    EXPECT_FALSE(replaceDiskFile(folder / name, bytes, false)) << name;
  }
}

}  // namespace

fs::path builtResourceDirectory() {
  return VANTORO_RESOURCE_DIR;
}

fs::path sourceDirectory() {
  return VANTORO_SOURCE_DIR;
}

TestPlatform::TestPlatform(TestOptions testOptions)
    : options(std::move(testOptions)), clock(options.start, options.utcOffset) {
  // Done here and not in start(), so that a restart finds what the game saved, not the first
  // documents again.
  fill(folder_.path() / "documents", options.documents);
  if (options.prepare) options.prepare(fakes);
  start();
}

TestPlatform::~TestPlatform() {
  stop();
}

void TestPlatform::start() {
  const FileRoots roots{builtResourceDirectory(), folder_.path() / "documents",
                        folder_.path() / "temporary", folder_.path() / "resources"};
  // Temporary files and the overlay are made afresh at each start, so changes to options.resources
  // take effect after a restart.
  fs::remove_all(roots.temporary);
  fs::remove_all(roots.resourceOverlay);
  fill(roots.temporary, {});
  fill(roots.resourceOverlay, options.resources);

  Device device = Device::ofKind(options.device).value();
  device.id = "0123456789abcdef";
  device.locale = Locale::fromPosixName(options.locale);

  // The clock's pointer owns nothing, since the clock is a member that outlives the platform. The
  // seed grows by one with each start: 1 gives 1, then 2 after a restart.
  platform_ = std::make_unique<Platform>(PlatformSetup{
      .log = Log([this](std::string_view line) { logLines.emplace_back(line); }),
      .settings = Settings(options.settings),
      .device = device,
      .pixelSize = options.window.value_or(usualWindow(device)),
      .launchUrl = options.launchUrl,
      .clock = std::shared_ptr<Clock>(std::shared_ptr<void>(), &clock),
      .seed = options.seed + startCount_++,
      .roots = roots,
      .durability = options.isLikeTheGame ? Files::Durability::synced : Files::Durability::unsynced,
      .writing = options.isLikeTheGame || options.queuesWrites ? Files::Writing::queued
                                                               : Files::Writing::inPlace,
      .reach = Http::Reach::loopbackOnly,
      .speaker = options.isLikeTheGame ? openSystemSpeaker() : nullptr,
      .services = fakes.asServices()});

  platform_->files.permit = [this](const FileOperation& operation) {
    // Without a limit this test is false and nothing is counted down. With a limit of 2, two
    // changes pass and the third is refused, and refused ones are left out of the count and the
    // list.
    if (operationsLeft_ == 0) return false;
    if (operationsLeft_) --*operationsLeft_;
    ++operationCount_;
    if (operation.kind == FileOperation::Kind::write && operation.directory == Directory::documents)
      documentWrites.emplace_back(operation.name);
    return true;
  };
  if (options.addServices) options.addServices(*platform_);
  scope_ = std::make_unique<Scope>(platform_->scheduler);
  scope_->listen(platform_->audio.started,
                 [this](std::string_view file, const PlayOptions&) { sounds.emplace_back(file); });
}

void TestPlatform::stop() {
  // The list of missing content belongs to the platform's log, so it is read before the platform
  // goes.
  if (!isMissingContentAllowed_) {
    for (const std::string& name : platform_->log.missing()) ADD_FAILURE() << "missing " << name;
  }
  // The scope was made on the platform's scheduler, so it goes first.
  scope_.reset();
  platform_.reset();
}

void TestPlatform::step(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    platform_->http.waitForAnswers(networkPatience);
    clock.advance(frameDuration);
    if (aroundFrame) {
      aroundFrame([this] { platform_->step(); });
    } else {
      platform_->step();
    }
  }
}

void TestPlatform::run(Milliseconds time) {
  // A part of a frame counts as a whole one, but the tolerance keeps a rounding error from adding
  // a frame to an exact multiple.
  step(static_cast<int>(std::ceil((time - timeTolerance) / frameDuration)));
}

bool TestPlatform::runUntil(const std::function<bool()>& condition, Milliseconds limit) {
  // The condition is tested before the limit, so one that already holds runs no frame, and one met
  // by the last frame still counts.
  for (Milliseconds waited{}; !condition(); waited += frameDuration) {
    if (waited >= limit) return false;
    step();
  }
  return true;
}

void TestPlatform::suspend() {
  platform_->lifecycle.suspend();
}

void TestPlatform::resume() {
  platform_->lifecycle.resume();
}

void TestPlatform::suspendFor(Seconds span) {
  suspend();
  jumpClock(span);
  resume();
}

void TestPlatform::restart(Seconds timeAway) {
  // The exit event comes while files can still change; crashAndRestart() then refuses everything.
  platform_->lifecycle.exit();
  crashAndRestart(timeAway);
}

void TestPlatform::crashAndRestart(Seconds timeAway) {
  // Set before anything is torn down, so that nothing done on the way out reaches the disk, and
  // lifted before start() has to write again.
  limitFileOperations(0);
  onStop();
  stop();
  limitFileOperations(std::nullopt);
  jumpClock(timeAway);
  start();
  onStart();
}

int TestPlatform::timesPlayed(std::string_view partOfName) const {
  return static_cast<int>(std::ranges::count_if(
      sounds, [&](const std::string& file) { return file.find(partOfName) != std::string::npos; }));
}

}  // namespace vantoro
