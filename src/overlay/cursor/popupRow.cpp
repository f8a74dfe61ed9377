/*
 * Steps a focus along a pop-up's buttons on one axis and presses the one in focus; the buttons are
 * held weakly, so removed ones drop out of each step, press and point.
 */
#include "overlay/cursor/popupRow.hpp"

#include "overlay/cursor/remoteKeys.hpp"
#include "platform/display/displayObject.hpp"

namespace vantoro {

PopupRow::PopupRow(const MiscOptions& options)
    : buttons_(options.buttons.begin(), options.buttons.end()),
      dir_(options.dir),
      centerPress_(options.centerPress),
      overRideAlpha_(options.overRideAlpha),
      mirrorsHandOnTheLeft_(options.mirrorsHandOnTheLeft),
      focus_{options.startPos} {}

CursorButtons PopupRow::buttons() const {
  CursorButtons present;
  for (const auto& weak : buttons_) {
    if (auto button = weak.lock(); button && !button->isRemoved())
      present.push_back(std::move(button));
  }
  return present;
}

void PopupRow::step(RemoteKeys& keys) {
  const int by = dir_ == MiscOptions::Direction::horizontal ? keys.horizontal() : keys.vertical();
  if (by == 0 || !keys.mayMove()) return;
  keys.moved();
  focus_.step(by, buttons());
}

void PopupRow::press() const {
  // Copied first and called last, because the action may destroy this row and centerPress_ with
  // it.
  if (const auto action = centerPress_) return action();
  focus_.fire(buttons());
}

}  // namespace vantoro
