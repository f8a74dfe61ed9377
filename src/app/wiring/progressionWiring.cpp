/*
 * Builds progression on top of the overlay and publishes it in `game.progression`, which the
 * question wiring needs in its constructor. `connect` lets shell events pay rewards, close popups
 * and change the button strip, while the host functions pass progression's own requests to the
 * venue. The venue is looked up only when such a request comes.
 */
#include "ads/ads.hpp"
#include "app/modules/shellEvents.hpp"
#include "app/wiring/wiring.hpp"
#include "progression/base/progressionHost.hpp"
#include "progression/progression.hpp"
#include "venue/venue.hpp"

namespace vantoro {
namespace {

class ProgressionWiring final : public Wiring, private ProgressionHost {
public:
  explicit ProgressionWiring(Modules& modules)
      : Wiring(modules),
        progression_(game.context, game.player, game.server, game.ads, game.shell, *game.overlay,
                     *this) {
    game.progression = &progression_;
  }

  void connect() override {
    ShellEvents& events = game.events;
    scope.listen(events.rewardDue, [this](int credits) { progression_.bonusItem.pay(credits); });
    scope.listen(events.isPopupShowing,
                 [this] { return progression_.unlockBlockPopUp.getIsShowing(); });
    // The overlay wiring removes the blind on this same event, so neither listener should count on
    // the other having run.
    scope.listen(events.blindClosing, [this] {
      progression_.dismissPopups();
      progression_.strip.removeAllButtons();
    });
    scope.listen(events.progressReset, [this] {
      progression_.bonusItem.discardAll();
      progression_.challenges.resetNumChallenges();
    });
    connectStrip();
  }

private:
  void connectStrip() {
    ShellEvents& events = game.events;
    ButtonStrip& strip = progression_.strip;
    scope.listen(events.checkInStarted, [&strip] {
      strip.showReconnect();
      strip.setReconnectBadge("");
      strip.spinReconnect(/*dim=*/true);
    });
    // The spin that `checkInStarted` began ends in either case; the flag only decides whether the
    // button is shown.
    scope.listen(events.checkInGivenUp, [&strip](bool offersReconnect) {
      strip.stopSpinReconnect();
      if (offersReconnect) strip.showReconnect();
    });
    // Signing in does not add a button: a strip without the game network button is left as it is.
    scope.listen(events.signedInToGoogle, [&strip] {
      if (strip.getButton(StripButtonType::gameNetwork)) strip.changeGPlus();
    });
    scope.listen(game.ads.supportDesk->unreadCount,
                 [&strip](int count) { strip.setHelpshiftBadge(count); });
  }

  void callInfoPopUp(InfoPopupKind kind) override { game.venue->callInfoPopUp(kind); }
  void fadeOutSpotlight() override { game.venue->fadeOutSpotlight(); }
  void replayStoredUnlock() override { game.venue->replayStoredUnlock(); }

  // Its constructor is given this wiring as host, and the strip's listeners keep references into
  // it, so it has to stay in place.
  Progression progression_;
};

}  // namespace

std::unique_ptr<Wiring> wireProgression(Modules& modules) {
  return std::make_unique<ProgressionWiring>(modules);
}

}  // namespace vantoro
