#pragma once

namespace vantoro {

/// Whether the first-start tutorial is running: from a new player's first start until the host's
/// second greeting closes, or the welcome is skipped. Player keeps it in the profile and alone
/// changes it: a reset of progress starts the tutorial again, and the tutorial ends it through
/// Player::endFirstStartup(). The rest of the game reads it through the Context.
struct TutorialState {
  bool isFirstStartup = true;
};

}  // namespace vantoro
