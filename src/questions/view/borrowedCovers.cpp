/*
 * Finds where a question's area begins and fits the venue's two covers to the screen, starting the
 * dimmer below the energy bar while a question is open and at the top of the screen otherwise.
 */
#include "questions/view/borrowedCovers.hpp"

#include "overlay/overlay.hpp"
#include "questions/modules/questionModules.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr double landscapeOverhang = 10;

}  // namespace

double questionAreaTop(const Context& context, const Overlay& overlay) {
  constexpr double gapBelowEnergyBar = 15;
  return context.screen.minVisY + overlay.headerItems.energyBarSize().y + gapBelowEnergyBar;
}

void BorrowedCovers::layOut(const QuestionModules& game) const {
  if (!dimmer || !topBlocker) return;
  const VisibleArea& screen = game.context.screen;
  const bool isQuestionOpen = game.context.showing.hasQuestionPopUpOpen().has_value();
  const double width = screen.W + (screen.isLandscape() ? landscapeOverhang : 0);
  const double top = isQuestionOpen ? questionAreaTop(game.context, game.overlay) : screen.minVisY;

  topBlocker->width = width;
  topBlocker->setPosition({screen.centerX, screen.minVisY + topBlocker->height / 2});
  topBlocker->toFront();
  // In landscape the blocker keeps whatever setting it had.
  if (!screen.isLandscape()) topBlocker->isHitTestable = isQuestionOpen;
  dimmer->setSize({width, screen.H});
  // Placed by its middle, so its upper edge is at `top` and the rest may reach below the screen.
  dimmer->setPosition({screen.centerX, top + screen.H / 2});
  dimmer->toFront();
}

}  // namespace vantoro
