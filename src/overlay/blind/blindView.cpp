/*
 * Builds the blind's pictures and layers on the stage and places them by a `BlindLayout`. The bar
 * and the side pieces are made once, in the constructor, while `layOut` redraws the page's panels
 * and the surround for each new layout. `moveTo` then shifts the whole group and decides whether
 * the page and the header show. A tap is held back or let through by what a layer's handler
 * returns.
 */
#include "overlay/blind/blindView.hpp"

#include "shared/widgets/tiltLight.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

/// Neighbouring pieces overlap by this much, so that no seam shows between them.
constexpr double overlap = 3;

// The piece grows about its centre, 1.5 past each side of the box, so two neighbours share a strip
// 3 wide.
void addPiece(Group& parent, const Bounds& box, Color color, Fill fill = {}) {
  parent.add<Rect>({.size = box.size() + Vec2{overlap, overlap},
                    .position = box.center(),
                    .color = color,
                    .fill = std::move(fill)});
}

Ref<Image> addPicture(Group& parent, std::string file, const Bounds& box, Color color = {}) {
  return parent.add<Image>(
      {.file = std::move(file), .size = box.size(), .position = box.center(), .color = color});
}

}  // namespace

// The order in which the layers are added sets what covers what: the surround must come after the
// page, and the bar after the surround.
BlindView::BlindView(const Context& context, const BlindLayout& layout, const Handlers& handlers)
    : context_(context),
      layout_(layout),
      group_(context.stage.root().add<Group>({.name = "blind"})),
      sidePieces_(group_->add<Group>()),
      pagePanels_(group_->add<Group>()),
      pageLayer_(group_->add<Group>({.name = "page"})),
      surround_(group_->add<Group>()),
      header_(context, *group_, layout.header, handlers.onHeaderTap),
      tabs_(context, *group_, handlers.onTabTouch),
      barLayer_(group_->add<Group>()),
      badgeLayer_(group_->add<Group>({.name = "badges"})) {
  // Returning true keeps a tap from reaching what lies behind these layers. The page's own layer
  // is not among them.
  for (const auto& layer : {sidePieces_, pagePanels_, surround_}) {
    layer->onTap([](const TapEvent&) { return true; });
  }
  addSidePieces();
  addBar(handlers.onBarTap);
  layOut(layout);
}

// Ends with the blind raised, whatever its height was before, so whoever tracks the travel has to
// start again from the top too.
void BlindView::layOut(const BlindLayout& layout) {
  // Stored first, because `pageArea`, `drawSurround` and `moveTo` all read the member.
  layout_ = layout;
  group_->x = layout.x;
  sidePieces_->isVisible = layout.isLandscape;
  tabs_.layOut(layout);
  const Bounds page = pageArea().bounds;
  drawPagePanels(page);
  drawSurround(page);
  moveTo(layout.raisedY, {});
}

void BlindView::moveTo(double y, Milliseconds dt) {
  group_->y = y;
  // The page is hidden until the blind is more than 1 below its resting place, the same margin as
  // in `BlindMotion::isRaised`.
  pagePanels_->isVisible = pageLayer_->isVisible = y > layout_.raisedY + 1;
  // The header counts as showing in portrait alone, over the last stretch of the way down: with a
  // lowered end of 500 and a header 50 high, from just past 450.
  header_.update(!layout_.isLandscape && y > layout_.loweredY - layout_.header.height(), dt);
}

PageArea BlindView::pageArea() const {
  return {.group = pageLayer_, .bounds = layout_.page(MenuTabs::of(context_.config))};
}

void BlindView::addSidePieces() {
  constexpr double braidShare = 16.0 / 252;
  const Color color = context_.images.logoColor;
  Bounds edge = layout_.edge();
  // Runs the strip 3 into the corner piece below it, so that the joint stays closed.
  edge.yMax += overlap;
  addPicture(*sidePieces_, "images/edge.png", edge, color);
  addPicture(*sidePieces_, "images/corner.png", layout_.corner(), color);
  // Narrows the box to the braid along its right side, 4 wide for an edge of 63. The full-width
  // picture has to be placed before this.
  edge.xMin = edge.xMax - braidShare * edge.width();
  addPicture(*sidePieces_, "images/UI_Blind_Trim_Edge.png", edge);
  addPicture(*sidePieces_, "images/UI_Blind_Trim_Corner.png", layout_.corner());
}

