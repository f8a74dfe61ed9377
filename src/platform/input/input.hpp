#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/signal.hpp"
#include "platform/display/touch.hpp"
#include "platform/input/keys.hpp"

namespace vantoro {

class Deliveries;
class Scheduler;
class Stage;
class TextField;

/// Fingers, keys and typing on their way from the shell to the game. Touches go to the stage's
/// objects; keys go to an alert if one is up, else to the text field that has the focus, else to
/// `keys`.
class Input {
public:
  Input(Stage& stage, Scheduler& scheduler, Deliveries& deliveries);

  /// Every listener hears every key, in the order they joined. The release of a key goes where its
  /// press went, so closing an alert with a key never acts on the game as well.
  Signal<const KeyEvent&> keyEvents;
  /// The same keys afterwards, from listener to listener until one answers true.
  Chain<const KeyEvent&> keys;

  /// Sends typing to this field; nullptr takes the focus from any.
  void setKeyboardFocus(const std::shared_ptr<TextField>& field);
  std::shared_ptr<TextField> keyboardFocus() const;

  // For the shell; each is a delivery. Positions are in content units.

  void touchDown(TouchId id, Vec2 position, std::optional<double> pressure = {});
  /// Held back until the next frame, or the finger's end; only the last move is delivered.
  void touchMove(TouchId id, Vec2 position, std::optional<double> pressure = {});
  void touchUp(TouchId id, Vec2 position);
  /// A press of a key that is already down, and a release of one that is not, are dropped.
  void key(const KeyEvent& event);
  /// UTF-8 for the field that has the focus.
  void type(std::string_view text);
  /// Cancels every touch and releases every key, when their ends may never arrive.
  void releaseAll();
  void cancelTouch(TouchId id);
  void cancelTouches();
  void deliverMoves();

  /// Asked first; what it handles reaches nobody else. Alerts listen here.
  Chain<const KeyEvent&> systemKeys;

private:
  enum class KeyOwner { system, field, game };
  struct Finger {
    TouchEvent last;
    bool hasMoved = false;
  };

  void deliverMove(TouchId id);
  void end(TouchId id, TouchPhase phase);
  void press(const KeyEvent& event);
  void sendToGame(const KeyEvent& event);

  Stage& stage_;
  Scheduler& scheduler_;
  Deliveries& deliveries_;
  std::map<TouchId, Finger> fingers_;
  std::map<std::string, KeyOwner> heldKeys_;
  std::weak_ptr<TextField> focus_;
};

}  // namespace vantoro
