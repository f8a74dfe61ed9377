#include "screens/sharing/chooserLayout.hpp"

#include <utility>

namespace vantoro {
namespace {

constexpr double gapShare = 0.02;        // Of the pop-up's side.
constexpr double buttonsInASide = 6.75;  // Buttons' sides to the pop-up's side.
constexpr double previewShare = 0.42;    // Of the visible area.
constexpr double previewOffset = -0.1;   // Of a panel, from its middle, across the buttons' line.
constexpr double buttonLine = 0.35;      // Of the service area, from its middle.
constexpr double buttonSpread = 0.6;     // Of a button's side: the Share button and its icon part.
constexpr double serviceButtonWidth = 0.95;  // Of the button side.

}  // namespace

ChooserMeasures::ChooserMeasures(const Bounds& screen, double popupSize, bool openedInLandscape,
                                 bool isLandscape)
    : background(Bounds::around(screen.center(), {popupSize, popupSize})),
      gap(popupSize * gapShare),
      buttonSide(popupSize / buttonsInASide),
      previewFrame(screen.size() * previewShare),
      openedInLandscape(openedInLandscape) {
  if (isLandscape != openedInLandscape) std::swap(previewFrame.x, previewFrame.y);
}

ChooserPanels::ChooserPanels(const ChooserMeasures& measures) {
  const Bounds& background = measures.background;
  const double gap = measures.gap;
  const Vec2 middle = background.center();
  const bool isStacked = measures.openedInLandscape;
  const Vec2 size = isStacked
                        ? Vec2(background.width() - 2 * gap, (background.height() - 3 * gap) / 2)
                        : Vec2((background.width() - 3 * gap) / 2, background.height() - 2 * gap);
  const Vec2 apart = isStacked ? Vec2(0, (gap + size.y) / 2) : Vec2((gap + size.x) / 2, 0);
  still.area = Bounds::around(middle - apart, size);
  animated.area = Bounds::around(middle + apart, size);

  const Vec2 frameOffset =
      isStacked ? Vec2(previewOffset * size.x, 0) : Vec2(0, previewOffset * size.y);
  still.previewFrame = Bounds::around(still.area.center() + frameOffset, measures.previewFrame);
  animated.previewFrame =
      Bounds::around(animated.area.center() + frameOffset, measures.previewFrame);

  // The Share buttons and their icons lie in the still panel's margin beyond its preview frame.
  const double spread = buttonSpread * measures.buttonSide;
  for (Panel* panel : {&still, &animated}) {
    const Vec2 center = panel->area.center();
    if (isStacked) {
      const double x = (still.previewFrame.xMax + still.area.xMax) / 2;
      panel->shareButton = {x, center.y + spread};
      panel->icon = {x, center.y - spread};
    } else {
      const double y = (still.previewFrame.yMax + still.area.yMax) / 2;
      panel->shareButton = {center.x + spread, y};
      panel->icon = {center.x - spread, y};
    }
  }
}

ChooserServices::ChooserServices(const ChooserMeasures& measures)
    : buttonSize(serviceButtonWidth * measures.buttonSide, measures.buttonSide) {
  const double side = measures.background.width() - 2 * measures.gap;
  area = Bounds::around(measures.background.center(), {side, side});
  const Vec2 middle = area.center();
  const bool isColumn = measures.openedInLandscape;
  previewFrame = Bounds::around(
      middle + (isColumn ? Vec2(previewOffset * side, 0) : Vec2(0, previewOffset * side)),
      measures.previewFrame);

  const double step = measures.buttonSide + measures.gap;
  constexpr int middleButton = services / 2;
  for (int index = 0; index < services; ++index) {
    const double along = (index - middleButton) * step;
    buttons[index] =
        middle + (isColumn ? Vec2(buttonLine * side, along) : Vec2(along, buttonLine * side));
  }
}

}  // namespace vantoro
