#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/time.hpp"
#include "platform/display/ref.hpp"

namespace vantoro {

/// The row of buttons that a pop-up hands to the remote control's cursor.
struct MiscOptions {
  enum class Direction { horizontal, vertical };

  std::vector<Ref<DisplayObject>> buttons;  ///< Left to right, or top to bottom.
  Direction dir = Direction::horizontal;
  int startPos = 1;
  std::optional<Milliseconds> delay;  ///< Hides the cursor until the row takes effect.
  std::function<void()> centerPress;  ///< Called instead of pressing the focused button.
  bool overRideAlpha = false;         ///< Leaves the cursor's opacity alone.
  bool toScores = false;              ///< No row: the cursor goes to the scores page.
  /// On the screen's left half the hand reaches in from the lower left, off what lies down and to
  /// the right of the buttons there.
  bool mirrorsHandOnTheLeft = false;
};

/// What a pop-up may ask of the remote control's cursor.
class PopupCursor {
public:
  virtual ~PopupCursor() = default;

  /// Registers a row or, with nothing, returns the cursor to its normal navigation.
  virtual void setMiscOptions(std::optional<MiscOptions> options) = 0;
  virtual void backToGame() = 0;
};

/// Passes requests on to the cursor while there is one, so that callers need not ask.
class CursorLink final : public PopupCursor {
public:
  /// The cursor attaches itself, and attaches nullptr before it is destroyed.
  void attach(PopupCursor* cursor) { cursor_ = cursor; }

  void setMiscOptions(std::optional<MiscOptions> options) override {
    if (cursor_ != nullptr) cursor_->setMiscOptions(std::move(options));
  }
  void backToGame() override {
    if (cursor_ != nullptr) cursor_->backToGame();
  }

private:
  PopupCursor* cursor_ = nullptr;
};

}  // namespace vantoro
