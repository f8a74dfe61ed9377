#pragma once

#include <memory>

#include "app/app.hpp"
#include "shared/state/context.hpp"
#include "shared/state/loginState.hpp"
#include "shared/state/tutorialState.hpp"
#include "support/ownedState.hpp"
#include "support/screenDriver.hpp"

namespace vantoro {

/// The real game on a test platform, started but with no frame run yet. TestPlatform has time,
/// restarts and the fakes; ScreenDriver has looking, touching and drawing. To begin in the venue
/// with some progress made, see savedGame.hpp.
///
///     GameDriver game({.device = "tv"});
///     ASSERT_TRUE(game.waitFor("A-1"));
///     game.press("center");
///     game.restart(6h);
class GameDriver : public ScreenDriver {
public:
  explicit GameDriver(TestOptions testOptions = {});
  ~GameDriver() override;

  /// Another one after each restart.
  App& app() const { return *app_; }
  Modules& modules() const { return app_->modules(); }
  Context& context() const { return modules().context; }
  /// Who the player is, for a test to set up as a saved profile or the server would. The game
  /// itself changes it only through the server's LoginOwner.
  LoginState& login() const { return const_cast<LoginState&>(context().login); }
  Player& player() const { return modules().player; }
  /// The player's progress, for a test to set up; see progressOf().
  Progress& progress() const { return progressOf(player()); }
  /// Whether the first-start tutorial runs, for a test to set up; the game changes it through
  /// Player.
  TutorialState& tutorial() const { return const_cast<TutorialState&>(context().tutorial); }
  /// The edition, for a test to make it another before it looks; the game never changes it.
  Edition& edition() const { return const_cast<Edition&>(context().unique); }
  /// The developer's switches, which the game changes only through the shell.
  DebugSwitches& debug() const { return const_cast<DebugSwitches&>(context().debug); }

private:
  void onStart() override;
  void onStop() override;

  std::unique_ptr<App> app_;
};

}  // namespace vantoro
