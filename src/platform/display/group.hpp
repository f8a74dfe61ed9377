#pragma once

#include <memory>
#include <vector>

#include "platform/display/displayObject.hpp"

namespace vantoro {

/// Display objects that move, scale and fade together. Later children are drawn over earlier ones.
///
///     auto panel = layer.add<Group>({.position = screenCenter});
///     auto plate = panel->add<Rect>({.size = {800, 400}, .color = plum, .cornerRadius = 30});
class Group : public DisplayObject {
public:
  struct Options {
    Vec2 position;
    std::string name;
  };
  Group(Stage& stage, const Options& options);
  ~Group() override;

  /// Makes an object in front of the other children. In a removed group it is born removed.
  template <class T>
  Ref<T> add(const typename T::Options& options = {}) {
    auto child = std::make_shared<T>(stage(), options);
    insert(child);
    return child;
  }

  /// Moves an object here, in front of the other children; its own x and y stay as they are. A
  /// removed or empty one is ignored.
  void insert(const Ref<DisplayObject>& child);

  /// Back to front. Copy the list if the walk may change it.
  const std::vector<Ref<DisplayObject>>& children() const { return children_; }
  void removeChildren();

  Bounds localBounds() const override;
  void accept(DisplayVisitor& visitor) const override;

protected:
  bool covers(Vec2 /*point*/) const override { return true; }
  void retire() override;
  const Group* asGroup() const final { return this; }

private:
  friend class DisplayObject;

  std::optional<Bounds> unmaskedBoundsThrough(const Affine& view) const override;
  /// Takes a child off the list and hands it over.
  Ref<DisplayObject> release(DisplayObject& child);

  std::vector<Ref<DisplayObject>> children_;
};

/// A group that shows, and takes touches, only within a box. The children's origin is the middle
/// of the box, and the box is placed by its anchor.
class Container : public Group {
public:
  struct Options {
    Vec2 size;
    Vec2 position;
    Vec2 anchor{0.5, 0.5};
  };
  Container(Stage& stage, const Options& options);

  double width;
  double height;
  /// For a box that scrolls its content in a way of its own: the mouse wheel over it, forwards
  /// towards the top, as on a list.
  std::function<void(double notches)> onWheel;

  Bounds localBounds() const override;
  void accept(DisplayVisitor& visitor) const override;

protected:
  Vec2 pivot() const override { return anchorPoint(anchor, {width, height}); }
  bool covers(Vec2 point) const override { return localBounds().contains(point); }

private:
  std::optional<Bounds> unmaskedBoundsThrough(const Affine& view) const override;
};

}  // namespace vantoro
