/*
 * Keeps a tree of display objects consistent from both ends: children_ owns a child while the
 * child's parent_ points back, and insertion, release and removal change the two together. Bounds
 * are gathered upwards through the children's transforms, except that a Container answers with its
 * own box whatever it holds.
 */
#include "platform/display/group.hpp"

#include "platform/display/displayVisitor.hpp"

namespace vantoro {

Group::Group(Stage& stage, const Options& options) : DisplayObject(stage) {
  setPosition(options.position);
  name = options.name;
}

Group::~Group() {
  removeChildren();
}

void Group::insert(const Ref<DisplayObject>& child) {
  if (!child || child->isRemoved()) return;
  if (isRemoved()) return child->remove();
  // Starts at this group itself, so putting a group into itself or its own descendant is ignored;
  // the Refs would otherwise form a ring.
  for (const Group* above = this; above; above = above->parent()) {
    if (above == child.get()) return;
  }
  // `child` may be an element of the very list that it leaves.
  Ref<DisplayObject> moved = child->parent_ ? child->parent_->release(*child) : child;
  moved->parent_ = this;
  children_.push_back(std::move(moved));
}

Ref<DisplayObject> Group::release(DisplayObject& child) {
  const auto place =
      std::ranges::find(children_.rbegin(), children_.rend(), &child, &Ref<DisplayObject>::get);
  Ref<DisplayObject> released = std::move(*place);
  // The base() of a reverse iterator is one past its element: for index 2 it is 3, so stepping on
  // first gives 2.
  children_.erase(std::next(place).base());
  child.parent_ = nullptr;
  return released;
}

void Group::removeChildren() {
  // The list is emptied and the children unlinked before the first remove(), so nothing that it
  // sets off can disturb this walk.
  const auto leaving = std::exchange(children_, {});
  for (const auto& child : leaving) child->parent_ = nullptr;
  for (const auto& child : leaving) child->remove();
}

void Group::retire() {
  DisplayObject::retire();
  removeChildren();
}

Bounds Group::localBounds() const {
  return Group::unmaskedBoundsThrough({}).value_or(Bounds());
}

std::optional<Bounds> Group::unmaskedBoundsThrough(const Affine& view) const {
  // Stays without a value when no child has a box, so an empty group adds nothing to its parent's
  // union.
  std::optional<Bounds> all;
  for (const auto& child : children_) {
    if (const auto box = child->boundsThrough(view * child->transform())) {
      all = all ? all->unitedWith(*box) : *box;
    }
  }
  return all;
}

void Group::accept(DisplayVisitor& visitor) const {
  visitor.visit(*this);
}

Container::Container(Stage& stage, const Options& options)
    : Group(stage, {.position = options.position}), width(options.size.x), height(options.size.y) {
  anchor = options.anchor;
}

Bounds Container::localBounds() const {
  return Bounds::around({}, {width, height});
}

std::optional<Bounds> Container::unmaskedBoundsThrough(const Affine& view) const {
  return view(localBounds());
}

void Container::accept(DisplayVisitor& visitor) const {
  visitor.visit(*this);
}

}  // namespace vantoro