// The tap comes in the stage's coordinates and the layout is in the blind's own, hence the
// conversion. A point outside the picture's box gives false.
bool BlindView::isBelowSwags(Vec2 point) const {
  const Vec2 local = barLayer_->contentToLocal(point);
  return layout_.bar.contains(local) && !layout_.isOnBar(local);
}

void BlindView::addBar(std::function<void()> onTap) {
  const std::string cut = layout_.isSmall ? "Chunky" : "Slim";
  const std::string picture = "images/UI_Blind_V8_Main_" + cut;
  const auto bar = addPicture(*barLayer_, picture + ".png", layout_.bar, context_.images.logoColor);
  bar->name = "bar";
  // Returning false lets the tap travel on even after `onTap` has run, so that a tap on the clear
  // foot can reach the seats. The shield in `drawSurround` stops those on the solid part.
  bar->onTap([this, onTap = std::move(onTap)](const TapEvent& event) {
    if (!isBelowSwags(event.position)) onTap();
    return false;
  });
  // This edition's bar gets a fill with a normal map and is added to the tilt light; the map's
  // file name is the picture's with "_n" added.
  if (context_.unique.is(EditionKey::fenwarra)) {
    bar->setFill(NormalMapFill{.normalFile = picture + "_n.png", .file = picture + ".png"});
    context_.tiltLight.add(bar);
  }
  addPicture(*barLayer_, "images/UI_Blind_Trim_" + cut + ".png", layout_.bar);
}

// Three equal columns: the outer two fade from the edge colour towards the flat middle one, so the
// colours meet without a step.
void BlindView::drawPagePanels(const Bounds& page) {
  pagePanels_->removeChildren();
  const Color edge = context_.images.menuBGColorEdge;
  const Color middle = context_.images.menuBGColorCenter;
  const auto third = [&](int index) {
    const double left = page.xMin + index * page.width() / 3;
    return Bounds{left, page.yMin, left + page.width() / 3, page.yMax};
  };
  addPiece(*pagePanels_, third(0), {}, Gradient{edge, middle, Gradient::Direction::right});
  addPiece(*pagePanels_, third(1), middle);
  addPiece(*pagePanels_, third(2), {}, Gradient{middle, edge, Gradient::Direction::right});
}

// The surround lies in front of the page, and so hides whatever scrolls out of it; a video build
// keeps it too, or the rows that scroll out would show over the venue.
void BlindView::drawSurround(const Bounds& page) {
  // Clears the shield along with the pieces; without this, each new layout would stack another set
  // on the last.
  surround_->removeChildren();
  const Bounds& bar = layout_.bar;
  const double top = layout_.header.yMin - 6 * BlindLayout::unit;
  // Four pieces frame the page: above, left, right and below. The lowest runs 3 under the bar.
  for (const Bounds& piece : {Bounds{bar.xMin, top, bar.xMax, page.yMin},
                              Bounds{bar.xMin, page.yMin, page.xMin, page.yMax},
                              Bounds{page.xMax, page.yMin, bar.xMax, page.yMax},
                              Bounds{bar.xMin, page.yMax, bar.xMax, bar.yMin + overlap}}) {
    addPiece(*surround_, piece, context_.images.logoColor);
  }
  // The bar lets its taps through, and what lies behind its solid part must not hear them.
  const Bounds solid{bar.xMin, bar.yMin, bar.xMax, layout_.ticker.yMax + 4 * BlindLayout::unit};
  // Not drawn, yet still hit by taps. As a child of the surround it falls under the handler that
  // returns true, which is what ends the tap.
  const auto shield = surround_->add<Rect>({.size = solid.size(), .position = solid.center()});
  shield->isVisible = false;
  shield->isHitTestable = true;
}

}  // namespace vantoro
