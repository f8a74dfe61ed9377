/*
 * A captured image stands in for the hidden venue, and one repeating task changes its pixel size.
 * The set of requesters gives the direction: coarser while anyone is in it, finer once it is
 * empty, until the venue returns. Because step() reads the set each time, a request can turn the
 * effect round halfway.
 */
#include "shared/effects/bgFilter.hpp"

#include "platform/display/stage.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/gameGroups.hpp"
#include "shared/state/visibleArea.hpp"

namespace vantoro {
namespace {

constexpr double finestPixel = 2;
constexpr double coarsePixel = 50;
constexpr double pixelStep = 5;
/// 25 ms, counted in whole frames.
constexpr Milliseconds stepTime = 2 * frameDuration;

}  // namespace

BgFilter::BgFilter(Scheduler& scheduler, Stage& stage, const VisibleArea& screen,
                   const GameGroups& groups, const GameConfig& config)
    : stage_(stage), groups_(groups), config_(config), scope_(scheduler) {
  scope_.listen(screen.orientationChanged, [this](Orientation) { recapture(); });
}

void BgFilter::start(Requester requester) {
  if (!config_.canFilterBG) return;
  requesters_.insert(requester);
  // A still already on show is kept with its current pixel size, so a second request causes no
  // jump.
  if (!still_) {
    pixelSize_ = finestPixel;
    capture();
  }
  startStepping();
}

void BgFilter::finish(Requester requester) {
  requesters_.erase(requester);
  startStepping();
}

void BgFilter::capture() {
  const Ref<Group> venue = groups_.getGameGroup();
  if (!venue || venue->isRemoved()) return;
  // The picture must be taken before the venue is hidden below.
  const Capture picture = stage_.capture(*venue);
  still_ = stage_.root().add<Image>({.texture = picture.texture,
                                     .size = picture.bounds.size(),
                                     .position = picture.bounds.center()});
  still_->name = "bgFilter";
  still_->setFilter(PixelateFilter{pixelSize_});
  still_->toBack();
  venue->isVisible = false;
}

void BgFilter::showVenue() {
  // The task goes first, since step() uses the still without checking it.
  stepping_.cancel();
  still_.reset();
  if (const Ref<Group> venue = groups_.getGameGroup()) venue->isVisible = true;
}

void BgFilter::startStepping() {
  if (still_ && !stepping_.isActive()) stepping_ = scope_.every(stepTime, [this] { step(); });
}

void BgFilter::step() {
  const bool isGrowing = !requesters_.empty();
  // Growth runs 2, 7, 12 and so on to 47 and then 52, where this test ends the task. finish()
  // starts it again for the way back.
  if (isGrowing && pixelSize_ >= coarsePixel) return stepping_.cancel();
  if (!isGrowing && pixelSize_ <= finestPixel) return showVenue();
  pixelSize_ += isGrowing ? pixelStep : -pixelStep;
  still_->setFilter(PixelateFilter{pixelSize_});
}

void BgFilter::recapture() {
  if (!still_) return;
  showVenue();
  // By the next frame the venue has laid itself out for the new screen.
  scope_.after(0ms, [this] {
    // A start() in the meantime may already have made a new still. Otherwise the capture takes
    // over the old pixel size, so the effect resumes where it was.
    if (!still_) capture();
    startStepping();
  });
}

}  // namespace vantoro
