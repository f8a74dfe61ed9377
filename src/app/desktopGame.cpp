/*
 * Describes the game to the desktop platform, with a start function that builds a new App on the
 * platform given.
 */
#include "app/desktopGame.hpp"

#include <memory>

#include "app/app.hpp"
#include "shared/state/gameConfig.hpp"

namespace vantoro {

GameDescription desktopGame() {
  return {.title = "Vantoro: Ondrela",
          .version = GameConfig().versionNumber,
          .folderName = "vantoro/ondrela",
          .start = [](Platform& platform) { return std::make_shared<App>(platform); }};
}

}  // namespace vantoro
