/*
 * Turns released keys into game actions. One listener sorts out back and menu keys, and by
 * answering true it claims a key so that the platform does not handle it too. The back key then
 * goes down a chain of takers that the shell can also start directly, ending in an alert that may
 * request the exit.
 */
#include "app/running/keyRouter.hpp"

#include "app/modules/modules.hpp"
#include "app/modules/sceneNames.hpp"
#include "app/modules/shellEvents.hpp"
#include "platform/alerts/alerts.hpp"
#include "platform/device/device.hpp"
#include "platform/device/lifecycle.hpp"
#include "platform/input/input.hpp"
#include "platform/platform.hpp"
#include "platform/scenes/scenes.hpp"
#include "shared/state/backKey.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/util/text.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

bool isBackKey(std::string_view key) {
  return key == "back" || key == "b" || key == "buttonB";
}

bool isMenuKey(std::string_view key, const Context& context) {
  // A debug build, and the stick's own software, have other uses for the play key.
  if (key == "mediaPlayPause")
    return !context.config.isDebug && !context.platform.device.isFireTvStick;
  return key == "menu" || key == "1" || key == "numPad1" || key == "buttonY";
}

}  // namespace

KeyRouter::KeyRouter(Modules& game) : game_(game), scope_(game.context.scheduler) {
  // Without the listener enableSoon changes nothing here, but backButtonMainFunctions still works
  // when called.
  if (game.context.config.isIOS()) return;
  scope_.listen(game.context.platform.input.keys,
                [this](const KeyEvent& event) { return onKeyEvent(event); });
}

void KeyRouter::enableSoon() {
  scope_.after(1s, [this] { keysEnabled_ = true; });
}

bool KeyRouter::onKeyEvent(const KeyEvent& event) {
  const Context& context = game_.context;
  if (event.phase != KeyPhase::up) return false;
  // Over the flags the cursor asks whether to leave, so the platform must not leave unasked.
  if (!keysEnabled_) return context.showing.showingFlags() && isBackKey(event.keyName);

  // A television's back key is claimed but not acted on, or one press would count twice once the
  // cursor passes it on.
  if (isBackKey(event.keyName)) {
    if (!context.screen.isTV) backButtonMainFunctions();
    return true;
  }
  if (!isMenuKey(event.keyName, context)) return false;
  game_.events.menuKey.emit();
  return true;
}

void KeyRouter::backButtonMainFunctions() {
  const Context& context = game_.context;
  if (context.backKey.press()) return;
  const bool isInVenue = context.platform.scenes.currentSceneName() == venueSceneName;
  // Outside the venue the question comes only over the flags; in other scenes an unclaimed press
  // does nothing.
  if (isInVenue ? !game_.events.backKeyInVenue.emit() : context.showing.showingFlags())
    askWhetherToLeave();
}

void KeyRouter::askWhetherToLeave() {
  // Answers count from 1 in the order of `buttons`: no is 1 and yes is 2, so reordering them means
  // changing this.
  constexpr int yesButton = 2;
  const Phrases& phrases = game_.context.phrases;
  Platform& platform = game_.context.platform;
  platform.alerts.show(scope_, {.title = phrases("exit"),
                                .message = phrases("areSureExit"),
                                .buttons = {toUpper(phrases("no")), toUpper(phrases("yes"))},
                                .onAnswer = [&platform](int button) {
                                  if (button == yesButton) platform.lifecycle.requestExit();
                                }});
}

}  // namespace vantoro
