#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/core/geometry.hpp"
#include "platform/display/ref.hpp"

namespace vantoro {

/// Where a page is built.
struct PageArea {
  Ref<Group> group;  ///< Moves with the blind, behind the tabs and the bar.
  /// The room between the tabs and the bar, in that group's frame, whichever way the device is
  /// held: it needs no shift for landscape.
  Bounds bounds;
  bool showSpinner = true;  ///< False when the page is only being built again.
};

enum class ScrollDirection { up, down, left, right };

/// One page of the blind; see MenuOverlay::registerPage.
class TabScreen {
public:
  virtual ~TabScreen() = default;

  /// Builds the page. The tabs take no press until it has called reenableTabPress() of the blind.
  virtual void createScene(const PageArea& area) = 0;
  /// Called once after each createScene(), also when the blind is removed.
  virtual void exitScene() = 0;
  /// The blind has come to rest, down or up, with this page open.
  virtual void blindDown(bool /*isDown*/) {}

  // For a page with a native view, which does not move with the display list.

  /// Called every frame while the page is open.
  virtual void followBlind(bool /*isRaised*/) {}
  /// Called on every page, open or not.
  virtual void blindRemoved() {}

  // For the remote control's cursor. Items are numbered from 1.

  virtual std::vector<Ref<DisplayObject>> getButtons() const { return {}; }
  virtual std::optional<int> getCurrentIndex() const { return {}; }
  /// `up` moves the content up, so that item `index` takes the place of the one before it.
  /// `onDone`, which may be empty, is told whether anything moved.
  virtual void scrollInDirection(ScrollDirection /*direction*/, int /*index*/,
                                 std::function<void(bool hasMoved)> onDone) {
    if (onDone) onDone(false);
  }

  /// The buttons of a page's own sub-pages, and the number of the one that shows.
  virtual std::vector<Ref<DisplayObject>> getSubTabButtons() const { return {}; }
  virtual std::optional<int> getCurrentPage() const { return {}; }

  /// The focused cell of a page that is a grid; callCellTouch() presses its button.
  virtual Ref<DisplayObject> getCurrentCell() const { return {}; }
  virtual void callCellTouch() {}
  virtual bool getIsAnimating() const { return false; }
};

}  // namespace vantoro
