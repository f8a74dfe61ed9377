#pragma once

#include "platform/display/scope.hpp"

namespace vantoro {

struct KeyEvent;
struct Modules;

/// The back key and the menu keys, which act when they are released. On a television it is the
/// cursor that passes the back key on.
class KeyRouter {
public:
  explicit KeyRouter(Modules& game);

  /// Until a second after this, keys are left to the platform.
  void enableSoon();

  /// An open pop-up or page comes first, then the venue, and last the question whether to leave.
  void backButtonMainFunctions();

private:
  bool onKeyEvent(const KeyEvent& event);
  void askWhetherToLeave();

  Modules& game_;
  bool keysEnabled_ = false;
  Scope scope_;
};

}  // namespace vantoro
