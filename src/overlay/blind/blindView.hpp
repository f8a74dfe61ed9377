#pragma once

#include <functional>

#include "overlay/base/blindLayout.hpp"
#include "overlay/blind/headerArt.hpp"
#include "overlay/blind/tabRow.hpp"
#include "overlay/blind/tabScreen.hpp"

namespace vantoro {

/// The blind's own pictures, and the layers that the pages and the top bar draw into.
///
/// No part lies wholly over another, so a lowered blind costs about one screen of drawing.
class BlindView {
public:
  struct Handlers {
    std::function<void()> onBarTap;
    std::function<void()> onHeaderTap;
    TabRow::Handler onTabTouch;
  };

  BlindView(const Context& context, const BlindLayout& layout, const Handlers& handlers);

  /// Follows a turn.
  void layOut(const BlindLayout& layout);
  void moveTo(double y, Milliseconds dt);

  const BlindLayout& layout() const { return layout_; }
  /// Whether a point of the screen lies on the clear foot of the bar's picture, below its swags.
  bool isBelowSwags(Vec2 point) const;
  PageArea pageArea() const;
  TabRow& tabs() { return tabs_; }

  const Ref<Group>& group() const { return group_.ref(); }
  const Ref<Group>& barLayer() const { return barLayer_; }
  const Ref<Group>& badgeLayer() const { return badgeLayer_; }

private:
  void addSidePieces();
  void addBar(std::function<void()> onTap);
  void drawPagePanels(const Bounds& page);
  void drawSurround(const Bounds& page);

  const Context& context_;
  BlindLayout layout_;
  // Back to front.
  Owned<Group> group_;
  Ref<Group> sidePieces_;
  Ref<Group> pagePanels_;
  Ref<Group> pageLayer_;
  Ref<Group> surround_;
  HeaderArt header_;
  TabRow tabs_;
  Ref<Group> barLayer_;
  Ref<Group> badgeLayer_;
};

}  // namespace vantoro
