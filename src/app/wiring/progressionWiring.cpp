#include "app/shellEvents.hpp"
#include "app/wiring/wiring.hpp"

namespace vantoro {
namespace {

class ProgressionWiring final : public Wiring {
public:
  // PENDING(progression): hold Progression as a member, build it from `game` and set
  // `game.progression` to it.
  explicit ProgressionWiring(Modules& modules) : Wiring(modules) {}

  void connect() override {
    // PENDING(progression): events.isPopupShowing: getIsShowing of unlockBlockPopUp
    // PENDING(progression): events.blindClosing: removeAllButtons of challenges
    // PENDING(progression): events.checkInStarted: showReconnect, setReconnectBadge(""),
    // spinReconnect(true) PENDING(progression): events.checkInGivenUp: stopSpinReconnect, then
    // showReconnect when true PENDING(progression): server.events.checkInFailed: showReconnect
    // PENDING(progression): events.signedInToGoogle: changeTheButton, when the strip has that
    // button PENDING(progression): events.rewardDue: cans of bonusItem at the middle of the screen
    // PENDING(progression): player.askFriendConsumed: checkHintUsage of achievements
  }
};

}  // namespace

std::unique_ptr<Wiring> wireProgression(Modules& modules) {
  return std::make_unique<ProgressionWiring>(modules);
}

}  // namespace vantoro
