/*
 * Keeps the cursor's mode in step with the menu's blind, and passes keys, presses and requests for
 * a point to whatever the present mode steers. Every change of mode goes through enter(), which
 * restarts both the settling timer and the count of time at odds with the blind. Bubbles and strip
 * buttons are fetched anew at each use, and only the focus among them is kept between frames.
 */
#include "overlay/cursor/cursorModes.hpp"

#include "overlay/base/overlayHost.hpp"
#include "overlay/blind/menuOverlay.hpp"
#include "overlay/bubbles/notificationBubbles.hpp"
#include "overlay/cursor/cursorModules.hpp"
#include "overlay/cursor/remoteKeys.hpp"
#include "shared/state/context.hpp"

namespace vantoro {
namespace {

/// Long enough for the blind to have set off, even with a page that is slow to build.
constexpr Milliseconds settlingTime = 1s;

}  // namespace

CursorModes::CursorModes(const CursorModules& game)
    : game_(game),
      tabs_(game.context.scheduler, game.menuOverlay, game.reloadTabButton),
      scope_(game.context.scheduler) {}

void CursorModes::enter(CursorMode mode) {
  mode_ = reachableMode(mode, !game_.notificationBubbles.getBubbles().empty(),
                        !game_.host.stripButtons().empty());
  settling_.cancel();
  // The task does nothing when it fires: isSettling() only asks whether it is still waiting.
  // Entering again starts the full second over.
  settling_ = scope_.after(settlingTime, [] {});
  timeAtOddsWithBlind_ = 0ms;
  bubble_ = {};
  // Tests mode_ and not the argument, which reachableMode may have replaced.
  if (mode_ == CursorMode::tabs) return tabs_.enter();
  tabs_.leavePage();
  game_.menuOverlay.raiseBlind();
}

void CursorModes::enterScores() {
  // Set before enter(), which goes to the tabs. A menu without a scores tab keeps the index it
  // had.
  tabs_.tabButtonIndex =
      game_.menuOverlay.menuTabs().numberOf(TabKind::scores).value_or(tabs_.tabButtonIndex);
  enter(CursorMode::tabs);
}

bool CursorModes::goBack() {
  if (mode_ == CursorMode::game) return false;
  if (!pageName()) {
    enter(CursorMode::game);
  } else if (pageName() == TabKind::settings) {
    enter(mode_);
  } else {
    tabs_.leavePage();
  }
  return true;
}

void CursorModes::step(RemoteKeys& keys, Milliseconds dt, bool isCursorShown) {
  // Comes first because it may change mode_, and the switch then steers the new mode in the same
  // frame.
  followBlind(dt);
  switch (mode_) {
    case CursorMode::game: break;
    case CursorMode::achievements: stepOnBubbles(keys); break;
    case CursorMode::blind: stepOnStrip(keys); break;
    case CursorMode::tabs: tabs_.step(keys, isCursorShown); break;
  }
}

// Others move the blind too, and the cursor must not be left on what is out of sight.
void CursorModes::followBlind(Milliseconds dt) {
  const MenuOverlay& blind = game_.menuOverlay;
  const bool isOnTabs = mode_ == CursorMode::tabs;
  const bool isAtOdds = isOnTabs ? blind.getIsBlindRaised() : blind.getIsBlindLowered();
  // Only an unbroken disagreement counts. With frames of 16 ms the 63rd brings it to 1008 ms and
  // changes the mode, while a single frame without one starts again from zero.
  timeAtOddsWithBlind_ = isAtOdds ? timeAtOddsWithBlind_ + dt : 0ms;
  if (timeAtOddsWithBlind_ < settlingTime) return;
  tabs_.tabButtonIndex = blind.getCurrentTab().number;
  enter(isOnTabs ? CursorMode::game : CursorMode::tabs);
}

void CursorModes::stepOnBubbles(RemoteKeys& keys) {
  const CursorButtons bubbles = game_.notificationBubbles.getBubbles();
  if (bubbles.empty()) return enter(CursorMode::game);
  const int by = keys.vertical();
  if (!keys.mayMove() || by == 0) return;
  keys.moved();
  bubble_.step(by, bubbles);
}

void CursorModes::stepOnStrip(RemoteKeys& keys) {
  if (!keys.mayMove()) return;
  if (const int by = keys.horizontal()) {
    keys.moved();
    stripButton_.step(by, game_.host.stripButtons());
  } else if (const int down = keys.vertical()) {
    enter(down > 0 ? CursorMode::game : CursorMode::tabs);
  }
}

void CursorModes::press(bool isCursorShown) {
  switch (mode_) {
    case CursorMode::game: break;
    case CursorMode::achievements:
      // The focus is reset before the bubble fires, so a handler that comes back here finds
      // bubble_ at its start.
      std::exchange(bubble_, {}).fire(game_.notificationBubbles.getBubbles());
      break;
    case CursorMode::blind: stripButton_.fire(game_.host.stripButtons()); break;
    case CursorMode::tabs: tabs_.press(isCursorShown); break;
  }
}

std::optional<Vec2> CursorModes::point() const {
  switch (mode_) {
    case CursorMode::achievements: return bubble_.point(game_.notificationBubbles.getBubbles());
    case CursorMode::blind: return stripButton_.point(game_.host.stripButtons());
    case CursorMode::tabs: return tabs_.point();
    default: return {};
  }
}

}  // namespace vantoro
