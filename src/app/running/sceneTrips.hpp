#pragma once

#include <optional>

#include "overlay/host/infoPopUp.hpp"
#include "platform/display/scope.hpp"

namespace vantoro {

class OrientationHandler;
class Splash;
struct DebugSwitches;
struct Modules;

/// Entering the venue again, and building it or the editor afresh. A rebuild passes through the
/// bounce scene, which puts up the splash and discards both.
class SceneTrips {
public:
  /// Leaving the editor clears `isEditMode` of `debug`.
  SceneTrips(Modules& game, DebugSwitches& debug, Splash& splash, OrientationHandler& orientation);

  /// Does nothing unless the venue is the current scene.
  void reloadScene();
  /// Tries again every second while the player is busy.
  void reloadSceneWhenReady();

  void debugReloadGame();
  /// Nothing outside debug builds, which alone have the editor. A host pop-up that is open goes,
  /// so that it does not cover the editor, and comes back once the venue is built again.
  void switchToEditMode();
  void returnToGame();

  /// Ends a trip. One that has only just begun keeps its splash.
  void removeSplashItems();

private:
  bool isPlayerBusy();
  void closeOverlay();
  void bounceTo(const char* sceneName);
  void bringBackHeldPopup();

  Modules& game_;
  DebugSwitches& debug_;
  Splash& splash_;
  OrientationHandler& orientation_;
  std::optional<InfoPopUp::Held> heldPopup_;
  Task reloadRetry_;
  Scope scope_;
};

}  // namespace vantoro
