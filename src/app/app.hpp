#pragma once

#include <memory>

#include "app/modules/modules.hpp"

namespace vantoro {

class GameShell;
class Platform;

/// The game: it owns and wires every module. Building it starts the game, and destroying it leaves
/// nothing behind on the platform, which must outlive it.
class App {
public:
  explicit App(Platform& platform);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  Modules& modules();
  /// The application around the screens, for tests.
  GameShell& shell();

private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace vantoro
