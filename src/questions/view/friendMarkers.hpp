#pragma once

#include <functional>
#include <vector>

#include "platform/core/geometry.hpp"
#include "platform/display/ref.hpp"

namespace vantoro {

class Countdown;
struct Context;
struct FriendTimeRow;

/// Friends' photos, pinned where the timer bar stood when each of them answered.
class FriendMarkers {
public:
  /// Of a photo at scale 1.
  static constexpr double photoSize = 155;

  /// Takes the rows slowest first. One whose photo cannot be read, or who took the whole time, gets
  /// no marker. With `isFramed` each photo has a frame, and a pointer under it.
  FriendMarkers(const Context& context, Group& parent, const Countdown& countdown,
                const std::vector<FriendTimeRow>& rows, bool isFramed);

  /// `pointAt` gives the middle of the photo for a share of the time left.
  void place(double scale, const std::function<Vec2(double shareLeft)>& pointAt);
  /// Keeps the markers that the bar has yet to pass in front of the others.
  void update();

  bool isEmpty() const { return markers_.empty(); }
  const Ref<Group>& group() const { return group_.ref(); }

private:
  struct Marker {
    double shareLeft = 0;
    Ref<Group> group;
  };

  const Countdown& countdown_;
  Owned<Group> group_;
  std::vector<Marker> markers_;
  std::size_t aheadCount_ = 0;
};

}  // namespace vantoro
