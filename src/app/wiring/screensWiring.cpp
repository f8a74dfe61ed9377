#include "app/shellEvents.hpp"
#include "app/wiring/wiring.hpp"

namespace vantoro {
namespace {

class ScreensWiring final : public Wiring {
public:
  // PENDING(screens): hold Screens as a member, build it from `game` and set `game.screens` to it.
  explicit ScreensWiring(Modules& modules) : Wiring(modules) {}

  void connect() override {
    // PENDING(screens): player.historyEventAdded: add the event to the timeline while it is open
  }
};

}  // namespace

std::unique_ptr<Wiring> wireScreens(Modules& modules) {
  return std::make_unique<ScreensWiring>(modules);
}

}  // namespace vantoro
