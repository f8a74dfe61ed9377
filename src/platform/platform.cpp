#include "platform/platform.hpp"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/alerts/activityIndicator.hpp"
#include "platform/alerts/alerts.hpp"
#include "platform/audio/audio.hpp"
#include "platform/core/deliveries.hpp"
#include "platform/core/random.hpp"
#include "platform/device/lifecycle.hpp"
#include "platform/device/screen.hpp"
#include "platform/display/scope.hpp"
#include "platform/display/stage.hpp"
#include "platform/input/input.hpp"
#include "platform/platformSetup.hpp"
#include "platform/scenes/scenes.hpp"

namespace vantoro {
namespace {

/// Blocks of this size or more get pages of their own, which go back to the system when the block
/// is freed.
constexpr int largeBlockBytes = 1 << 20;

/// The pixels of a picture are the large blocks that come and go as the screens change. Left to
/// itself the allocator raises its limit for pages of their own to the size of the largest block
/// freed so far; pictures up to that size are then cut from the heap, and the holes that they leave
/// are not given back, so the memory that the game takes grows with every block the player opens.
/// With the limit fixed, the free end of the heap is kept up to twice its size, as the allocator
/// would keep it, so that what a frame takes and gives back stays in the heap.
void keepLargeBlocksApart() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, largeBlockBytes);
  mallopt(M_TRIM_THRESHOLD, 2 * largeBlockBytes);
#endif
}

}  // namespace

/// Each may use those above it.
struct Platform::Parts {
  PlatformSetup setup;
  Deliveries deliveries;
  Random random{setup.seed};
  Scheduler scheduler;
  Files files{setup.roots, setup.log, setup.durability, setup.writing};
  Stage stage{files, setup.log};
  Screen screen{stage, setup.device, setup.pixelSize, deliveries};
  Input input{stage, scheduler, deliveries};
  Lifecycle lifecycle{setup.launchUrl, deliveries};
  Audio audio{files, setup.log, std::move(setup.speaker)};
  Http http{files, setup.reach};
  ActivityIndicator activityIndicator{stage, scheduler};
  Alerts alerts{stage, scheduler, screen, input};
  Scenes scenes{stage, setup.log};
  Scope scope{scheduler};
};

Platform::Platform(PlatformSetup setup)
    : parts_(new Parts{std::move(setup)}),
      deliveries(parts_->deliveries),
      log(parts_->setup.log),
      settings(parts_->setup.settings),
      device(parts_->setup.device),
      clock(*parts_->setup.clock),
      random(parts_->random),
      scheduler(parts_->scheduler),
      files(parts_->files),
      stage(parts_->stage),
      screen(parts_->screen),
      input(parts_->input),
      lifecycle(parts_->lifecycle),
      scenes(parts_->scenes),
      audio(parts_->audio),
      http(parts_->http),
      alerts(parts_->alerts),
      activityIndicator(parts_->activityIndicator),
      services(parts_->setup.services) {
  keepLargeBlocksApart();
  // These join before any of the game's listeners, so what a cancelled touch does is still saved.
  Scope& scope = parts_->scope;
  scope.listen(lifecycle.suspended, [this] {
    input.releaseAll();
    audio.setSuspended(true);
  });
  scope.listen(lifecycle.resumed, [this] { audio.setSuspended(false); });
  scope.listen(lifecycle.wentToBackground, [this] { files.flush(); });
}

Platform::~Platform() = default;

void Platform::step() {
  if (lifecycle.isSuspended()) return;
  files.queueWrites();
  const auto delivery = deliveries.open();
  input.deliverMoves();
  http.deliver();
  audio.advance(frameDuration);
  scenes.applyChanges();
  scheduler.step();
  scenes.applyChanges();
}

}  // namespace vantoro
