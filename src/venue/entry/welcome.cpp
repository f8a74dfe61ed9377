/*
 * Leads the first start-up from a view of the whole venue down to the first block.
 * setLevelPosition() sets the opening view, begin() greets the player or starts the flight at
 * once, and arrive() shows the seats and gives the second greeting. zoomingIn_ keeps a later entry
 * from resetting the view or starting a second flight.
 */
#include "venue/entry/welcome.hpp"

#include "player/player.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/tutorialState.hpp"
#include "shared/widgets/view.hpp"
#include "venue/host/hostPopups.hpp"
#include "venue/play/venueRemote.hpp"
#include "venue/theatre/theatre.hpp"

namespace vantoro {

Welcome::Welcome(const VenueModules& game, Theatre& theatre, HostPopups& hostPopups,
                 VenueRemote& remote)
    : game_(game),
      theatre_(theatre),
      hostPopups_(hostPopups),
      remote_(remote),
      scope_(game.context.scheduler) {}

void Welcome::setLevelPosition() {
  if (!game_.context.tutorial.isFirstStartup || zoomingIn_) return;
  theatre_.camera.model().fitWholeVenue(true);
  theatre_.showOpeningView();
}

void Welcome::begin() {
  if (!game_.context.tutorial.isFirstStartup || zoomingIn_) return;

  if (!game_.context.settings.isUsingTutorials || game_.player.progress().scores.seatsFilled > 0) {
    startTransition();
  } else if (!std::exchange(hasGreeted_, true)) {
    sayWhenFree(InfoPopupKind::welcome1);
  }
}

void Welcome::startTransition() {
  if (!game_.context.tutorial.isFirstStartup || std::exchange(zoomingIn_, true)) return;

  // A first greeting still waiting for a free screen would otherwise come up during the flight.
  waiting_.cancel();
  game_.context.sound.play(Sfx::zoom);
  const Camera& camera = theatre_.camera.model();
  theatre_.camera.flyTo(camera.blockOneFraming(),
                        game_.context.config.isVideoBuild ? 1800ms : 2500ms, easing::outQuad,
                        [this] { arrive(); });
}

void Welcome::arrive() {
  const GameConfig& config = game_.context.config;
  const Camera& camera = theatre_.camera.model();
  theatre_.camera.jumpTo(camera.blockOneFraming());  // After any turn.
  theatre_.showLabelsForZoom();
  theatre_.seats.fadeByUnlockState();

  if (game_.context.settings.isUsingTutorials && game_.player.progress().scores.seatsFilled == 0 &&
      !config.isVideoBuild) {
    // With this greeting the first start-up goes on after the landing; a right answer can end it
    // through EntryRules::skipIntroduction().
    sayWhenFree(InfoPopupKind::welcome2);
  } else {
    if (config.isVideoBuild) game_.player.setSetting(Setting::isUsingTutorials, false);
    game_.player.endFirstStartup();
  }
  remote_.pointAtFirstSeat();
  game_.player.saveGameData();
}

// A greeting is never queued, and the first start-up cannot end without it.
void Welcome::sayWhenFree(InfoPopupKind kind) {
  if (hostPopups_.isScreenFree(kind)) {
    hostPopups_.callInfoPopUp(kind);
  } else {
    // Asks again through the scheduler for as long as the screen is taken. Keeping the task in
    // waiting_ lets startTransition() stop it.
    waiting_ = scope_.after(0ms, [this, kind] { sayWhenFree(kind); });
  }
}

}  // namespace vantoro
