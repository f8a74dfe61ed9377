/*
 * Moves a board of rows and columns inside a clipped window. The position has no copy of its own:
 * it is the rows layer's y and the column layer's x, and the strips are kept at that same x. A
 * drag writes both and keeps its last step as the speed; the release calls snapBack(), and
 * inertiaStep() then carries the board on frame by frame. Both ranges start at 0, which pins the
 * scrolls to the top left until setRanges() is called.
 */
#include "screens/scores/boardContainer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/stage.hpp"

namespace vantoro {
namespace {

/// Beyond an end a finger moves the board half as far as itself.
constexpr double rubberBand = 0.5;
/// A notch of the mouse wheel moves the rows this far, as it does a list.
constexpr double wheelStep = 220;
constexpr Milliseconds wheelGlide = 80ms;

}  // namespace

BoardContainer::BoardContainer(Scheduler& scheduler, Group& page, const Options& options)
    : scheduler_(scheduler),
      rowPitch_(options.rowPitch),
      firstSlot_(options.firstSlot),
      columnWidth_(options.columnWidth),
      stripWidth_(options.stripWidth),
      pageHeight_(options.size.y),
      scope_(scheduler) {
  clip_ = page.add<Container>({.size = options.size, .position = options.position});
  clip_->name = "boardContainer";
  // The children's origin is the middle of the box; the board is laid out from its top left.
  const Vec2 topLeft = -options.size / 2;
  auto origin = clip_->add<Group>({.position = topLeft});
  // Added from back to front, which gives the layers their drawing order.
  columnLayer_ = origin->add<Group>({.name = "columnLayer"});
  fixedLayer_ = origin->add<Group>({.name = "fixedLayer"});
  rowsLayer_ = origin->add<Group>({.name = "rowsLayer"});
  clip_->onTouch([this](const TouchEvent& event) { return touch(event); });
  clip_->onWheel = [this](double notches) {
    // The wheel obeys the same permission as the finger; with no function set, both are allowed.
    if (canDrag && !canDrag()) return;
    scrollBy({0, notches * wheelStep}, wheelGlide);
  };
}

// The clip sits in the page's tree and its handlers hold this object, so it has to leave the page
// with it.
BoardContainer::~BoardContainer() {
  if (clip_) clip_->remove();
}

// Takes the present x, so a row added while the columns are scrolled lines up at once.
void BoardContainer::addStrip(const Ref<Group>& strip) {
  strip->x = columnX();
  strips_.push_back(strip);
}

// Does not move the board: a smaller range takes effect at the next snap, glide or scroll.
void BoardContainer::setRanges(double maxYScroll, double maxXScroll) {
  // A board shorter or narrower than its window stays at the top left.
  maxYScroll_ = std::max(0.0, maxYScroll);
  maxXScroll_ = std::max(0.0, maxXScroll);
}

double BoardContainer::offset() const {
  return rowsLayer_->y;
}

double BoardContainer::columnX() const {
  return columnLayer_->x;
}

bool BoardContainer::touch(const TouchEvent& event) {
  switch (event.phase) {
    case TouchPhase::began:
      isTouching_ = true;
      lastPoint_ = event.position;
      clip_->stage().setFocus(*clip_, event.id);
      return true;
    case TouchPhase::moved: {
      if (canDrag && !canDrag()) return false;
      isTouching_ = true;
      double dx = event.position.x - lastPoint_.x;
      double dy = event.position.y - lastPoint_.y;
      lastPoint_ = event.position;
      // A step that would end outside is halved as a whole: from -30, a drag of 50 would reach 20,
      // so it moves 25, to -5.
      if (clampY(offset() + dy) != offset() + dy) dy *= rubberBand;
      if (clampX(columnX() + dx) != columnX() + dx) dx *= rubberBand;
      rowsLayer_->y += dy;
      setColumnX(columnX() + dx);
      // The step after the rubber band becomes the speed, which inertiaStep() reads as units a
      // frame.
      xVelocity_ = dx;
      yVelocity_ = dy;
      return true;
    }
    case TouchPhase::ended:
    case TouchPhase::cancelled:
      isTouching_ = false;
      clip_->stage().releaseFocus(event.id);
      snapBack();
      return true;
  }
  return true;
}

// Starting from the finger's present place keeps the first move from jumping by the distance
// covered on the button.
void BoardContainer::takeFocus(const TouchEvent& event) {
  clip_->stage().setFocus(*clip_, event.id);
  isTouching_ = true;
  lastPoint_ = event.position;
}

void BoardContainer::snapBack() {
  // Only the last snap back stops: a count's scroll to its row goes on under a tap.
  snapColumns_.cancel();
  snapRows_.cancel();
  const double x = clampX(columnX());
  const double y = clampY(offset());
  // An axis that slides back must not glide too, or both would write its position; inertiaStep()
  // reads these flags.
  isOutX_ = x != columnX();
  isOutY_ = y != offset();
  if (isOutX_) slideColumnsTo(x, snapTime, easing::outQuad, &snapColumns_);
  if (isOutY_) snapRows_ = slideRowsTo(y, snapTime, easing::outQuad);
}

// A speed of 10 moves the board 9.5, then 9.025 and so on, not quite 190 units in all.
void BoardContainer::inertiaStep() {
  if (xVelocity_ == 0 && yVelocity_ == 0) return;
  xVelocity_ *= inertia;
  yVelocity_ *= inertia;
  if (isOutX_ || std::abs(xVelocity_) < restSpeed) xVelocity_ = 0;
  if (isOutY_ || std::abs(yVelocity_) < restSpeed) yVelocity_ = 0;
  // The speed has already decayed above, so a finger that rests before lifting leaves little or no
  // glide.
  if (isTouching_) return;

  if (yVelocity_ != 0) {
    const double y = offset() + yVelocity_;
    const double limited = clampY(y);
    rowsLayer_->y = limited;
    if (limited != y) yVelocity_ = 0;
  }
  if (xVelocity_ != 0) {
    const double x = columnX() + xVelocity_;
    const double limited = clampX(x);
    setColumnX(limited);
    if (limited != x) xVelocity_ = 0;
  }
}

// In a window 1000 high with firstSlot 50 and rowPitch 100, slot 12 has its middle at 1250 and
// gives -750, while slot 3 gives 150, which is limited to 0. The speeds are cleared so that no
// glide disturbs the slide.
void BoardContainer::scrollToIndex(int index, Milliseconds time) {
  const double target = clampY(pageHeight_ / 2 - (firstSlot_ + rowPitch_ * index));
  xVelocity_ = yVelocity_ = 0;
  slideRowsTo(index == 0 ? 0 : target, time, easing::linear);
}

// With columns 200 wide in a strip of 600, column 4 has its middle at 900 and gives -600, within
// the range. The slide has a task of its own, which snapBack() does not cancel.
void BoardContainer::scrollToColumn(int column, Milliseconds time) {
  if (columnScroll_.isActive() || strips_.empty()) return;
  const double middle = columnWidth_ * (column + 0.5);
  const double target = clampX(stripWidth_ / 2 - middle);
  slideColumnsTo(target, time, easing::linear, &columnScroll_);
}

// Counts from where the board is now, not from the target of a slide still running. A negative y
// brings lower rows into view.
void BoardContainer::scrollBy(Vec2 change, Milliseconds time) {
  xVelocity_ = yVelocity_ = 0;
  if (change.y != 0) slideRowsTo(clampY(offset() + change.y), time, easing::linear);
  if (change.x != 0)
    slideColumnsTo(clampX(columnX() + change.x), time, easing::linear, &snapColumns_);
}

double BoardContainer::clampY(double y) const {
  if (y > 0) return 0;
  return std::max(y, -maxYScroll_);
}

double BoardContainer::clampX(double x) const {
  if (x > 0) return 0;
  return std::max(x, -maxXScroll_);
}

// Every sideways move goes through here, or the header and the rows would drift apart.
void BoardContainer::setColumnX(double x) {
  columnLayer_->x = x;
  for (const Ref<Group>& strip : strips_) strip->x = x;
}

// Animates a value rather than one layer, since the same x has to reach the column layer and every
// strip.
void BoardContainer::slideColumnsTo(double x, Milliseconds time, Easing easing, Task* task) {
  task->cancel();
  if (time <= 0ms) return setColumnX(x);
  *task = scope_.animate(columnX(), x, [this](double value) { setColumnX(value); },
                         {.time = time, .easing = easing});
}

Task BoardContainer::slideRowsTo(double y, Milliseconds time, Easing easing) {
  // Two transitions would pull the same y to different targets, so the earlier one ends first.
  rowsLayer_->cancelTransitions();
  if (time <= 0ms) {
    rowsLayer_->y = y;
    return {};
  }
  return scope_.transition(rowsLayer_, {.y = y, .time = time, .easing = easing});
}

}  // namespace vantoro
