#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/geometry.hpp"
#include "platform/core/task.hpp"
#include "platform/display/affine.hpp"
#include "platform/display/ref.hpp"
#include "platform/display/touch.hpp"

namespace vantoro {

class DisplayVisitor;
class Stage;
class Texture;

/// A picture that cuts an object to shape: white shows, black and everything outside it hide. It
/// lies centred on the object's origin, one unit to a pixel of the full-size picture.
struct Mask {
  std::string file;
  Vec2 scale{1, 1};
  Vec2 offset;
};

/// A mask with its picture found.
struct PlacedMask {
  std::shared_ptr<Texture> texture;
  Bounds bounds;  ///< In the object's frame; a side runs backwards where the mask is mirrored.
};

/// Anything in the display list. Objects are made by Group::add and drawn in the order of the tree.
///
/// Placement is plain data, read afresh for every frame: set it at will. Lengths are content units
/// in the parent's frame, and angles are degrees, clockwise.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
  virtual ~DisplayObject();
  DisplayObject(const DisplayObject&) = delete;
  DisplayObject& operator=(const DisplayObject&) = delete;

  double x = 0;
  double y = 0;
  double xScale = 1;
  double yScale = 1;
  double rotation = 0;
  double alpha = 1;
  /// The point of the object that lies at (x, y), and about which it turns and scales: (0, 0) is
  /// its top left corner. A plain Group has none: it is placed by its origin.
  Vec2 anchor{0.5, 0.5};
  bool isVisible = true;
  /// Takes touches even while it is invisible or wholly transparent.
  bool isHitTestable = false;
  /// A label to find the object by, for its owner and for tests.
  std::string name;

  Vec2 position() const { return {x, y}; }
  void setPosition(Vec2 position) {
    x = position.x;
    y = position.y;
  }
  void setScale(double scale) { xScale = yScale = scale; }

  /// Also limits where the object can be touched.
  void setMask(std::optional<Mask> mask);
  /// Null without a mask, and for one that cannot be read.
  const PlacedMask* mask() const { return mask_.get(); }

  /// The object's own size, before its scale and rotation. For a group, that of the box around its
  /// children, at the cost of walking them.
  Vec2 size() const { return localBounds().size(); }
  /// The box around the object in its own frame, whose origin is the middle of a shape or a text.
  virtual Bounds localBounds() const = 0;
  /// The box around the object as it lies on the screen, cut by its mask.
  Bounds contentBounds() const;
  /// The box around the object as seen through `view`, cut by its mask; none if it is empty. With
  /// its parent's content transform times its own, the content bounds, for a walk down the tree.
  std::optional<Bounds> boundsThrough(const Affine& view) const;
  Vec2 localToContent(Vec2 point = {}) const;
  Vec2 contentToLocal(Vec2 point) const;
  /// From the object's own frame to its parent's.
  Affine transform() const;
  /// From the object's own frame to the screen's content units.
  Affine contentTransform() const;

  virtual void accept(DisplayVisitor& visitor) const = 0;

  Stage& stage() const { return stage_; }
  /// Null for the root and for a removed object.
  Group* parent() const { return parent_; }
  void toFront();
  void toBack();

  /// Takes the object and its children off the screen for good, and drops their handlers, touch
  /// focus and transitions. Harmless a second time, and from inside the object's own handler.
  void remove();
  bool isRemoved() const { return isRemoved_; }
  /// Neither removed, invisible nor wholly transparent, and nor is any group above it.
  bool isShown() const;

  /// Sets the object's one handler of each kind; nullptr takes it away. A group's handler hears
  /// the touches on its children.
  void onTouch(TouchHandler handler);
  void onTap(TapHandler handler);
  bool hasTapHandler() const { return tapHandler_ != nullptr; }
  /// Stops every touch and tap that reaches this object, as a dimmer or a panel must.
  void blockTouches();

  /// Calls the touch handler directly and gives its answer; false without one.
  bool sendTouch(const TouchEvent& event);
  /// Presses the object as a remote control does: a touch that ends on its middle with `firePress`
  /// set or, with no touch handler, such a tap. False when there was no handler to call.
  bool firePress();

  /// Stops the object's transitions where they are, without completing them.
  void cancelTransitions();
  /// Ties a transition's life to the object's; Scope::transition does this.
  void attachTransition(const Task& transition);

protected:
  explicit DisplayObject(Stage& stage);

  /// The point of the object's own frame that its anchor names.
  virtual Vec2 pivot() const { return {}; }
  /// Whether a point of the object's own frame lies on it or, for a group, may reach its children.
  virtual bool covers(Vec2 point) const { return localBounds().contains(point); }
  /// Asked of the groups above a touched object whenever the finger moves. On true the object's
  /// touch is cancelled, and the group has the focus.
  virtual bool claimsDrag(const TouchEvent& /*event*/) { return false; }
  /// Lets go of whatever could call back. An override calls this one too.
  virtual void retire();
  /// Spares the walks of the tree a dynamic_cast.
  virtual const Group* asGroup() const { return nullptr; }

private:
  friend class Group;
  friend class TouchRouter;

  virtual std::optional<Bounds> unmaskedBoundsThrough(const Affine& view) const;
  bool sendTap(const TapEvent& event);

  Stage& stage_;
  Group* parent_ = nullptr;
  bool isRemoved_ = false;
  std::unique_ptr<PlacedMask> mask_;
  // Shared, so that a handler lives through the call in which it is replaced.
  std::shared_ptr<TouchHandler> touchHandler_;
  std::shared_ptr<TapHandler> tapHandler_;
  std::vector<Task> transitions_;
};

}  // namespace vantoro
