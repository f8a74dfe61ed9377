/*
 * Takes the steps of each finger and offers them to the focused object, or else to the listeners
 * under the point, front to back, until one answers true. A finger's record in fingers_ lives from
 * its beginning to its end, and says whether it is ignored, may still tap, and which object
 * handled its press. While it moves, a group above that object may claim it as a drag. A tap is
 * offered after the touch's end, to listeners gathered before it.
 */
#include "platform/display/touchRouter.hpp"

#include <ranges>

#include "platform/display/group.hpp"
#include "platform/display/texture.hpp"

namespace vantoro {
namespace {

constexpr double tapSlop = 30;         // How far a finger may stray and still tap.
constexpr double doubleTapSlop = 150;  // How far apart the taps of a double tap may lie.
constexpr Milliseconds doubleTapTime = 350ms;

// isBrightAt() wants shares of the picture, so the point is mapped back through the mask's bounds:
// x 150 in bounds from 100 to 300 becomes 0.25. Bounds that cannot be inverted let nothing
// through.
bool shows(const PlacedMask& mask, Vec2 point) {
  const auto toPicture = Affine::onto(mask.bounds).inverse();
  return toPicture && mask.texture->isBrightAt((*toPicture)(point));
}

}  // namespace

void TouchRouter::dispatch(const TouchEvent& event,
                           std::initializer_list<Ref<DisplayObject>> layers) {
  if (event.phase == TouchPhase::began) press(event.id);
  const bool isOver = event.phase == TouchPhase::ended || event.phase == TouchPhase::cancelled;

  // A finger without a record keeps these defaults: its events are offered, but it cannot tap.
  Finger finger;
  if (const auto known = fingers_.find(event.id); known != fingers_.end()) {
    // Straying is final: a finger that comes back to its start still does not tap.
    if ((event.position - event.start).length() > tapSlop) known->second.mayTap = false;
    finger = known->second;
    if (isOver) fingers_.erase(known);
  }
  if (finger.isIgnored) return;
  // Comes before focusOf(), so that a group that claims the drag gets this same move as the
  // focused object.
  if (event.phase == TouchPhase::moved) offerDrag(event);

  // The tap goes to what the player saw, not to what the end of the touch puts there.
  const bool isTap = event.phase == TouchPhase::ended && finger.mayTap;
  const Ref<DisplayObject> focused = focusOf(event.id);
  // A tap needs the listeners under the point even when a focused object takes the touch itself.
  const Objects listeners = isTap || !focused ? listenersAt(event.position, layers) : Objects();
  Objects tapListeners;
  if (isTap) {
    std::ranges::copy_if(listeners, std::back_inserter(tapListeners),
                         &DisplayObject::hasTapHandler);
  }

  offerTouch(event, focused ? Objects{focused} : listeners);
  // Comes after offerTouch(), so that the focused object still receives the end.
  if (isOver) releaseFocus(event.id);
  if (isTap) offerTap(event, tapListeners);
}

// Without multitouch, a second finger is ignored until it lifts, and the first may still tap. With
// multitouch, neither may tap. A stale record under the same id is erased first, or the finger
// would count as its own company.
void TouchRouter::press(TouchId id) {
  fingers_.erase(id);
  const bool isAlone =
      std::ranges::all_of(fingers_, [](const auto& other) { return other.second.isIgnored; });
  if (isMultitouch) {
    for (auto& [otherId, other] : fingers_) other.mayTap = false;
  }
  fingers_[id] = {.isIgnored = !isAlone && !isMultitouch, .mayTap = isAlone};
}

// A focused object that is gone or removed counts as no focus, so the event falls back to hit
// testing.
Ref<DisplayObject> TouchRouter::focusOf(TouchId id) {
  const auto entry = focus_.find(id);
  auto object = entry == focus_.end() ? nullptr : entry->second.lock();
  return object && !object->isRemoved() ? object : nullptr;
}

void TouchRouter::offerDrag(const TouchEvent& event) {
  const auto finger = fingers_.find(event.id);
  const auto pressed = finger == fingers_.end() ? nullptr : finger->second.pressed.lock();
  if (!pressed) return;
  for (DisplayObject* above = pressed->parent(); above; above = above->parent()) {
    if (!above->claimsDrag(event)) continue;
    // Holds the group through the cancellation, whose handler may take the display list apart.
    const auto claimant = above->shared_from_this();
    // Forgets the pressed object and the tap, so that no other group claims this finger later.
    finger->second = {};
    TouchEvent cancellation = event;
    cancellation.phase = TouchPhase::cancelled;
    pressed->sendTouch(cancellation);
    return setFocus(*claimant, event.id);
  }
}

void TouchRouter::offerTouch(const TouchEvent& event, const Objects& listeners) {
  for (const auto& object : listeners) {
    if (!object->sendTouch(event)) continue;
    if (const auto finger = fingers_.find(event.id);
        finger != fingers_.end() && event.phase == TouchPhase::began) {
      finger->second.pressed = object;
    }
    return;
  }
}

void TouchRouter::offerTap(const TouchEvent& event, const Objects& listeners) {
  // Asking for a count of 1 makes a third quick tap start afresh: three taps 300 ms apart in one
  // place count 1, 2, 1.
  const bool followsTap = lastTap_ && lastTap_->count == 1 &&
                          event.time - lastTap_->time <= doubleTapTime &&
                          (event.position - lastTap_->position).length() <= doubleTapSlop;
  const TapEvent tap{.position = event.position, .numTaps = followsTap ? 2 : 1};
  lastTap_ = {event.position, event.time, tap.numTaps};
  for (const auto& object : listeners) {
    // A pop-up that this very touch has closed still shields what lay behind it.
    if (object->isRemoved() || object->sendTap(tap)) return;
  }
}

TouchRouter::Objects TouchRouter::listenersAt(Vec2 point,
                                              std::initializer_list<Ref<DisplayObject>> layers) {
  std::vector<const Ref<DisplayObject>*> hits;
  for (const auto& layer : layers) collectHits(layer, point, false, hits);

  Objects listeners;
  for (const auto* hit : hits) {
    for (DisplayObject* object = hit->get(); object; object = object->parent()) {
      if (!object->touchHandler_ && !object->tapHandler_) continue;
      // This object's listening ancestors were added along with it, so the climb can stop. Two
      // listening children a and b of a listening group g, a in front, give a, g, b.
      if (std::ranges::find(listeners, object, &Ref<DisplayObject>::get) != listeners.end()) break;
      listeners.push_back(object->shared_from_this());
    }
  }
  return listeners;
}

// Collects the leaves under the point, front to back. isHeard says that the object or one above it
// has a handler; a leaf that nobody listens to is skipped before the costlier geometry. The
// pointers refer to the display list's own references, so the list must not change while they are
// in use.
void TouchRouter::collectHits(const Ref<DisplayObject>& reference, Vec2 point, bool isHeard,
                              std::vector<const Ref<DisplayObject>*>& hits) {
  const DisplayObject& object = *reference;
  // isHitTestable lets an object be hit though it is invisible.
  if (!object.isHitTestable && (!object.isVisible || object.alpha <= 0)) return;
  isHeard = isHeard || object.touchHandler_ || object.tapHandler_;
  const Group* group = object.asGroup();
  if (!group && !isHeard) return;

  const auto toLocal = object.transform().inverse();
  if (!toLocal) return;
  const Vec2 local = (*toLocal)(point);
  if (!object.covers(local) || (object.mask_ && !shows(*object.mask_, local))) return;

  // A group is no hit by itself; listenersAt() reaches it by climbing from a leaf.
  if (!group) return hits.push_back(&reference);
  for (const auto& child : std::views::reverse(group->children())) {
    collectHits(child, local, isHeard, hits);
  }
}

}  // namespace vantoro
