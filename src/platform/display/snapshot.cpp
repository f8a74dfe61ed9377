/*
 * Ties an off-screen group to the shape that shows it, so that both leave together.
 */
#include "platform/display/snapshot.hpp"

#include "platform/display/displayVisitor.hpp"
#include "platform/display/stage.hpp"

namespace vantoro {

Snapshot::Snapshot(Stage& stage, const Options& options)
    : Shape(stage),
      group_(std::make_shared<Group>(stage, Group::Options{})),
      canvasSize_(options.size),
      pixels_(options.pixels) {
  setSize(options.size);
  setPosition(options.position);
  color = options.color;
}

Vec2 Snapshot::canvasPixels() const {
  // The content scale is in content units per pixel: a canvas 100 units wide at a scale of 0.5
  // gets 200 pixels.
  return pixels_.value_or(canvasSize_ / stage().metrics().contentScale);
}

void Snapshot::retire() {
  Shape::retire();
  group_->remove();
  invalidate();
}

void Snapshot::accept(DisplayVisitor& visitor) const {
  visitor.visit(*this);
}

}  // namespace vantoro
