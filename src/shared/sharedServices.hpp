#pragma once

#include <memory>

#include "shared/state/context.hpp"

namespace vantoro {

/// Builds and owns all that a Context refers to: it measures the screen, loads the edition, the
/// catalogue, the sounds and the theme, and chooses the language. It needs only a platform.
class SharedServices {
public:
  explicit SharedServices(Platform& platform);
  ~SharedServices();

  Context& context();

  // For App, which hands each record to its one owner; the Context holds const views of them.

  DebugSwitches& debugSwitches();
  /// For the shell alone, which applies turns and refits.
  VisibleArea& visibleArea();
  LoginState& loginState();
  PlayerSettings& playerSettings();
  VenueState& venueState();
  TutorialState& tutorialState();
  /// Points `context().question` at the question flow, or at no question with nullptr. Attach
  /// nullptr before the flow is destroyed.
  void followQuestions(const QuestionState* flow);

private:
  struct Members;
  std::unique_ptr<Members> members_;
};

}  // namespace vantoro
