#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/displayObject.hpp"

namespace vantoro {

/// The way of a finger through the display list: hit testing, focus and taps. The Stage's members
/// of the same names say what each does.
class TouchRouter {
public:
  using Objects = std::vector<Ref<DisplayObject>>;

  /// `layers` are the roots of the display list, front to back.
  void dispatch(const TouchEvent& event, std::initializer_list<Ref<DisplayObject>> layers);
  /// Those who would be offered a touch at this point, in order.
  static Objects listenersAt(Vec2 point, std::initializer_list<Ref<DisplayObject>> layers);

  void setFocus(DisplayObject& object, TouchId id) { focus_[id] = object.weak_from_this(); }
  void releaseFocus(TouchId id) { focus_.erase(id); }
  void releaseFocus() { focus_.clear(); }

  bool isMultitouch = false;

private:
  struct Finger {
    bool isIgnored = false;
    bool mayTap = false;
    std::weak_ptr<DisplayObject> pressed;  ///< What handled its beginning.
  };
  struct PastTap {
    Vec2 position;
    Milliseconds time;
    int count;
  };

  static void collectHits(const Ref<DisplayObject>& object, Vec2 point, bool isHeard,
                          std::vector<const Ref<DisplayObject>*>& hits);

  void press(TouchId id);
  Ref<DisplayObject> focusOf(TouchId id);
  void offerDrag(const TouchEvent& event);
  void offerTouch(const TouchEvent& event, const Objects& listeners);
  void offerTap(const TouchEvent& event, const Objects& listeners);

  std::map<TouchId, Finger> fingers_;
  std::map<TouchId, std::weak_ptr<DisplayObject>> focus_;
  std::optional<PastTap> lastTap_;
};

}  // namespace vantoro
