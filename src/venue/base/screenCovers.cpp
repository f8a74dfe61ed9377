/*
 * Creates the two plates hidden, already blocking touches, and leaves it to their users to show
 * them; layOut() can be called again whenever the screen changes.
 */
#include "venue/base/screenCovers.hpp"

#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr double topStripHeight = 360;
constexpr double dimmerOpacity = 0.65;

}  // namespace

ScreenCovers::ScreenCovers(const Context& context, Group& parent)
    : topStrip(parent.add<Rect>()),
      dimmer(parent.add<Rect>({.color = Color::black(dimmerOpacity)})),
      context_(context) {
  topStrip->name = "topStrip";
  topStrip->isVisible = false;
  topStrip->blockTouches();
  dimmer->name = "dimmer";
  // The opacity of 0.65 is in the colour, so fading alpha from 0 to 1 ends at that darkness.
  dimmer->alpha = 0;
  dimmer->blockTouches();
  layOut();
}

void ScreenCovers::layOut() const {
  const VisibleArea& screen = context_.screen;
  topStrip->setSize({screen.W, topStripHeight});
  // Positions are centres: with minVisY at 0 the strip is centred at 180 and reaches down to 360.
  topStrip->setPosition({screen.centerX, screen.minVisY + topStripHeight / 2});
  dimmer->setSize(screen.size());
  dimmer->setPosition(screen.center());
}

}  // namespace vantoro
