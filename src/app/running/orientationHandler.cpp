/*
 * Funnels turns and size changes into onOrientationChange, which reads the device, lays out the
 * start screens and then applies the result or holds it. `flipOrientation_` decides which: hold()
 * clears it, and release() sets it and applies what waits in `hasHeldChange_`. A change during a
 * question's transition is handled again once the transitions end.
 */
#include "app/running/orientationHandler.hpp"

#include "app/modules/modules.hpp"
#include "app/modules/shellEvents.hpp"
#include "app/startup/startScreens.hpp"
#include "platform/device/lifecycle.hpp"
#include "platform/device/screen.hpp"
#include "platform/platform.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/state/venueState.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {

// Starting in landscape counts as a held turn, so the first release() applies it even if the
// device never moves.
OrientationHandler::OrientationHandler(Modules& game, VisibleArea& area, StartScreens& startScreens)
    : game_(game),
      context_(game.context),
      screen_(area),
      startScreens_(startScreens),
      hasHeldChange_(context_.screen.isLandscape()),
      handledPixelSize_(context_.stage.metrics().pixelSize),
      scope_(context_.scheduler) {
  // Google's Android tells of a turn before the screen has its new size, so only the size counts.
  const bool followsSizeOnly = context_.config.isAndroid() && !context_.config.isAmazon;
  Screen& screen = context_.platform.screen;
  if (!followsSizeOnly) {
    scope_.listen(screen.orientationChanged, [this](DeviceOrientation) { onOrientationChange(); });
  }
  scope_.listen(screen.resized, [this, followsSizeOnly] {
    if (followsSizeOnly && context_.showing.showingResetAlert()) {
      hasHeldChange_ = true;
    } else if (context_.stage.metrics().pixelSize != handledPixelSize_) {
      // A resize to the size handled last is skipped, so a turn already handled at its new size is
      // not laid out twice.
      onOrientationChange();
    }
  });
}

bool OrientationHandler::release() {
  // Set before the call below, which could otherwise put the change back on hold.
  flipOrientation_ = true;
  if (!std::exchange(hasHeldChange_, false)) return false;
  onOrientationChange();
  return true;
}

void OrientationHandler::hold() {
  flipOrientation_ = false;
  hasHeldChange_ = true;
  screen_.setPortraitOrientation();
}

void OrientationHandler::onOrientationChange() {
  VisibleArea& area = screen_;
  handledPixelSize_ = context_.stage.metrics().pixelSize;
  area.readDevice();
  if (!context_.platform.lifecycle.isSuspended()) repeatAfterQuestionSettles();
  startScreens_.layOut();

  if (!flipOrientation_ && !area.androidUI) {
    hasHeldChange_ = true;
    return;
  }
  if (area.androidUI) refit();
  area.apply();
}

/// A question that is sliding in would end where the old layout put it.
void OrientationHandler::repeatAfterQuestionSettles() {
  const std::optional<int> question = context_.showing.hasQuestionPopUpOpen();
  // With question 7 noted, further changes during it return here, until another question is
  // watched.
  if (!question || question == watchedQuestion_ || context_.scheduler.runningTransitions() == 0)
    return;
  watchedQuestion_ = question;
  // A watch already running serves the newer question too, since it waits for all transitions.
  if (transitionWatcher_.isActive()) return;

  transitionWatcher_ = scope_.everyFrame([this](const FrameEvent&) {
    if (context_.scheduler.runningTransitions() > 0) return;
    transitionWatcher_.cancel();
    onOrientationChange();
  });
}

void OrientationHandler::refit() {
  // Read once, so that the two events around the refit are sent as a pair or not at all.
  const bool hasVenue = context_.venue.build.hasLoadedGame;
  if (hasVenue) game_.events.screenResizing.emit();
  screen_.refit();
  if (hasVenue) game_.events.screenResized.emit();
}

}  // namespace vantoro
