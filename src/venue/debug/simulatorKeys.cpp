/*
 * Turns key events into the marks in vars_, which follow the key down and up, and into single
 * actions. A phase other than down counts as a release.
 */
#include "venue/debug/simulatorKeys.hpp"

#include "platform/input/input.hpp"
#include "platform/platform.hpp"
#include "progression/progression.hpp"
#include "shared/state/context.hpp"
#include "venue/debug/debugPanel.hpp"

namespace vantoro {
namespace {

constexpr int canCredits = 200;

}  // namespace

SimulatorKeys::SimulatorKeys(const VenueModules& game, VenueVars& vars, DebugPanel* panel)
    : game_(game), vars_(vars), panel_(panel), scope_(game.context.scheduler) {
  scope_.listen(game.context.platform.input.keyEvents,
                [this](const KeyEvent& event) { hear(event); });
}

void SimulatorKeys::hear(const KeyEvent& event) {
  const std::string& key = event.keyName;
  const bool isDown = event.phase == KeyPhase::down;
  if (key == "a") {
    vars_.aHeld = isDown;
  } else if (key == "w") {
    vars_.wHeld = isDown;
  } else if (key == "t") {
    vars_.tHeld = isDown;
  } else if (key == "c") {
    // Pays on release, and only if a press was heard before it. Repeated down events leave cHeld_
    // true, so a long hold still pays once.
    if (std::exchange(cHeld_, isDown) && !isDown) game_.progression.bonusItem.pay(canCredits);
  } else if (key == "s" && isDown) {
    game_.events.screenShotWanted.emit(nullptr);
  } else if (key == "d" && !isDown && panel_ != nullptr) {
    // Acts on release, so holding the key does not repeat the offer.
    panel_->offerDailyBonus();
  } else if (key == "e" && !isDown && panel_ != nullptr) {
    panel_->offerWheel();
  }
}

}  // namespace vantoro
