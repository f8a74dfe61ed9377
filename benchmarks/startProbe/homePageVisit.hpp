#pragma once

#include <chrono>
#include <string>

#include "platform/display/scope.hpp"

namespace vantoro {

class App;
class Platform;

/// What the probe does with --home-page PERSON once the venue stands, against the stand-in servers
/// that its settings name: puts the host's welcome away, logs in as that person of the social
/// network (the strip's log-in, then the code that the game shows entered on the network's page),
/// waits for the check-in and the friends that it brings, lowers the blind onto the home page and,
/// once the page has drawn and had a few seconds to settle, prints the proportional set size of
/// the game and of the web engine's processes.
class HomePageVisit {
public:
  HomePageVisit(App& app, Platform& platform, std::string person);

  /// Called each frame; true once it has printed its figures, or given up after a minute.
  bool step();

private:
  enum class Stage { welcome, loggingIn, checkingIn, lowering, settling };

  void enterCode(const std::string& code);
  void print(bool isShown) const;

  App& app_;
  Platform& platform_;
  std::string person_;
  Stage stage_ = Stage::welcome;
  bool hasPressedLogIn_ = false;
  std::string enteredCode_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point stageStart_ = start_;
  Scope scope_;
};

}  // namespace vantoro
