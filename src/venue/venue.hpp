#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "shared/effects/pointer.hpp"
#include "shared/kinds/infoPopupKind.hpp"
#include "venue/base/venueModules.hpp"
#include "venue/camera/savedCamera.hpp"
#include "venue/crowd/people.hpp"

namespace vantoro {

class Pemble;
class VenueScene;
struct VenueState;

/// The theatre: the scene "game", and what outlasts its rebuilds. Every call is harmless while
/// there is no scene.
class Venue {
public:
  /// Registers the scene, and adds the camera to the profile of the player, who must not outlive
  /// it. Clear the scenes before this is destroyed. The venue alone writes `state`, which the rest
  /// of the game reads as `venue` of the Context.
  Venue(const VenueModules& modules, VenueState& state, std::string sceneName);
  ~Venue();

  /// Null before the first build, and between a removal and the next.
  VenueScene* scene() const;

  // The host.

  /// Has the host say something now, or as soon as he can. When the pop-up closes, `callback` runs
  /// or, without one, a hand points as `pointer` says.
  void callInfoPopUp(InfoPopupKind kind, std::string text = {},
                     std::optional<Pointer::Options> pointer = {},
                     std::function<void()> callback = {}) const;
  /// Opens the first waiting host pop-up if it can; the blind asks while it rests raised.
  void releaseStoredPopup() const;
  /// Takes away the hand that a host pop-up left.
  void removeTutorialPointer() const;
  bool isPemblePlaying() const;
  /// Sends the host off the screen.
  void stopPemble() const;
  /// The zoom from the whole venue into block 1 that ends the first start.
  void startTransition() const;
  void endWinConfetti() const;

  // Seats and blocks.

  /// Flies to the first block that waits to be taken, and opens its pop-up.
  void replayStoredUnlock() const;
  void fadeOutSpotlight() const;
  /// Draws the seat again after its entry in `askedSeats` has gone.
  void removeSeatBadge(const std::string& seatName) const;
  void removeFriendBubbles() const;
  /// Ends any drag or pinch.
  void forceRemoveTouch() const;

  // For the shell.

  void resume() const;
  /// Builds the blind anew for a screen that has changed size.
  void rebuildOverlay() const;
  /// On a television the back key zooms out. False when it is left to do something else.
  bool pressBack() const;
  /// Stops the scene's frame work ahead of a rebuild.
  void stop() const;
  void resetAllFound() { found_.resetAllFound(); }

  // Rebuilds.

  /// The scene has been removed, to be built again from scratch as after a merge of the cloud
  /// save: the next build counts as a fresh load.
  void sceneRemoved();
  /// The next build is for data that came from the server (`serverSceneReload`).
  void reloadForServer();
  /// The next build unlocks the blocks that reach their limit without their pop-ups, as a merge of
  /// the cloud save asks.
  void bypassUnlockPopups() { records_.bypassUnlockPopups = true; }
  /// The scene deals with a seat that was just tapped; a reload would disturb it.
  bool hasJustTappedSeat() const;

  // The camera.

  const SavedCamera& savedCamera() const { return savedCamera_; }
  /// The venue editor keeps its view here, so that the venue opens where the editor looked.
  SavedCamera& savedCamera() { return savedCamera_; }
  /// The saves come from a version that kept the camera in another scale.
  void fixContentScaling() { savedCamera_.fixContentScaling(); }

private:
  VenueModules game_;
  SavedCamera savedCamera_;
  VenueRecords records_;
  std::string sceneName_;
  FoundPeople found_;
  std::unique_ptr<Pemble> pemble_;  // Made with the first scene.
};

}  // namespace vantoro
