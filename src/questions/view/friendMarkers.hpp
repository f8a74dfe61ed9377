#pragma once

#include <functional>
#include <vector>

#include "platform/core/geometry.hpp"
#include "platform/display/ref.hpp"

namespace vantoro {

class Countdown;
struct Context;
struct FriendTimeRow;

/// How far left the pieces of a framed friend's marker stand, in screen units. With none the frame
/// and the pointer are centred on the marker's point, and the photo's left edge is on the frame's.
struct MarkerShifts {
  double photo = 0;
  double frame = 0;
  double pointer = 0;
};

/// Friends' photos, pinned where the timer bar stood when each of them answered.
class FriendMarkers {
public:
  /// Of a photo at scale 1.
  static constexpr double photoSize = 155;
  static constexpr double pointerHeight = 65;

  /// Takes the rows slowest first. One whose photo cannot be read, or who took the whole time, gets
  /// no marker. With `isFramed` each photo has a frame, and a pointer under it.
  FriendMarkers(const Context& context, Group& parent, const Countdown& countdown,
                const std::vector<FriendTimeRow>& rows, bool isFramed);

  /// `pointAt` gives the middle of the photo for a share of the time left; the pieces of a framed
  /// marker are shifted from there by `shifts`.
  void place(double scale, const std::function<Vec2(double shareLeft)>& pointAt,
             const MarkerShifts& shifts = {});
  /// Keeps the markers that the bar has yet to pass in front of the others.
  void update();

  bool isEmpty() const { return markers_.empty(); }
  const Ref<Group>& group() const { return group_.ref(); }

private:
  struct Marker {
    double shareLeft = 0;
    Ref<Group> group;
    Ref<Image> photo;
    Ref<Image> frame;
    Ref<Image> pointer;
  };

  const Countdown& countdown_;
  Owned<Group> group_;
  std::vector<Marker> markers_;
  std::size_t aheadCount_ = 0;
};

}  // namespace vantoro
