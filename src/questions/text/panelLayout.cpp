#include "questions/text/panelLayout.hpp"

#include "seating/answerMarks.hpp"
#include "shared/state/context.hpp"
#include "shared/state/visibleArea.hpp"

namespace vantoro {
namespace {

constexpr double marginShare = 0.04;  // Of the screen's short side.
constexpr double cardDrawnShare = 0.95;
constexpr double smallDeviceDrop = 25;
/// Below the row of hints on a phone, whose shadows would otherwise touch the screen's edge.
constexpr double smallDeviceFoot = 80;
constexpr double plateGap = 24;
constexpr double cardGap = 36;
constexpr double cornerShare = 0.025;    // Of the screen's short side.
constexpr double questionMargin = 0.03;  // Of the screen's width, each side of the question.
constexpr double answerPadding = 100;
// A face lies this far above the place of its shadow.
constexpr double faceLift = 10;

Bounds cardAt(const Bounds& screen, double top, Vec2 size) {
  return Bounds::around({screen.center().x, top + size.y / 2 - faceLift},
                        {size.x, size.y * cardDrawnShare});
}

void placeHints(PanelLayout& layout, double y, Vec2 size) {
  const double firstX = layout.card.xMin + size.x / 2;
  const double lastX = layout.card.xMax - size.x / 2;
  for (const double x : {firstX, layout.card.center().x, lastX}) {
    layout.hints.append(Bounds::around({x, y}, size));
  }
}

void layOutPortrait(PanelLayout& layout, const Bounds& screen, double width, double drop,
                    double foot) {
  const double cardHeight = screen.height() / 2.7;
  layout.card = cardAt(screen, screen.yMin + 385 + drop, {width, cardHeight});

  // The answers and the row of hints share what is left, however short the screen is.
  const double top = layout.card.yMax + cardGap;
  const double room = screen.yMax - top - cardGap - foot - (answersPerQuestion - 1) * plateGap;
  const double height = room / (answersPerQuestion + 1);
  double y = top + height / 2;
  for (int answer = 1; answer <= answersPerQuestion; ++answer, y += height + plateGap) {
    layout.answers.append(Bounds::around({screen.center().x, y}, {width, height}));
  }
  placeHints(layout, y - plateGap + cardGap, {(width - 2 * plateGap) / 3, height});
}

void layOutLandscape(PanelLayout& layout, const Bounds& screen, double width, double drop) {
  layout.card = cardAt(screen, screen.yMin + 328 + drop, {width, screen.height() / 2.754});

  // The room below the card is 22 units: three rows of 6, and the gaps around them.
  const double unit = (screen.yMax - layout.card.yMax) / 22;
  const auto rowAt = [&](double units) { return layout.card.yMax + units * unit - faceLift / 2; };
  const Vec2 size{(width - unit) / 2, 6 * unit};
  for (const double y : {rowAt(4), rowAt(11)}) {
    layout.answers.append(Bounds::around({layout.card.xMin + size.x / 2, y}, size));
    layout.answers.append(Bounds::around({layout.card.xMax - size.x / 2, y}, size));
  }
  placeHints(layout, rowAt(18), {(width - 2 * unit) / 3, size.y});
}

}  // namespace

PanelLayout PanelLayout::of(const Bounds& screen, bool isSmallDevice) {
  const double shortSide = std::min(screen.width(), screen.height());
  const double width = screen.width() - marginShare * shortSide;
  const double drop = isSmallDevice ? smallDeviceDrop : 0;

  PanelLayout layout{.cornerRadius = cornerShare * shortSide};
  if (screen.width() > screen.height()) {
    layOutLandscape(layout, screen, width, drop);
  } else {
    layOutPortrait(layout, screen, width, drop, isSmallDevice ? smallDeviceFoot : cardGap);
  }
  layout.questionWidth = width - 2 * questionMargin * screen.width();
  layout.answerWidth = layout.answers[1].width() - answerPadding;
  return layout;
}

PanelLayout PanelLayout::of(const Context& context) {
  return of(context.screen.bounds(), context.screen.isSmallDevice);
}

}  // namespace vantoro
