/*
 * Passes touches, keys and typing on to the stage, the listeners and the focused text field. Each
 * call from the shell holds a delivery open while it runs, and these nest. Moves are only noted in
 * fingers_ until deliverMoves() or the finger's end sends the last one. heldKeys_ remembers who
 * took a press, so that the release goes the same way. Handlers may call back in here, so entries
 * are copied or taken out of the maps before a touch or a release is sent.
 */
#include "platform/input/input.hpp"

#include <vector>

#include "platform/core/deliveries.hpp"
#include "platform/core/scheduler.hpp"
#include "platform/display/stage.hpp"
#include "platform/input/textField.hpp"

namespace vantoro {
namespace {

/// A copy, since handlers may change the map during a walk.
template <class Map>
auto keysOf(const Map& map) {
  std::vector<typename Map::key_type> keys;
  keys.reserve(map.size());
  for (const auto& entry : map) keys.push_back(entry.first);
  return keys;
}

}  // namespace

Input::Input(Stage& stage, Scheduler& scheduler, Deliveries& deliveries)
    : stage_(stage), scheduler_(scheduler), deliveries_(deliveries) {}

// focus_ changes before either field is told, so handlers already see the new focus. The old
// field's handler may move the focus again; the last check then keeps `field` from being told it
// has what it lost.
void Input::setKeyboardFocus(const std::shared_ptr<TextField>& field) {
  const auto previous = keyboardFocus();
  if (field == previous) return;
  focus_ = field;
  if (previous) previous->setFocused(false);
  if (field && field == keyboardFocus()) field->setFocused(true);
}

// The focus does not keep a field alive, and a field that was removed counts as none.
std::shared_ptr<TextField> Input::keyboardFocus() const {
  auto field = focus_.lock();
  return field && !field->isRemoved() ? field : nullptr;
}

void Input::touchDown(TouchId id, Vec2 position, std::optional<double> pressure) {
  const auto delivery = deliveries_.open();
  // A second press with the same id first cancels the touch it had, so that touch does not go
  // without an end.
  cancelTouch(id);
  const TouchEvent event{TouchPhase::began, id, position, position, scheduler_.now(), pressure};
  fingers_[id] = {event};
  stage_.dispatchTouch(event);
}

void Input::touchMove(TouchId id, Vec2 position, std::optional<double> pressure) {
  const auto delivery = deliveries_.open();
  const auto found = fingers_.find(id);
  if (found == fingers_.end()) return;
  Finger& finger = found->second;
  // Stays set once anything changed: a finger that goes from 0 to 5 and back to 0 within a frame
  // still gives one move, at 0.
  finger.hasMoved |= position != finger.last.position || pressure != finger.last.pressure;
  finger.last.position = position;
  finger.last.pressure = pressure;
}

void Input::touchUp(TouchId id, Vec2 position) {
  const auto delivery = deliveries_.open();
  const auto found = fingers_.find(id);
  if (found == fingers_.end()) return;
  // The lift brings a position but no pressure, so the last pressure is kept. If the position is
  // new, the game gets a move there before the end. Should a handler of that move cancel the
  // touch, end() finds nothing more to do.
  touchMove(id, position, found->second.last.pressure);
  deliverMove(id);
  end(id, TouchPhase::ended);
}

void Input::cancelTouch(TouchId id) {
  const auto delivery = deliveries_.open();
  end(id, TouchPhase::cancelled);
}

void Input::cancelTouches() {
  const auto delivery = deliveries_.open();
  for (const TouchId id : keysOf(fingers_)) cancelTouch(id);
}

void Input::deliverMoves() {
  const auto delivery = deliveries_.open();
  // A handler may end other touches during the walk; deliverMove() looks each id up again and
  // skips those that are gone.
  for (const TouchId id : keysOf(fingers_)) deliverMove(id);
}

void Input::deliverMove(TouchId id) {
  const auto found = fingers_.find(id);
  // The mark is cleared before the handlers run, so a move noted during the dispatch is kept for
  // the next round.
  if (found == fingers_.end() || !std::exchange(found->second.hasMoved, false)) return;
  TouchEvent event = found->second.last;
  event.phase = TouchPhase::moved;
  event.time = scheduler_.now();
  stage_.dispatchTouch(event);
}

void Input::end(TouchId id, TouchPhase phase) {
  // Taken out before the dispatch, so a handler that cancels the same touch again cannot end it
  // twice.
  const auto finger = fingers_.extract(id);
  if (!finger) return;
  TouchEvent event = finger.mapped().last;
  event.phase = phase;
  event.time = scheduler_.now();
  stage_.dispatchTouch(event);
}

void Input::key(const KeyEvent& event) {
  const auto delivery = deliveries_.open();
  if (event.phase == KeyPhase::down) {
    if (!heldKeys_.contains(event.keyName)) press(event);
    return;
  }
  // A release that belonged to the field is dropped here, as the field acts on presses only.
  const auto held = heldKeys_.extract(event.keyName);
  if (!held) return;
  if (held.mapped() == KeyOwner::system) systemKeys.emit(event);
  if (held.mapped() == KeyOwner::game) sendToGame(event);
}

void Input::press(const KeyEvent& event) {
  if (systemKeys.emit(event)) {
    heldKeys_[event.keyName] = KeyOwner::system;
  } else if (const auto field = keyboardFocus(); field && field->press(event.keyName)) {
    heldKeys_[event.keyName] = KeyOwner::field;
  } else {
    // The owner is noted before the handlers run, so a releaseAll() from one of them sends the
    // release as well.
    heldKeys_[event.keyName] = KeyOwner::game;
    sendToGame(event);
  }
}

void Input::sendToGame(const KeyEvent& event) {
  keyEvents.emit(event);
  keys.emit(event);
}

void Input::type(std::string_view text) {
  const auto delivery = deliveries_.open();
  if (const auto field = keyboardFocus()) field->type(text);
}

void Input::releaseAll() {
  const auto delivery = deliveries_.open();
  cancelTouches();
  // Goes through key(), so each release reaches whoever had the press.
  for (const std::string& name : keysOf(heldKeys_)) key({name, KeyPhase::up});
}

}  // namespace vantoro
