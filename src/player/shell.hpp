#pragma once

#include <functional>

#include "platform/display/ref.hpp"
#include "shared/kinds/adType.hpp"

namespace vantoro {

/// Something of the game's own that takes the player to another app for a moment, from which they
/// come back by themselves.
enum class BackgroundCause {
  socialShare,  ///< The share sheet or the social log-in (`backgroundedByFacebook`).
  gameNetwork,  ///< A game network's achievements (`wasBackgroundedViaGameNetwork`).
};

/// What the screens ask of the application around them. `app/` implements it.
class Shell {
public:
  virtual ~Shell() = default;

  // The splash. While it shows, progress is not saved.

  virtual bool isSplashShowing() const = 0;
  /// Advances the dots and shows the loading progress as a percentage.
  virtual void updateLoadingDots() = 0;
  /// Where loading has got to (`tracer`), from 0 to 39; the splash shows it from its next step.
  virtual void setTracer(int tracer) = 0;
  /// While set, a suspend covers the game with the splash.
  virtual void setShouldShowSplash(bool shouldShow) = 0;
  /// Keeps what has just been built behind the splash. Harmless without one.
  virtual void splashToFront() = 0;
  /// Also discards the bounce scene.
  virtual void removeSplashItems() = 0;

  // The venue's timetable after each of its entries.

  /// Pays the energy earned while away and counts a new day, which reloads the venue.
  virtual void onStartUp(bool isFirstEntry) = 0;
  /// Ends the hold on turning the screen. True when a turn was waiting, and has now been applied.
  virtual bool releaseOrientationChange() = 0;
  /// The first call of a run checks in and starts the outside services; a later one only runs the
  /// post-load callback.
  virtual void postLoadConnections() = 0;
  /// Fills the slot of what is to follow the first log-in attempt; nullptr empties it.
  virtual void setPostLoadCallback(std::function<void()> callback) = 0;
  /// Empties the slot and runs what it held, if anything.
  virtual void runPostLoadCallback() = 0;
  virtual void cancelPeriodicAuthentication() = 0;

  // The scene. Each change happens after the caller has returned.

  /// Enters the venue again, so that it shows the progress as it now stands.
  virtual void reloadScene() = 0;
  /// The same without celebrations, once no question, pop-up or gesture is in the way.
  virtual void reloadSceneWhenReady() = 0;
  /// Builds the venue and the blind from scratch, behind the splash.
  virtual void debugReloadGame() = 0;
  /// Wipes the player's progress and starts again with the tutorial.
  virtual void confirmedReset() = 0;
  /// Does what the back key does at this moment.
  virtual void backButtonMainFunctions() = 0;

  // Adverts.

  /// Asks for an advert of this kind, which stays asked for until it could not be shown.
  virtual void showAd(AdType kind) = 0;
  /// Of the kind asked for last.
  virtual void tryNextAdProvider() = 0;
  /// Tells the player that no advert could be shown.
  virtual void failedAdView() = 0;
  virtual void setIsShowingAd(bool isShowing) = 0;
  virtual void setIsShowingMediabrix(bool isShowing) = 0;

  // Going to the background.

  /// The game is about to go to the background for `cause`, so the return is not a new visit: a
  /// game network's return needs no new check-in, and a share's keeps a game network's late answer
  /// away for a second.
  virtual void expectBackground(BackgroundCause cause) = 0;
  /// Until the resume: at once for a game network, a second later for a share.
  virtual bool isBackgroundExpected(BackgroundCause cause) const = 0;

  // Game networks. Each opener signs in or, when the player is signed in, shows the achievements.

  /// Reports an achievement as complete, or queues it until a network can be reached.
  virtual void updateAchievements(int index, bool showBanner = true) = 0;
  virtual void openGC(bool isUserInitiated) = 0;
  virtual void openGPGS(bool isUserInitiated) = 0;
  virtual void openAmazonGameCircle() = 0;

  // The push service.

  /// There is one on this platform: not on Windows Phone, nor in the simulator.
  virtual bool canUseGameThrive() const = 0;

  // Developer aids.

  virtual void switchToEditMode() = 0;
  virtual void returnToGame() = 0;
  /// Stops the frame loop and deletes every save; from then on a suspend or an exit saves nothing
  /// (`shouldWipeSandbox`). The caller ends the program.
  virtual void removeData() = 0;
  /// The frame meter, hidden at first. Empty outside debug builds.
  virtual Ref<Group> performanceGroup() const = 0;
};

}  // namespace vantoro
