#pragma once

namespace vantoro {

/// Where the venue's build stands. The venue's builder alone writes it; the shell, the blind, the
/// bank and the achievements read it through the Context.
struct VenueBuild {
  bool isCreatingGameScene = false;  ///< The create stages are running.
  bool isEnteringGameScene = false;  ///< The enter stages are running.
  bool hasLoadedGame = false;        ///< The venue is in place now.
  bool gameFullyLoaded = false;      ///< The first build of the run is over.
  /// The venue is being built again for data that came from the server: the celebrations and the
  /// rewards of what that data fills are left out.
  bool serverSceneReload = false;
  /// From the venue's entry until a second after it: the blind's pages open without the spinner.
  bool shouldBlockTabSpinner = false;
};

/// How the venue's camera moves, for the blind and the remote's cursor, which follow it. The
/// camera alone writes it.
struct CameraMotion {
  /// The camera flies onto a block; taps and drags of the blind wait.
  bool tutorialZoom = false;
  /// A double-tap zoom moves the camera to a point that it computed, and the cursor sits on its
  /// target in every frame.
  bool forcedMousePosition = false;
  /// How far the camera pushed its group back inside the map in the last frame.
  double xOverMove = 0;
  double yOverMove = 0;
};

/// What the rest of the game may know of the venue.
struct VenueState {
  VenueBuild build;
  CameraMotion camera;
};

}  // namespace vantoro
