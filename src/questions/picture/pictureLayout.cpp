/*
 * Works out from the screen's bounds the boxes of the picture, the timer, the answers and both
 * rows of buttons. computeLayout first has the portrait or landscape routine share out the height,
 * then caps the button scale by the width, spreads the two rows and places the answers last. That
 * order matters, because the later steps read boxes and sizes set by the earlier ones. The y axis
 * runs downwards.
 */
#include "questions/picture/pictureLayout.hpp"

#include <array>

#include "seating/answerMarks.hpp"

namespace vantoro {
namespace {

constexpr double m = PictureLayout::marginSize;
constexpr std::array<Vec2, 3> hintSizes{{{352, 336}, {456, 292}, {560, 292}}};
constexpr std::array<Vec2, 4> postButtonSizes{{{292, 292}, {292, 292}, {360, 292}, {432, 292}}};
// 352 + 456 + 560 = 1368 design units, the width that buttonScale is fitted to.
constexpr double hintRowWidth = hintSizes[0].x + hintSizes[1].x + hintSizes[2].x;

/// What is added to the gap before each button after a question, in gaps, by device type.
using Offsets = std::array<double, 4>;
// An offset of 0.5 makes a gap half as wide again, and -0.6 leaves 0.4 of it. The rows are picked
// by the number of the DeviceType, so their order must follow that enum.
constexpr std::array<Offsets, 3> portraitOffsets{
    {{0, 0.5, 0.8, -0.6}, {0, 0.5, 0.4, -0.6}, {0, 0.4, 0.2, -0.1}}};
constexpr std::array<Offsets, 3> landscapeOffsets{
    {{0, 0.5, 0.9, -1.4}, {0, 0.5, 0.4, -1}, {0, 0.4, 0.3, -0.2}}};

Bounds boxAt(double left, double top, double width, double height) {
  return {left, top, left + width, top + height};
}

void layOutPortrait(PictureLayout& layout) {
  const Bounds& screen = layout.screen;
  const double width = screen.width();
  const double top = screen.yMin + layout.tokenHeight;
  // The five margins are one under the picture, two between the three rows of buttons and two
  // below the hints.
  const double room = screen.height() - layout.tokenHeight - 5 * m;
  if (layout.deviceType == DeviceType::phoneTall) {
    // Half a button's height goes to the timer above the picture and three to the rows, hence 3.5.
    // The timer is m / 2 = 15 taller than its half, and so covers the top 15 units of the picture.
    layout.buttonHeight = (room - width) / 3.5;
    layout.picture = boxAt(screen.xMin, top + layout.buttonHeight / 2, width, width);
    layout.timer = boxAt(screen.xMin, top, width, (layout.buttonHeight + m) / 2);
  } else {
    // The upright timer stands beside the picture, in a strip that thins as the screen gets taller
    // for its width. For 1536 by 2048 the factor is 0.54 * 0.75 - 0.224 = 0.181, which gives a
    // strip of about 278 and a picture of about 1258.
    const double strip = width * (0.54 * width / screen.height() - 0.224);
    const double side = width - strip;
    layout.buttonHeight = (room - side) / 3;
    layout.picture = boxAt(screen.xMin, top, side, side);
    layout.timer = boxAt(layout.picture.xMax, top, strip, side);
    layout.isTimerUpright = true;
  }
  layout.buttonScale = layout.buttonHeight / PictureLayout::designButtonHeight;
}

void layOutLandscape(PictureLayout& layout) {
  const Bounds& screen = layout.screen;
  const double height = screen.height();
  double side = height;
  if (layout.deviceType == DeviceType::phoneTall) {
    // Six shares: the timer, four answers and the hints. The timer gives up two margins of its
    // share, which leaves one margin between it and the first answer.
    layout.buttonHeight = (height - 5 * m) / 6;
    layout.buttonScale = layout.buttonHeight / PictureLayout::designButtonHeight;
    layout.timer =
        boxAt(screen.xMin + side, screen.yMin, screen.width() - side, layout.buttonHeight - 2 * m);
  } else {
    const double sixth = (height - layout.tokenHeight - 5 * m) / 6;
    // The picture starts half a sixth below the tokens and the timer is three quarters of a sixth
    // high, so a quarter of a sixth overlaps.
    side = height - layout.tokenHeight - sixth / 2;
    layout.buttonScale = (screen.width() - side - 4 * m) / hintRowWidth;
    layout.buttonHeight = sixth;
    double timerHeight = 0.75 * sixth;
    if (layout.deviceType == DeviceType::tablet) {
      // On a tablet nothing overlaps: the token height and the timer together make one sixth, just
      // where the picture starts.
      side = height - sixth;
      layout.buttonHeight = (side - 5 * m) / 5;
      timerHeight = sixth - layout.tokenHeight;
    }
    layout.timer =
        boxAt(screen.xMin, screen.yMin + layout.tokenHeight, screen.width(), timerHeight);
  }
  layout.picture = boxAt(screen.xMin, screen.yMax - side, side, side);
}

/// Spreads buttons between `left` and the screen's right edge.
template <std::size_t count>
Numbered<Bounds> spreadRow(const PictureLayout& layout, const std::array<Vec2, count>& sizes,
                           const Offsets& offsets, double left, double y) {
  // What the buttons leave free is split into one gap more than there are buttons. At scale 0.5
  // from 0 to 800, the hints take 684 and leave 116, so the gaps are 29 and the boxes start at 29,
  // 234 and 491.
  double room = layout.screen.xMax - left;
  for (const Vec2 size : sizes) room -= size.x * layout.buttonScale;
  const double gap = room / (count + 1);

  Numbered<Bounds> row;
  for (std::size_t index = 0; index < count; ++index) {
    const Vec2 size = sizes[index] * layout.buttonScale;
    left += gap * (1 + offsets[index]);
    left = row.append(boxAt(left, y - size.y / 2, size.x, size.y)).xMax;
  }
  return row;
}

/// Leaves the last button of a row room to swell under the cursor.
void keepClearOfEdge(Bounds& button, const Bounds& screen) {
  constexpr double swellShare = 0.075;
  // Moves the box to the left or not at all, and keeps its width. On a screen that ends at 2000, a
  // button 400 wide may reach 2000 - 30 - 30 = 1940.
  const double right = std::min(button.xMax, screen.xMax - m - swellShare * button.width());
  button = boxAt(right - button.width(), button.yMin, button.width(), button.height());
}

void placeAnswers(PictureLayout& layout, double hintY) {
  const Bounds& screen = layout.screen;
  const double height = layout.buttonHeight;
  if (!layout.isLandscape) {
    const double width = (screen.width() - 3 * m) / 2;
    // Appends the upper pair first, so the last answer lies in the lower row, where shareFrame
    // looks for the bottom of the answers.
    for (const double rowsAbove : {2, 1}) {
      for (const double left : {screen.xMin + m, screen.xMax - m - width}) {
        layout.answers.append(
            boxAt(left, hintY - rowsAbove * (height + m) - height / 2, width, height));
      }
    }
    return;
  }
  double gap = m;
  double top = hintY - answersPerQuestion * (height + gap) - height / 2;
  if (layout.deviceType == DeviceType::tablet) {
    // The first hint is the tallest, 336 against 292, so its top is the limit. The free height is
    // split evenly, with a gap at both ends too.
    const double room = layout.hints[1].yMin - layout.timer.yMax;
    gap = (room - answersPerQuestion * height) / (answersPerQuestion + 1);
    top = layout.timer.yMax + gap;
  }
  for (int answer = 1; answer <= answersPerQuestion; ++answer, top += height + gap) {
    layout.answers.append({layout.picture.xMax + m, top, screen.xMax - m, top + height});
  }
}

}  // namespace

// Places count from 1; at() throws for one outside the row.
Vec2 PictureLayout::hintDesignSize(int place) {
  return hintSizes.at(place - 1);
}

Vec2 PictureLayout::postButtonDesignSize(int place) {
  return postButtonSizes.at(place - 1);
}

PictureLayout PictureLayout::computeLayout(const Bounds& screen) {
  const double shortSide = std::min(screen.width(), screen.height());
  PictureLayout layout{.screen = screen,
                       .isLandscape = screen.width() > screen.height(),
                       .deviceType = deviceTypeOf(screen.size()),
                       .tokenHeight = shortSide / 24 + 16,
                       .totalTokenWidth = shortSide};
  layout.isLandscape ? layOutLandscape(layout) : layOutPortrait(layout);

  const double left = layout.isLandscape ? layout.picture.xMax : screen.xMin;
  // A scale taken from the height alone could make the hints wider than the space beside the
  // picture, and on a tablet `side` has changed since the scale was found.
  layout.buttonScale = std::min(layout.buttonScale, (screen.xMax - left - 2 * m) / hintRowWidth);
  const bool isTabletOnItsSide = layout.isLandscape && layout.deviceType == DeviceType::tablet;
  // There buttonHeight was set for the answers alone, so the row takes the height of its tallest
  // hint.
  const double rowHeight =
      isTabletOnItsSide ? hintSizes[0].y * layout.buttonScale : layout.buttonHeight;
  const double hintY = screen.yMax - 2 * m - rowHeight / 2;
  const auto& offsets = layout.isLandscape ? landscapeOffsets : portraitOffsets;
  layout.hints = spreadRow(layout, hintSizes, {}, left, hintY);
  layout.postButtons =
      spreadRow(layout, postButtonSizes, offsets.at(static_cast<std::size_t>(layout.deviceType)),
                left, hintY + m / 2);
  keepClearOfEdge(layout.postButtons[static_cast<int>(PostQuestionPlace::next)], screen);
  placeAnswers(layout, hintY);
  return layout;
}

// A timer above the picture widens the header to the whole band from the screen's top, token strip
// included. In landscape the footer starts at the picture's right edge and leaves the picture
// uncovered.
ShareFrameLayout PictureLayout::shareFrame() const {
  const Bounds topBand{screen.xMin, screen.yMin, screen.xMax, timer.yMax};
  return {.header = isTimerAbovePicture() ? topBand : timer,
          .headerPicture = isTimerUpright ? "images/ShareHeader_215x1200.png"
                                          : "images/ShareHeader_1200x215.png",
          .footer = {isLandscape ? picture.xMax : screen.xMin,
                     answers[answersPerQuestion].yMax + m / 2, screen.xMax, screen.yMax}};
}

}  // namespace vantoro
