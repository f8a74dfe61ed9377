#pragma once

#include <memory>

#include "overlay/cursor/buttonFocus.hpp"
#include "shared/state/cursorLink.hpp"

namespace vantoro {

class RemoteKeys;

/// The buttons of a pop-up, which have the cursor for as long as they are there.
class PopupRow {
public:
  explicit PopupRow(const MiscOptions& options);

  /// It had buttons, and all of them have been removed.
  bool isGone() const { return !buttons_.empty() && buttons().empty(); }
  bool overRideAlpha() const { return overRideAlpha_; }
  bool mirrorsHandOnTheLeft() const { return mirrorsHandOnTheLeft_; }
  std::optional<Vec2> point() const { return focus_.point(buttons()); }

  void step(RemoteKeys& keys);
  /// May destroy the row.
  void press() const;

private:
  CursorButtons buttons() const;

  std::vector<std::weak_ptr<DisplayObject>> buttons_;
  MiscOptions::Direction dir_;
  std::function<void()> centerPress_;
  bool overRideAlpha_;
  bool mirrorsHandOnTheLeft_;
  ButtonFocus focus_;
};

}  // namespace vantoro
