/*
 * Gives an object in the display tree its placement, bounds, mask, handlers and end of life.
 * Transforms are worked out on each call from the plain fields, climbing through the parents, and
 * the bounds on the screen follow from them. Once retire() has dropped the handlers and
 * transitions, new ones are refused.
 */
#include "platform/display/displayObject.hpp"

#include "platform/display/pictureLibrary.hpp"
#include "platform/display/stage.hpp"

namespace vantoro {

DisplayObject::DisplayObject(Stage& stage) : stage_(stage) {}

DisplayObject::~DisplayObject() = default;

void DisplayObject::setMask(std::optional<Mask> mask) {
  auto texture = mask ? stage_.pictures().require(mask->file, Directory::resources) : nullptr;
  // The old mask goes even when the new picture cannot be read, which leaves the object uncut.
  mask_.reset();
  if (!texture) return;
  const Vec2 size(texture->size().x * mask->scale.x, texture->size().y * mask->scale.y);
  mask_ = std::make_unique<PlacedMask>(
      PlacedMask{std::move(texture), Bounds::around(mask->offset, size)});
}

Affine DisplayObject::transform() const {
  Affine result = Affine::place({x, y}, rotation, {xScale, yScale});
  // Takes the scaled and turned pivot off the origin, so that the pivot lands on (x, y). With a
  // pivot of (-50, -20), scale 2 and no rotation, the origin moves by (100, 40).
  if (anchor.x != 0.5 || anchor.y != 0.5) result.origin -= result.direction(pivot());
  return result;
}

Affine DisplayObject::contentTransform() const {
  // The right-hand map applies first, so the object's own must stand there.
  return parent_ ? parent_->contentTransform() * transform() : transform();
}

Vec2 DisplayObject::localToContent(Vec2 point) const {
  return contentTransform()(point);
}

Vec2 DisplayObject::contentToLocal(Vec2 point) const {
  const auto inverse = contentTransform().inverse();
  // A scale of zero on this object or a group above it cannot be undone, and gives (0, 0).
  return inverse ? (*inverse)(point) : Vec2();
}

Bounds DisplayObject::contentBounds() const {
  const Affine view = contentTransform();
  return boundsThrough(view).value_or(Bounds::around(view.origin, {}));
}

std::optional<Bounds> DisplayObject::boundsThrough(const Affine& view) const {
  const auto bounds = unmaskedBoundsThrough(view);
  // Mapping the mask's box uses absolute lengths, which also turns a mirrored mask's backward
  // sides the right way round for intersection().
  return bounds && mask_ ? intersection(*bounds, view(mask_->bounds)) : bounds;
}

std::optional<Bounds> DisplayObject::unmaskedBoundsThrough(const Affine& view) const {
  return view(localBounds());
}

void DisplayObject::toFront() {
  if (parent_) parent_->insert(shared_from_this());
}

void DisplayObject::toBack() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const auto self = std::ranges::find(siblings, this, &Ref<DisplayObject>::get);
  // Moves this object to the first place and keeps the order of the rest: A B C becomes C A B when
  // C is sent back.
  std::rotate(siblings.begin(), self, self + 1);
}

void DisplayObject::remove() {
  if (isRemoved_) return;
  // Dropping a handler may drop the last other reference to this object.
  const Ref<DisplayObject> self = parent_ ? parent_->release(*this) : weak_from_this().lock();
  retire();
}

void DisplayObject::retire() {
  // Set first, so that anything attached while the rest is being dropped is refused.
  isRemoved_ = true;
  cancelTransitions();
  touchHandler_.reset();
  tapHandler_.reset();
}

bool DisplayObject::isShown() const {
  return !isRemoved_ && isVisible && alpha > 0 && (!parent_ || parent_->isShown());
}

void DisplayObject::onTouch(TouchHandler handler) {
  touchHandler_ =
      handler && !isRemoved_ ? std::make_shared<TouchHandler>(std::move(handler)) : nullptr;
}

void DisplayObject::onTap(TapHandler handler) {
  tapHandler_ = handler && !isRemoved_ ? std::make_shared<TapHandler>(std::move(handler)) : nullptr;
}

void DisplayObject::blockTouches() {
  onTouch([](const TouchEvent&) { return true; });
  onTap([](const TapEvent&) { return true; });
}

bool DisplayObject::sendTouch(const TouchEvent& event) {
  // Holds the object through the call, since its handler may remove it.
  const auto self = shared_from_this();
  const auto handler = touchHandler_;
  return handler && (*handler)(event);
}

bool DisplayObject::sendTap(const TapEvent& event) {
  const auto self = shared_from_this();
  const auto handler = tapHandler_;
  return handler && (*handler)(event);
}

bool DisplayObject::firePress() {
  const Vec2 middle = contentBounds().center();
  // A touch handler wins over a tap handler, and its answer is ignored.
  if (touchHandler_) {
    sendTouch({.phase = TouchPhase::ended, .position = middle, .start = middle, .firePress = true});
    return true;
  }
  if (!tapHandler_) return false;
  sendTap({.position = middle, .firePress = true});
  return true;
}

void DisplayObject::cancelTransitions() {
  // The list is emptied before the first cancel, so a change to transitions_ meanwhile cannot
  // upset the loop.
  for (const Task& transition : std::exchange(transitions_, {})) transition.cancel();
}

void DisplayObject::attachTransition(const Task& transition) {
  if (isRemoved_) return transition.cancel();
  // Clears out finished transitions, which would otherwise pile up on a long-lived object.
  std::erase_if(transitions_, [](const Task& task) { return !task.isActive(); });
  transitions_.push_back(transition);
}

}  // namespace vantoro
