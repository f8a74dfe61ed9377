/*
 * Brings the player back into the venue by a plain reload, or by a trip that rebuilds it. A trip
 * starts in bounceTo, which passes the target's name to the bounce scene; that scene removes venue
 * and editor behind the splash and moves on to the target. removeSplashItems ends the trip and
 * restores a pop-up held since the switch to the editor.
 */
#include "app/running/sceneTrips.hpp"

#include <utility>

#include "app/modules/modules.hpp"
#include "app/modules/sceneNames.hpp"
#include "app/modules/shellEvents.hpp"
#include "app/running/orientationHandler.hpp"
#include "app/splash/splash.hpp"
#include "overlay/overlay.hpp"
#include "platform/platform.hpp"
#include "platform/scenes/scenes.hpp"
#include "player/player.hpp"
#include "player/shell.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/questionState.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/state/tutorialState.hpp"
#include "shared/state/venueState.hpp"
#include "venue/editor/editorScene.hpp"
#include "venue/venue.hpp"

namespace vantoro {
namespace {

constexpr const char* nextSceneParam = "nextScene";
constexpr Milliseconds bounceTime = 50ms;

class BounceScene final : public Scene {
public:
  BounceScene(Context& context, ShellEvents& events, DebugSwitches& debug, Splash& splash)
      : context_(context),
        events_(events),
        debug_(debug),
        splash_(splash),
        scope_(context.scheduler) {}

  void enterScene(const SceneParams& params) override {
    Scenes& scenes = context_.platform.scenes;
    // The splash goes up first, so that the scenes are removed behind it.
    splash_.create();
    scenes.removeScene(venueSceneName);
    scenes.removeScene(editorSceneName);
    events_.venueRemoved.emit();
    // Cleared on every trip; when the target is the editor, its factory sets it again.
    debug_.isEditMode = false;

    const std::string next =
        params.contains(nextSceneParam) ? params.at(nextSceneParam) : venueSceneName;
    // `next` is captured by value, as the local is gone when the timer fires.
    scope_.after(bounceTime, [&scenes, next] { scenes.gotoScene(next); });
    // Still here: this build lacks that scene.
    scope_.after(2 * bounceTime, [&scenes] { scenes.gotoScene(venueSceneName); });
  }

  // Drops the fallback: the first jump is due at 50 ms, and the second, at 100 ms, would pull the
  // player out of the editor.
  void exitScene() override { scope_.clear(); }

private:
  Context& context_;
  ShellEvents& events_;
  DebugSwitches& debug_;
  Splash& splash_;
  Scope scope_;
};

}  // namespace

SceneTrips::SceneTrips(Modules& game, DebugSwitches& debug, Splash& splash,
                       OrientationHandler& orientation)
    : game_(game),
      debug_(debug),
      splash_(splash),
      orientation_(orientation),
      scope_(game.context.scheduler) {
  game.context.platform.scenes.add(bounceSceneName, [this] {
    return std::make_unique<BounceScene>(game_.context, game_.events, debug_, splash_);
  });
  // A release build has no editor: the bounce scene then goes back to the venue.
  if (game.context.config.isDebug) {
    game.context.platform.scenes.add(editorSceneName, [this] {
      debug_.isEditMode = true;
      // `venue` is read only when the scene is made, as it can still be null when the factory is
      // registered.
      return std::make_unique<EditorScene>(game_.context, game_.shell, game_.venue->savedCamera());
    });
  }
}

void SceneTrips::reloadScene() {
  Scenes& scenes = game_.context.platform.scenes;
  if (scenes.currentSceneName() == venueSceneName) scenes.reloadScene();
}

void SceneTrips::reloadSceneWhenReady() {
  game_.shell.runPostLoadCallback();
  // Keeps one retry pending at a time: a request made during the wait replaces it instead of
  // adding another reload.
  reloadRetry_.cancel();
  if (isPlayerBusy()) {
    reloadRetry_ = scope_.after(1s, [this] { reloadSceneWhenReady(); });
    return;
  }
  // Sent even if the venue is not the current scene, in which case reloadScene does nothing.
  game_.events.serverSceneReload.emit();
  reloadScene();
}

bool SceneTrips::isPlayerBusy() {
  // The checks stop at the first true one, so handlers of the two events cannot count on being
  // asked.
  return game_.context.showing.hasQuestionPopUpOpen() ||
         game_.context.question.startedQuestionTimer() || game_.context.venue.camera.tutorialZoom ||
         game_.events.hasJustTappedSeat.emit() || game_.context.showing.isLookingAtShare() ||
         game_.context.showing.wheelExists() || game_.events.isPopupShowing.emit();
}

void SceneTrips::debugReloadGame() {
  closeOverlay();
  // Held before the trip, because the venue is built upright and a turn must wait until it stands.
  orientation_.hold();
  bounceTo(venueSceneName);
}

void SceneTrips::switchToEditMode() {
  if (!game_.context.config.isDebug) return;
  // Assigned only if a pop-up was open, so that switching again with none open keeps one still
  // waiting.
  if (auto held = game_.overlay->infoPopUp.holdBack()) heldPopup_ = std::move(held);
  if (game_.venue->isPemblePlaying()) game_.venue->stopPemble();
  closeOverlay();
  bounceTo(editorSceneName);
}

void SceneTrips::returnToGame() {
  bounceTo(venueSceneName);
}

void SceneTrips::removeSplashItems() {
  Scenes& scenes = game_.context.platform.scenes;
  if (scenes.currentSceneName() == bounceSceneName) return;
  splash_.remove();
  scenes.removeScene(bounceSceneName);
  // On arrival in the editor the pop-up stays held; it returns when the trip back to the venue
  // ends.
  if (scenes.currentSceneName() == venueSceneName) bringBackHeldPopup();
}

void SceneTrips::bringBackHeldPopup() {
  if (!heldPopup_) return;
  // Empties the slot first, so a held pop-up is used up even when it is a greeting dropped below.
  const auto [kind, text] = *std::exchange(heldPopup_, std::nullopt);
  // The venue greets a new player again by itself while the first start lasts.
  const bool isGreeting = kind == InfoPopupKind::welcome1 || kind == InfoPopupKind::welcome2;
  if (isGreeting && game_.context.tutorial.isFirstStartup) return;
  game_.venue->callInfoPopUp(kind, text);
}

void SceneTrips::closeOverlay() {
  game_.events.blindClosing.emit();
  game_.player.savedChalData.startup = true;
}

void SceneTrips::bounceTo(const char* sceneName) {
  game_.context.platform.scenes.gotoScene(bounceSceneName, {{nextSceneParam, sceneName}});
}

}  // namespace vantoro
