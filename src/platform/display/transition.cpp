/*
 * Moves values from a start to an end as advance() feeds in time. The shared base class waits out
 * the delay, calls begin() once, and then passes an eased share to apply() on each frame until the
 * last repeat is done. One kind of animation hands the resulting number to a function; the other
 * writes it straight into the members of a display object, which it keeps alive.
 */
#include "platform/display/transition.hpp"

#include <cmath>
#include <vector>

#include "platform/display/shape.hpp"

namespace vantoro {
namespace {

/// The delay, the repeats and the callbacks, which every animation has in common.
class TimedAnimation : public Animation {
public:
  explicit TimedAnimation(Timing timing) : timing_(std::move(timing)) {}

  void advance(Milliseconds delta) final {
    elapsed_ += delta;
    const Milliseconds running = elapsed_ - timing_.delay;
    if (running < -timeTolerance) return;
    if (!hasStarted_) {
      // Set before the callback, so that onStart runs once even if it advances the animation
      // again.
      hasStarted_ = true;
      if (timing_.onStart) timing_.onStart();
      // onStart may have ended the animation, and then no value is touched.
      if (hasEnded) return;
      begin();
    }
    const bool isLastFrame = timing_.iterations != forever &&
                             running + timeTolerance >= timing_.time * timing_.iterations;
    // A time of zero goes straight to the end value, which also avoids dividing by zero below.
    const bool isAtEnd = isLastFrame || timing_.time <= 0ms;
    // With a time of 200 ms and 3 iterations, 450 ms is 2.25 rounds, a share of 0.25; at 600 ms
    // the share is 1, where fmod would give 0. The max() is for a start within the tolerance, when
    // running is slightly negative.
    const double share = isAtEnd ? 1 : std::fmod(std::max(running / timing_.time, 0.0), 1);
    apply(timing_.easing(share));
    // If apply() led to the animation being ended, onComplete is not called.
    if (!isLastFrame || hasEnded) return;
    hasEnded = true;
    if (timing_.onComplete) timing_.onComplete();
  }

private:
  virtual void begin() {}
  virtual void apply(double share) = 0;

  Timing timing_;
  Milliseconds elapsed_{};
  bool hasStarted_ = false;
};

class ValueAnimation final : public TimedAnimation {
public:
  ValueAnimation(double from, double to, std::function<void(double)> apply, Timing timing)
      : TimedAnimation(std::move(timing)), from_(from), to_(to), apply_(std::move(apply)) {}

private:
  void apply(double share) override { apply_(std::lerp(from_, to_, share)); }

  double from_;
  double to_;
  std::function<void(double)> apply_;
};

class Transition final : public TimedAnimation {
public:
  Transition(Ref<DisplayObject> target, Tween tween)
      : TimedAnimation({tween.time, tween.delay, tween.easing, tween.iterations,
                        std::move(tween.onStart), std::move(tween.onComplete)}),
        object_(std::move(target)) {
    DisplayObject& object = *object_;
    track(object.x, tween.x);
    track(object.y, tween.y);
    // An axis's own scale wins over the common one: scale 2 with xScale 3 gives 3 across and 2
    // down.
    track(object.xScale, tween.xScale ? tween.xScale : tween.scale);
    track(object.yScale, tween.yScale ? tween.yScale : tween.scale);
    track(object.rotation, tween.rotation);
    track(object.alpha, tween.alpha);
    if (auto* shape = dynamic_cast<Shape*>(&object)) {
      track(shape->width, tween.width);
      track(shape->height, tween.height);
    }
    if (auto* drawable = dynamic_cast<Drawable*>(&object); drawable && tween.color) {
      for (const auto channel : {&Color::r, &Color::g, &Color::b, &Color::a}) {
        track(drawable->color.*channel, *tween.color.*channel);
      }
    }
  }

private:
  // The pointer stays valid because object_ holds the object for as long as the tracks exist.
  struct Track {
    double* value;  // A member of object_.
    double from;
    double to;
  };

  void track(double& value, std::optional<double> to) {
    if (to) tracks_.push_back({&value, value, *to});
  }
  // Reads the start values again once the delay is over. An object made to move from x 0, but put
  // at 50 during the delay, sets out from 50.
  void begin() override {
    for (Track& each : tracks_) each.from = *each.value;
  }
  void apply(double share) override {
    for (const Track& each : tracks_) *each.value = std::lerp(each.from, each.to, share);
  }

  Ref<DisplayObject> object_;
  std::vector<Track> tracks_;
};

}  // namespace

std::shared_ptr<Animation> makeTransition(const Ref<DisplayObject>& object, Tween tween) {
  // Made apart from its count, since the object keeps a handle to its last transition: an ended
  // one then holds no more than the count.
  // NOLINTNEXTLINE(modernize-make-shared)
  std::shared_ptr<Transition> transition(new Transition(object, std::move(tween)));
  object->attachTransition(Task(transition));
  return transition;
}

// Is tied to no display object, so whatever the function refers to must live as long as the
// animation.
std::shared_ptr<Animation> makeValueAnimation(double from, double to,
                                              std::function<void(double)> apply, Timing timing) {
  return std::make_shared<ValueAnimation>(from, to, std::move(apply), std::move(timing));
}

}  // namespace vantoro
