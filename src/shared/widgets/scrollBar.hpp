#pragma once

#include "platform/core/geometry.hpp"
#include "platform/display/group.hpp"

namespace vantoro {

/// A track and a thumb along the right edge of a scrolling view. They belong to the group they were
/// made in.
class ScrollBar {
public:
  /// `view` is the view's box in the parent's frame.
  ScrollBar(Group& parent, const Bounds& view, double contentHeight);

  /// Places the thumb. The content's offset is 0 at the top and negative further down.
  void update(double contentY) const;

  const Ref<Rect>& track() const { return track_; }
  const Ref<Rect>& thumb() const { return thumb_; }

private:
  Bounds view_;
  double range_;
  Ref<Rect> track_;
  Ref<Rect> thumb_;
};

}  // namespace vantoro
