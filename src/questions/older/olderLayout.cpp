/*
 * Computes the rectangles of the older pop-up's card, answers and hints from the screen's bounds.
 * `olderPanelLayout` picks portrait or landscape, has the matching function fill in the
 * rectangles, and then derives the text widths from the card and the first answer, so these must
 * be in place by then. Answers and hints are numbered from 1 in the order in which they are
 * appended. No state is kept between calls.
 */
#include "questions/older/olderLayout.hpp"

#include "seating/answerMarks.hpp"
#include "shared/state/context.hpp"
#include "shared/state/visibleArea.hpp"

namespace vantoro {
namespace {

// A design unit is five content units.
constexpr double unit = 5;
constexpr double marginShare = 0.03;  // Of the screen's width.
constexpr double cornerShare = 0.01;
// The card is centred in its slot, so 2.5% of the slot's height stays free above it and below it.
constexpr double cardDrawnShare = 0.95;
constexpr double portraitCardTop = 76 * unit;
constexpr double landscapeCardTop = 60 * unit;
constexpr double smallDeviceDrop = 5 * unit;
constexpr double answersTop = 80 * unit;  // Below the top of the screen, beyond the card.
constexpr double answerGap = 4 * unit;
constexpr double answerHeightShare = 0.095;  // Of the screen's long side.
constexpr double hintWidthShare = 0.3;
constexpr double questionPadding = 2;  // Margins each side of the question.
constexpr double answerPadding = 20 * unit;

void layOutPortrait(PanelLayout& layout, const Bounds& screen, double margin, double drop) {
  const double width = screen.width() - margin;
  // On a screen 2700 high from y 0 the slot is 1000 high and the card is drawn from 405 to 1355.
  // The small device's drop of 25 moves its foot to 1380, still above the answers at 1400.
  const double cardHeight = screen.height() / 2.7;
  const double cardTop = screen.yMin + portraitCardTop + drop;
  layout.card = Bounds::around({screen.center().x, cardTop + cardHeight / 2},
                               {width, cardHeight * cardDrawnShare});

  // Only the card drops on a small device; the answers keep their place below it.
  const double height = answerHeightShare * screen.height() - 5 * unit;
  double top = screen.yMin + answersTop + cardHeight;
  for (int answer = 1; answer <= answersPerQuestion; ++answer, top += height + answerGap) {
    layout.answers.append(Bounds::around({screen.center().x, top + height / 2}, {width, height}));
  }
  // The loop has already moved `top` past the last answer and its gap. On a width of 1200 from x 0
  // the hints are centred at 200, 600 and 1000, each 360 wide with 40 between them.
  for (int hint = 1; hint <= 3; ++hint) {
    const double x = screen.xMin + (2 * hint - 1) * screen.width() / 6;
    layout.hints.append(
        Bounds::around({x, top + height / 2}, {hintWidthShare * screen.width(), height}));
  }
}

void layOutLandscape(PanelLayout& layout, const Bounds& screen, double margin) {
  const double cardHeight = screen.height() / 2.754;
  const double cardTop = screen.yMin + landscapeCardTop;
  layout.card = Bounds::around({screen.center().x, cardTop + cardHeight / 2},
                               {screen.width() - margin, cardHeight * cardDrawnShare});

  // Below the card are 22 steps: three rows of six, each with a step above it, and one to spare.
  const double cardBottom = cardTop + cardHeight;
  const double step = (screen.yMax - cardBottom) / 22;
  // Leaves half a margin at both sides and between the columns: a width of 1000 has a margin of
  // 30, so the answers run from 15 to 492.5 and from 507.5 to 985.
  const double width = screen.width() / 2 - 0.75 * margin;
  const double left = screen.xMin + margin / 2;
  const double right = screen.xMax - margin / 2;
  for (const double top : {cardBottom + step, cardBottom + 8 * step}) {
    // Left before right, row by row, so that 3 and 4 are the lower answers whose outer edges the
    // hints use below.
    layout.answers.append({left, top, left + width, top + 6 * step});
    layout.answers.append({right - width, top, right, top + 6 * step});
  }
  const double top = cardBottom + 15 * step;
  // With a width of 2000 and a step of 30 the hints are about 617 wide, with 45 between them.
  const double hintWidth = (screen.width() - 5 * step) / 3;
  const double xMin = layout.answers[3].xMin;
  const double xMax = layout.answers[4].xMax;
  layout.hints.append({xMin, top, xMin + hintWidth, top + 6 * step});
  layout.hints.append(Bounds::around({screen.center().x, top + 3 * step}, {hintWidth, 6 * step}));
  layout.hints.append({xMax - hintWidth, top, xMax, top + 6 * step});
}

}  // namespace

PanelLayout olderPanelLayout(const Bounds& screen, bool isSmallDevice) {
  const double margin = marginShare * screen.width();
  const double drop = isSmallDevice ? smallDeviceDrop : 0;
  PanelLayout layout{.cornerRadius = cornerShare * screen.width()};
  // A square screen counts as portrait. The small device's drop has no effect in landscape.
  if (screen.width() > screen.height()) {
    layOutLandscape(layout, screen, margin);
  } else {
    layOutPortrait(layout, screen, margin, drop);
  }
  // Two margins in all: on a width of 1000 the card is 970 wide and the question gets 910.
  layout.questionWidth = layout.card.width() - questionPadding * margin;
  layout.answerWidth = layout.answers[1].width() - answerPadding;
  return layout;
}

PanelLayout olderPanelLayout(const Context& context) {
  return olderPanelLayout(context.screen.bounds(), context.screen.isSmallDevice);
}

}  // namespace vantoro
