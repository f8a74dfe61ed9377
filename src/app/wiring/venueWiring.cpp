/*
 * Builds the venue around the state it is given, enters it in `game`, and steers it by events. The
 * shell's events and those of the host pop-up drive the venue, while the venue's own events, sent
 * through `events_`, lead out to the screens.
 */
#include "app/modules/sceneNames.hpp"
#include "app/modules/shellEvents.hpp"
#include "app/wiring/wiring.hpp"
#include "overlay/overlay.hpp"
#include "screens/screens.hpp"
#include "venue/venue.hpp"

namespace vantoro {
namespace {

class VenueWiring final : public Wiring {
public:
  VenueWiring(Modules& modules, VenueState& state)
      : Wiring(modules),
        venue_({game.context, game.player, game.server, game.ads, game.shell, *game.overlay,
                *game.progression, *game.questions, events_},
               state, venueSceneName) {
    game.venue = &venue_;
  }

  void connect() override {
    ShellEvents& shell = game.events;
    scope.listen(shell.contentScalingFixDue, [this] { venue_.fixContentScaling(); });
    scope.listen(shell.resumed, [this] { venue_.resume(); });
    scope.listen(shell.screenResized, [this] { venue_.rebuildOverlay(); });
    // This handler and the one for `hasJustTappedSeat` return the venue's answer to whoever emits
    // the event, so the `return` must stay.
    scope.listen(shell.backKeyInVenue, [this] { return venue_.pressBack(); });
    scope.listen(shell.blindClosing, [this] { venue_.stop(); });
    scope.listen(shell.progressReset, [this] { venue_.resetAllFound(); });
    scope.listen(shell.venueRemoved, [this] { venue_.sceneRemoved(); });
    scope.listen(shell.serverSceneReload, [this] { venue_.reloadForServer(); });
    scope.listen(shell.hasJustTappedSeat, [this] { return venue_.hasJustTappedSeat(); });

    InfoPopUp& host = game.overlay->infoPopUp;
    // The confetti ends as the win pop-up starts to close, whereas the transition after `welcome1`
    // waits for `closed`.
    scope.listen(host.closing, [this](InfoPopupKind kind) {
      venue_.stopPemble();
      if (kind == InfoPopupKind::gameWin) venue_.endWinConfetti();
    });
    scope.listen(host.closed, [this](InfoPopupKind kind) {
      if (kind == InfoPopupKind::welcome1) venue_.startTransition();
    });

    scope.listen(events_.screenShotWanted, [this](const Ref<Group>& controls) {
      game.screens->screenShot.save({.controls = controls});
    });
    scope.listen(events_.questionAbandoned, [this] { game.screens->sharePopup.close(); });
  }

private:
  // Must stay declared above `venue_`: members are built in this order and the venue's constructor
  // is given the events. It also outlives the venue on destruction.
  VenueEvents events_;
  Venue venue_;
};

}  // namespace

std::unique_ptr<Wiring> wireVenue(Modules& modules, VenueState& state) {
  return std::make_unique<VenueWiring>(modules, state);
}

}  // namespace vantoro
