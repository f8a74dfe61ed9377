#pragma once

#include <memory>

#include "app/modules/modules.hpp"
#include "platform/display/scope.hpp"
#include "shared/state/context.hpp"

namespace vantoro {

struct VenueState;

/// Owns one folder's modules and joins them to the rest: it implements the interfaces that the
/// folder declares, and passes it the events of the shell and of the folders below.
///
/// A wiring builds its folder's owner in its constructor and enters it in `Modules`; only the lower
/// folders exist then, and nothing saved has been read yet. Wirings end in the reverse order.
class Wiring {
public:
  explicit Wiring(Modules& allModules) : game(allModules), scope(game.context.scheduler) {}
  virtual ~Wiring() = default;

  /// Called once every folder exists.
  virtual void connect() = 0;
  /// Called on all wirings before the first of them is destroyed.
  void disconnect() { scope.clear(); }

protected:
  Modules& game;
  Scope scope;
};

std::unique_ptr<Wiring> wireServices(Modules& modules);
std::unique_ptr<Wiring> wireOverlay(Modules& modules);
std::unique_ptr<Wiring> wireProgression(Modules& modules);
std::unique_ptr<Wiring> wireScreens(Modules& modules);
std::unique_ptr<Wiring> wireQuestions(Modules& modules);
/// The venue alone writes `state`.
std::unique_ptr<Wiring> wireVenue(Modules& modules, VenueState& state);

}  // namespace vantoro
