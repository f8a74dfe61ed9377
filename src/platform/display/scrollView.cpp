/*
 * Scrolls a tall group inside a box by moving its y between endOffset_ and 0. A touch starts a
 * drag, follow() moves the content with the finger, and letGo() hands over to coast(), which runs
 * each frame until rest(). A drag, a coasting and a timed move share motion_ and endOffset_, so
 * each new motion first clears the old one and measures the end again.
 */
#include "platform/display/scrollView.hpp"

#include "platform/display/stage.hpp"

namespace vantoro {
namespace {

constexpr double dragThreshold = 30;
constexpr double giveBeyondEnd = 0.4;  // The share of the finger's way that the content follows.
constexpr Milliseconds flingWindow = 100ms;  // A finger that rested longer flings nothing.
constexpr double maxSpeed = 200;

// For each frame.
constexpr double friction = 0.96;
constexpr double frictionBeyondEnd = 0.6;
constexpr double springBack = 0.18;
constexpr double restingDistance = 0.5;

constexpr double barWidth = 12;
constexpr double minBarLength = 80;
constexpr Color barColor = Color::grey(0.5, 0.7);
constexpr Milliseconds barFadeTime = 300ms;

}  // namespace

// The outer group shifts the origin from the view's centre to its top left corner, so the inner
// group's y is the offset itself. The touch area is not drawn but still takes hits, so a finger
// between the content's objects reaches the view too.
ScrollView::ScrollView(Stage& stage, const Options& options)
    : Container(stage, {options.size, options.position, options.anchor}),
      touchArea_(add<Rect>({.size = options.size})),
      content_(add<Group>({.position = -options.size / 2})->add<Group>()),
      bar_(add<Rect>({.position = {width / 2 - barWidth, 0},
                      .anchor = {0.5, 0},
                      .color = barColor,
                      .cornerRadius = barWidth / 2})),
      contentHeight_(options.contentHeight),
      bottomPadding_(options.bottomPadding),
      motion_(options.scheduler) {
  touchArea_->isVisible = false;
  touchArea_->isHitTestable = true;
  bar_->isVisible = options.showsScrollBar;
  bar_->alpha = 0;
  // The handler is the view's own, so it hears what the content leaves unhandled.
  onTouch([this](const TouchEvent& event) { return handleTouch(event); });
}

double ScrollView::minOffset() const {
  // A view 400 high with content reaching 1000 gives -600. Content reaching only 300 gives 0, so
  // there is nowhere to scroll.
  const double reach =
      contentHeight_ ? *contentHeight_ : content_->localBounds().yMax + bottomPadding_;
  return std::min(height - reach, 0.0);
}

void ScrollView::scrollTo(double target, Milliseconds time, std::function<void()> onComplete) {
  if (isRemoved()) return;
  motion_.clear();
  drag_.reset();
  endOffset_ = minOffset();
  auto arrive = [this, onComplete = std::move(onComplete)] {
    // This comes before onComplete because it clears motion_; the other way round it would cancel
    // a move that onComplete had just started.
    rest();
    if (onComplete) onComplete();
  };
  if (time <= 0ms) {
    content_->y = target;
    return arrive();
  }
  motion_.animate(offset(), target, [this](double value) { setOffset(value); },
                  {.time = time, .easing = easing::inOutQuad, .onComplete = std::move(arrive)});
}

bool ScrollView::claimsDrag(const TouchEvent& event) {
  const Vec2 way = event.position - event.start;
  // The way must be more than the threshold and more upright than sideways: (10, 31) claims the
  // drag, while (40, 35) leaves it to the object touched.
  if (isLocked || drag_ || std::abs(way.y) <= std::max(dragThreshold, std::abs(way.x))) {
    return false;
  }
  beginDrag(event);
  return true;
}

bool ScrollView::handleTouch(const TouchEvent& event) {
  if (event.phase == TouchPhase::began && !isLocked) {
    beginDrag(event);
    stage().setFocus(*this, event.id);
  } else if (drag_ && drag_->id == event.id) {
    // Only the finger that owns the drag gets here. A new finger takes the drag over in the branch
    // above, after which the earlier one no longer matches.
    event.phase == TouchPhase::moved ? follow(event) : letGo(event);
  }
  return true;
}

void ScrollView::beginDrag(const TouchEvent& event) {
  motion_.clear();
  speed_ = 0;
  endOffset_ = minOffset();
  const double within = std::clamp(offset(), endOffset_, 0.0);
  // Undoes the give of follow(), so that content caught beyond an end does not jump. Caught at 20,
  // within is 0 and the free offset 50, which follow() turns back into 20.
  drag_ = {event.id, contentToLocal(event.position).y, within + (offset() - within) / giveBeyondEnd,
           event.time};
}

void ScrollView::follow(const TouchEvent& event) {
  const double fingerY = contentToLocal(event.position).y;
  const double step = fingerY - std::exchange(drag_->fingerY, fingerY);
  const Milliseconds pause = event.time - std::exchange(drag_->movedAt, event.time);
  // Averages the old speed with the newest step, so one uneven event does not decide the fling.
  // From rest, a step of 30 over two frames is 15 a frame and gives 7.5. Events closer together
  // than a frame count as a whole frame.
  speed_ = std::lerp(speed_, step / std::max(pause / frameDuration, 1.0), 0.5);
  drag_->freeOffset += step;
  const double within = std::clamp(drag_->freeOffset, endOffset_, 0.0);
  setOffset(std::lerp(within, drag_->freeOffset, giveBeyondEnd));
}

void ScrollView::letGo(const TouchEvent& event) {
  const bool isFling =
      event.phase == TouchPhase::ended && event.time - drag_->movedAt <= flingWindow;
  speed_ = isFling ? std::clamp(speed_, -maxSpeed, maxSpeed) : 0;
  drag_.reset();
  // Runs even at speed 0, since the content may have to spring back from beyond an end. It starts
  // before the signal, so a listener that calls scrollTo() replaces it.
  motion_.everyFrame([this](const FrameEvent&) { coast(); });
  released.emit();
}

void ScrollView::coast() {
  const double next = offset() + speed_;
  const double within = std::clamp(next, endOffset_, 0.0);
  speed_ *= next == within ? friction : frictionBeyondEnd;
  if (std::abs(speed_) < restingDistance && std::abs(next - within) < restingDistance) {
    content_->y = within;
    return rest();
  }
  // Between the ends next equals within and this changes nothing. At 20 beyond the top it draws
  // the content back to 16.4.
  setOffset(std::lerp(next, within, springBack));
}

void ScrollView::setOffset(double value) {
  content_->y = value;
  // Content that fits needs no bar, and returning here also keeps the division by endOffset_ below
  // from being one by zero.
  if (endOffset_ >= 0) return;
  bar_->alpha = 1;
  // For a height of 400 and an end at -600 the bar is 160 long. At offset -300 its top lies at
  // -200 + 240 * 0.5 = -80.
  bar_->setSize({barWidth, std::max(height * height / (height - endOffset_), minBarLength)});
  bar_->y = -height / 2 + (height - bar_->height) * std::clamp(value / endOffset_, 0.0, 1.0);
}

void ScrollView::rest() {
  motion_.clear();
  if (bar_->alpha > 0) motion_.transition(bar_, {.alpha = 0, .time = barFadeTime});
}

void ScrollView::retire() {
  motion_.clear();
  Container::retire();
}

}  // namespace vantoro
