#pragma once

#include <functional>
#include <optional>

#include "app/startup/languageFlags.hpp"
#include "app/startup/loadingScreens.hpp"

namespace vantoro {

class Splash;
struct Modules;

/// What may come before loading: the notice that saves from a very old version have been reset, the
/// language flags, or the edition's loading pictures.
class StartScreens {
public:
  StartScreens(Modules& game, Splash& splash);

  /// Calls `startApp` once: at once, or when the one of the three that is due is over.
  void decide(std::function<void()> startApp);

  /// Fits them, and the splash, to a screen that has been turned or resized.
  void layOut();

private:
  void migrate();
  void showLanguageFlags();
  void withdrawFlags();
  void choose(Language language);
  void showLoadingScreens();

  Modules& game_;
  Splash& splash_;
  std::function<void()> startApp_;
  std::optional<LanguageFlags> flags_;
  Task flagsShown_;
  std::optional<LoadingScreens> loadingScreens_;
  Scope scope_;
};

}  // namespace vantoro
