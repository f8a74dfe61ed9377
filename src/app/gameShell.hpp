#pragma once

#include "app/developer/frameMeter.hpp"
#include "app/modules/modules.hpp"
#include "app/modules/shellEvents.hpp"
#include "app/running/frameLoop.hpp"
#include "app/running/keyRouter.hpp"
#include "app/running/orientationHandler.hpp"
#include "app/running/sceneTrips.hpp"
#include "app/running/systemEvents.hpp"
#include "app/services/adDispatch.hpp"
#include "app/services/checkIn.hpp"
#include "app/services/gameNetworks.hpp"
#include "app/services/noticeHandler.hpp"
#include "app/splash/splash.hpp"
#include "app/startup/startScreens.hpp"
#include "player/shell.hpp"
#include "shared/state/backKey.hpp"

namespace vantoro {

struct DebugSwitches;

/// The application around the screens. It starts the game, and passes each of their requests to the
/// collaborator whose work it is.
class GameShell final : public Shell {
public:
  /// `screen` is the one changeable view of the visible area, for the turns, and `debug` that of
  /// the developer's switches.
  GameShell(Context& context, VisibleArea& screen, DebugSwitches& debug, Player& player,
            Server& server, Ads& ads);

  Modules& modules() { return game_; }

  /// Shows the splash and starts loading, once whatever must come before that is over.
  void startUp();

  bool isSplashShowing() const override { return splash_.isShowing(); }
  void updateLoadingDots() override { splash_.updateLoadingDots(); }
  void setTracer(int tracer) override { splash_.setTracer(tracer); }
  void setShouldShowSplash(bool shouldShow) override { splash_.setShouldShowSplash(shouldShow); }
  const Splash& splash() const { return splash_; }
  void splashToFront() override { splash_.toFront(); }
  void removeSplashItems() override { trips_.removeSplashItems(); }

  void onStartUp(bool isFirstEntry) override { systemEvents_.onStartUp(isFirstEntry); }
  bool releaseOrientationChange() override { return orientation_.release(); }
  void postLoadConnections() override { checkIn_.postLoadConnections(); }
  void setPostLoadCallback(std::function<void()> callback) override;
  void runPostLoadCallback() override;
  void cancelPeriodicAuthentication() override { checkIn_.cancelPeriodicAuthentication(); }

  void reloadScene() override { trips_.reloadScene(); }
  void reloadSceneWhenReady() override { trips_.reloadSceneWhenReady(); }
  void debugReloadGame() override { trips_.debugReloadGame(); }
  void confirmedReset() override;
  void backButtonMainFunctions() override { keys_.backButtonMainFunctions(); }

  void showAd(AdType kind) override { adDispatch_.showAd(kind); }
  void tryNextAdProvider() override { adDispatch_.tryNextAdProvider(); }
  void failedAdView() override { adDispatch_.failedAdView(); }
  void setIsShowingAd(bool isShowing) override { systemEvents_.setIsShowingAd(isShowing); }
  void setIsShowingMediabrix(bool isShowing) override {
    systemEvents_.setIsShowingMediabrix(isShowing);
  }

  void expectBackground(BackgroundCause cause) override { systemEvents_.expectBackground(cause); }
  bool isBackgroundExpected(BackgroundCause cause) const override {
    return systemEvents_.isBackgroundExpected(cause);
  }

  void updateAchievements(int index, bool showBanner) override {
    networks_.updateAchievements(index, showBanner);
  }
  void openGC(bool isUserInitiated) override { networks_.openGC(isUserInitiated); }
  void openGPGS(bool isUserInitiated) override { networks_.openGPGS(isUserInitiated); }
  void openAmazonGameCircle() override { networks_.openAmazonGameCircle(); }

  bool canUseGameThrive() const override { return notices_.canUseGameThrive(); }
  const NoticeHandler& notices() const { return notices_; }
  /// The push service's part of the profile, for the player to read and write.
  ProfileSection& pushProfile() { return notices_.profile(); }
  /// Whether the install has been reported, for the player to read and write with the profile.
  ProfileSection& installReport() { return checkIn_; }

  void switchToEditMode() override { trips_.switchToEditMode(); }
  void returnToGame() override { trips_.returnToGame(); }
  void removeData() override;
  Ref<Group> performanceGroup() const override { return meter_.group(); }

private:
  void startApp();

  ShellEvents events_;
  Modules game_;
  DebugSwitches& debug_;
  HandlerSlot postLoadCallback_;

  Splash splash_{game_};
  StartScreens startScreens_{game_, splash_};
  OrientationHandler orientation_;
  SceneTrips trips_{game_, debug_, splash_, orientation_};
  FrameMeter meter_{game_.context};
  FrameLoop frameLoop_{game_, meter_};
  KeyRouter keys_{game_};
  NoticeHandler notices_{game_};
  AdDispatch adDispatch_{game_};
  GameNetworks networks_{game_};
  CheckIn checkIn_{game_, networks_, postLoadCallback_};
  SystemEvents systemEvents_{game_, splash_, frameLoop_, notices_, checkIn_};
};

}  // namespace vantoro
