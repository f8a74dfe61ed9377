/*
 * Pins friends' photos along a timer bar and keeps them stacked as the bar shrinks past them. The
 * constructor turns each usable row into a marker with its share of the time left; place() then
 * puts the markers where the caller's function says, and update() runs with the countdown. The
 * order of the rows carries over to markers_, and update() depends on it.
 */
#include "questions/view/friendMarkers.hpp"

#include "platform/files/fileNames.hpp"
#include "player/tables/history.hpp"
#include "questions/play/countdown.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr Vec2 frameSize{170, 170};
constexpr Vec2 pointerSize{75, FriendMarkers::pointerHeight};
constexpr double pointerOverlap = 5;
constexpr double maskSize = 256;

Ref<Image> addPointer(const Context& context, Group& marker) {
  return marker.add<Image>({.frame = context.mainSheet.frame("UI_Blind_TimerBar_ProfilePicTee"),
                            .size = pointerSize,
                            .anchor = {0.5, 0},
                            .color = context.images.accentColor});
}

Ref<Image> addFrame(const Context& context, Group& marker) {
  return marker.add<Image>({.frame = context.mainSheet.frame("UI_Blind_TimerBar_ProfilePicOutline"),
                            .size = frameSize,
                            .color = context.images.accentColor});
}

}  // namespace

FriendMarkers::FriendMarkers(const Context& context, Group& parent, const Countdown& countdown,
                             const std::vector<FriendTimeRow>& rows, bool isFramed)
    : countdown_(countdown), group_(parent.add<Group>({.name = "friendMarkers"})) {
  for (const FriendTimeRow& row : rows) {
    // An answer after 5 of 20 seconds gives 0.75. The upper limit holds a negative time at the
    // bar's full length.
    const double shareLeft = std::min(1.0, 1 - row.seconds * 1s / countdown.timeLimit());
    // The name holds an id that came from the server.
    if (shareLeft <= 0 || !row.picture || !isPlainPictureName(*row.picture) ||
        !context.stage.pictureSize(*row.picture, Directory::documents)) {
      continue;
    }
    Marker marker{.shareLeft = shareLeft, .group = group_->add<Group>()};
    if (isFramed) {
      marker.pointer = addPointer(context, *marker.group);
      marker.frame = addFrame(context, *marker.group);
    }
    marker.photo = marker.group->add<Image>({.file = *row.picture,
                                             .size = Vec2(photoSize, photoSize),
                                             .directory = Directory::documents});
    marker.photo->setMask(
        Mask{.file = "images/friendMask.png", .scale = marker.photo->size() / maskSize});
    markers_.push_back(marker);
  }
  aheadCount_ = markers_.size();
}

void FriendMarkers::place(double scale, const std::function<Vec2(double)>& pointAt,
                          const MarkerShifts& shifts) {
  for (const Marker& marker : markers_) {
    marker.group->setScale(scale);
    marker.group->setPosition(pointAt(marker.shareLeft));
    if (!marker.frame) continue;
    // The shifts and the pointer's overlap are measured on the screen, and the marker is scaled.
    marker.frame->x = -shifts.frame / scale;
    // The last term is (170 - 155) / 2 = 7.5 and is not divided by the scale, because the frame
    // and the photo are scaled alike.
    marker.photo->x = -shifts.photo / scale - (frameSize.x - photoSize) / 2;
    marker.pointer->setPosition(
        {-shifts.pointer / scale, frameSize.y / 2 - pointerOverlap / scale});
  }
}

void FriendMarkers::update() {
  // With the slowest first, shares rise along the list and the bar passes the last marker first.
  // For shares 0.25, 0.5 and 0.8 with 0.6 left, only 0.8 has been passed; the other two come to
  // the front, 0.5 foremost.
  while (aheadCount_ > 0 && markers_[aheadCount_ - 1].shareLeft > countdown_.shareLeft()) {
    --aheadCount_;
    for (std::size_t index = 0; index < aheadCount_; ++index) markers_[index].group->toFront();
  }
}

}  // namespace vantoro
