/*
 * Turns finger positions into the level's position and scale. touch() stores an offset when a
 * finger comes down or lifts and, for two fingers, the starting distance and scale; moves are
 * worked out from these. A drag or zoom step may carry the level past its bounds until clamp()
 * pulls it back.
 */
#include "venue/editor/editorCamera.hpp"

#include <cmath>

namespace vantoro {
namespace {

Vec2 middleOf(Vec2 a, Vec2 b) {
  return {std::floor((a.x + b.x) / 2), std::floor((a.y + b.y) / 2)};
}

double distance(Vec2 a, Vec2 b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

void EditorCamera::touch(const TouchEvent& event) {
  switch (event.phase) {
    case TouchPhase::began:
      if (fingers_.empty()) {
        first_ = event.id;
        offset_ = event.position - position_;
      } else if (fingers_.size() == 1 && !fingers_.contains(event.id)) {
        const Vec2 other = fingers_.begin()->second;
        const Vec2 middle = middleOf(other, event.position);
        pinch_ =
            Pinch{.distance = distance(other, event.position), .middle = middle, .scale = scale_};
        offset_ = middle - position_;
      } else {
        // A third finger is not stored, so its later moves and its end find no entry and change
        // nothing.
        return;
      }
      fingers_[event.id] = event.position;
      return;
    case TouchPhase::moved: {
      if (!fingers_.contains(event.id)) return;
      if (pinch_ && fingers_.size() == 2) {
        const Vec2 other = std::next(fingers_.begin())->first == event.id
                               ? fingers_.begin()->second
                               : std::next(fingers_.begin())->second;
        if (pinch_->distance <= 0) return;
        const double ratio = distance(event.position, other) / pinch_->distance;
        const double scale = pinch_->scale * ratio;
        if (ratio > bounds_.minScale && scale <= bounds_.maxScale && scale > bounds_.minScale &&
            scale < bounds_.maxScale) {
          scale_ = scale;
          // The level point under the pinch's middle stays under the new one: with offset_.x 200
          // and ratio 1.5, the origin goes 300 left of the middle.
          position_ = middleOf(other, event.position) - offset_ * ratio;
        }
      } else if (event.id == first_) {
        position_ = event.position - offset_;
      }
      return;
    }
    case TouchPhase::ended:
    case TouchPhase::cancelled:
      if (fingers_.erase(event.id) == 0) return;
      pinch_.reset();
      if (fingers_.size() == 1) {
        // The finger that stays pans on, from where it came down.
        first_ = fingers_.begin()->first;
        offset_ = fingers_.begin()->second - position_;
      }
      return;
  }
}

void EditorCamera::zoomBy(double step) {
  // The test comes before the step, so a step may pass the bound; clamp() sets it back.
  if (step < 0 ? scale_ > bounds_.minScale : scale_ < bounds_.maxScale) scale_ += step;
}

void EditorCamera::clamp() {
  const Vec2 level = bounds_.levelSize * scale_;
  // With edges at 0 and 1000, a level 1500 wide may stand from -500 to 0. One 600 wide gives lower
  // 400 and upper 0, so it stands at 200.
  const auto hold = [](double& value, double upper, double lower) {
    if (lower > upper) {
      // Narrower than the screen: no place keeps both edges in, so the level stands centred.
      value = (upper + lower) / 2;
    } else if (value > upper) {
      value = upper;
    } else if (value < lower) {
      value = lower;
    }
  };
  hold(position_.x, bounds_.left, bounds_.right - level.x);
  hold(position_.y, bounds_.top, bounds_.bottom - level.y);
  if (scale_ > bounds_.maxScale) {
    scale_ = bounds_.maxScale;
  } else if (scale_ < bounds_.minScale) {
    scale_ = bounds_.minScale;
  }
}

}  // namespace vantoro
