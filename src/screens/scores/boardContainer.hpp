#pragma once

#include <functional>
#include <vector>

#include "platform/core/time.hpp"
#include "platform/display/group.hpp"
#include "platform/display/scope.hpp"

namespace vantoro {

/// The score board's window, which scrolls on two axes at once: the rows up and down under a
/// header that stays, and the edition columns of the header and of every row sideways together,
/// beside the names and totals that never move sideways. A finger drags it with a rubber band
/// beyond the ends, it slides back inside on release and glides on by inertia, a frame at a time.
///
/// Vertical offsets are 0 with the board at its top and negative further down; the range is from
/// -maxYScroll() to 0. The columns' x runs from -maxXScroll() to 0.
class BoardContainer {
public:
  struct Options {
    Vec2 size;
    Vec2 position;  ///< Of its middle, in the page group.
    /// From one row slot to the next, less than a row's height where rows overlap.
    double rowPitch;
    /// How far below the board's top the middle of slot 0, the header's, lies.
    double firstSlot = 0;
    double columnWidth;
    double stripWidth;  ///< Of the window through which the edition columns show.
  };

  static constexpr Milliseconds snapTime = 200ms;
  static constexpr double inertia = 0.95;
  /// A speed below this, in units a frame, stops.
  static constexpr double restSpeed = 0.1;

  BoardContainer(Scheduler& scheduler, Group& page, const Options& options);
  ~BoardContainer();

  /// Clips the board; put the header in it last, so that it stays in front.
  Container& clip() const { return *clip_; }
  /// Behind the rows: moves sideways only, with the columns.
  Group& columnLayer() const { return *columnLayer_; }
  /// Over the column layer and behind the rows, for what never moves: it hides the columns that
  /// have scrolled past the names.
  Group& fixedLayer() const { return *fixedLayer_; }
  /// The rows and whatever follows them: moves up and down only.
  Group& rowsLayer() const { return *rowsLayer_; }
  const Ref<Group>& rowsLayerRef() const { return rowsLayer_; }
  /// A row's or the header's edition cells, which move sideways with the columns.
  void addStrip(const Ref<Group>& strip);

  /// How far the content reaches beyond the window, downwards and sideways.
  void setRanges(double maxYScroll, double maxXScroll);
  double maxYScroll() const { return maxYScroll_; }
  double maxXScroll() const { return maxXScroll_; }

  double offset() const;
  double columnX() const;
  double xVelocity() const { return xVelocity_; }
  double yVelocity() const { return yVelocity_; }
  bool isTouching() const { return isTouching_; }

  /// Whether a finger may move the board; the score board says no while it counts.
  std::function<bool()> canDrag;

  /// Drag handling; see the class comment.
  bool touch(const TouchEvent& event);
  /// Takes over a touch that began on a button of the board, from where the finger is now.
  void takeFocus(const TouchEvent& event);
  /// Slides back inside both ranges.
  void snapBack();
  /// Glides on; the board calls it once a frame.
  void inertiaStep();

  /// Brings the middle of a row slot to the middle of the window, within the range; 0 is the top.
  void scrollToIndex(int index, Milliseconds time = 250ms);
  /// Brings the edition column at that place among the shown ones (from 0) to the middle. Does
  /// nothing while the last one is still on its way.
  void scrollToColumn(int column, Milliseconds time = 250ms);
  /// Moves by whole steps, as the remote control does, within the ranges.
  void scrollBy(Vec2 change, Milliseconds time);

private:
  double clampY(double y) const;
  double clampX(double x) const;
  void setColumnX(double x);
  void slideColumnsTo(double x, Milliseconds time, Easing easing, Task* task);
  Task slideRowsTo(double y, Milliseconds time, Easing easing);

  Scheduler& scheduler_;
  Ref<Container> clip_;
  Ref<Group> columnLayer_;
  Ref<Group> fixedLayer_;
  Ref<Group> rowsLayer_;
  std::vector<Ref<Group>> strips_;
  double rowPitch_;
  double firstSlot_;
  double columnWidth_;
  double stripWidth_;
  double pageHeight_;
  double maxYScroll_ = 0;
  double maxXScroll_ = 0;
  double xVelocity_ = 0;
  double yVelocity_ = 0;
  bool isTouching_ = false;
  bool isOutX_ = false;  // Set by the last snap back; stops the glide on that axis.
  bool isOutY_ = false;
  Vec2 lastPoint_;
  Task columnScroll_;
  Task snapColumns_;
  Task snapRows_;
  Scope scope_;
};

}  // namespace vantoro
