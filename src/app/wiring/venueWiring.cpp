#include "app/sceneNames.hpp"
#include "app/shellEvents.hpp"
#include "app/wiring/wiring.hpp"
#include "platform/platform.hpp"
#include "platform/scenes/scenes.hpp"
#include "player/player.hpp"
#include "player/shell.hpp"
#include "shared/globals.hpp"
#include "shared/widgets/spinner.hpp"

namespace vantoro {
namespace {

// PENDING(venue): delete this empty scene, which only keeps the venue's timetable.
class StandInScene final : public Scene {
public:
  explicit StandInScene(Modules& game) : game_(game), scope_(game.context.scheduler) {}

  void enterScene(const SceneParams&) override {
    Globals& globals = game_.context.globals;
    globals.hasLoadedGame = true;
    globals.newDayStarted = false;
    globals.seatsFilled = countRightAnswers(game_.player.prevA);
    game_.shell.setPostLoadCallback([&spinner = game_.context.spinner] { spinner.hide(); });
    scope_.after(500ms, [this, &globals] {
      if (!globals.gameFullyLoaded) game_.shell.onStartUp(true);
      globals.gameFullyLoaded = true;
      game_.shell.removeSplashItems();
      game_.shell.releaseOrientationChange();
      game_.player.saveGameData();
    });
    scope_.after(700ms, [this] { game_.player.energy.activateZBBar(); });
    scope_.after(1s, [this] { game_.shell.postLoadConnections(); });
    scope_.after(2s, [this] { game_.shell.runPostLoadCallback(); });
  }

private:
  Modules& game_;
  Scope scope_;
};

class VenueWiring final : public Wiring {
public:
  // PENDING(venue): hold Venue as a member, build it from `game` and set `game.venue` to it.
  explicit VenueWiring(Modules& modules) : Wiring(modules) {}

  void connect() override {
    game.context.platform.scenes.add(venueSceneName,
                                     [this] { return std::make_unique<StandInScene>(game); });
    // PENDING(venue): events.resumed: refresh the spotlight, reset the debug panel's clock counter,
    // PENDING(venue):   forceRemoveTouch
    // PENDING(venue): events.screenResized: new bubbles and blind; rebuild the strip's buttons in
    // it PENDING(venue): events.backKeyInVenue: on a television, zoomed in with 10 seats filled,
    // PENDING(venue):   tapPlayButton at the cursor with isBackButton, and answer true
    // PENDING(venue): events.blindClosing: stop the frame listener; removeAll of bubbleHead
    // PENDING(venue): events.progressReset: resetAllFound of people
  }
};

}  // namespace

std::unique_ptr<Wiring> wireVenue(Modules& modules) {
  return std::make_unique<VenueWiring>(modules);
}

}  // namespace vantoro
