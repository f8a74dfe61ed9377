#pragma once

#include "overlay/cursor/buttonFocus.hpp"
#include "overlay/cursor/cursorMode.hpp"
#include "overlay/cursor/tabNavigator.hpp"

namespace vantoro {

struct CursorModules;

/// Takes the cursor from mode to mode, with the blind up or down to suit, and steers it in those
/// other than the game's.
class CursorModes {
public:
  explicit CursorModes(const CursorModules& game);

  CursorMode mode() const { return mode_; }
  std::optional<TabKind> pageName() const { return tabs_.pageName(); }
  /// A mode has just been entered, and the venue must not scroll yet.
  bool isSettling() const { return settling_.isActive(); }

  /// Passes over a mode that has nothing to point at.
  void enter(CursorMode mode);
  void enterScores();
  /// Out of the page or else to the game. False in the game.
  bool goBack();

  void step(RemoteKeys& keys, Milliseconds dt, bool isCursorShown);
  void press(bool isCursorShown);
  /// Nothing in the game's mode.
  std::optional<Vec2> point() const;

private:
  void followBlind(Milliseconds dt);
  void stepOnBubbles(RemoteKeys& keys);
  void stepOnStrip(RemoteKeys& keys);

  const CursorModules& game_;
  CursorMode mode_ = CursorMode::game;
  ButtonFocus bubble_;
  ButtonFocus stripButton_;
  TabNavigator tabs_;
  Milliseconds timeAtOddsWithBlind_{};
  Task settling_;
  Scope scope_;
};

}  // namespace vantoro
