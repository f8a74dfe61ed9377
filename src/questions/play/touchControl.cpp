/*
 * Turns fingers on the open question into holds, choices and hints. An answer takes two steps, a
 * press that holds it and a lift that chooses it, and the phase and the host's pop-up are checked
 * at both, since either may change in between.
 */
#include "questions/play/touchControl.hpp"

#include "overlay/overlay.hpp"
#include "questions/modules/questionHost.hpp"
#include "questions/modules/questionModules.hpp"
#include "questions/play/openQuestion.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {

bool TouchControl::isHostQuiet() const {
  return game_.overlay.infoPopUp.canCreateNew();
}

void TouchControl::touchAnswer(int answer, DisplayObject& face, const Bounds& bounds,
                               const TouchEvent& event) {
  // Moves are ignored, so a finger may slide off the answer and back before it lifts.
  if (question_.phase() != QuestionPhase::running || event.phase == TouchPhase::moved) return;
  game_.host.removeTutorialPointer();
  if (event.phase == TouchPhase::began) {
    if (isHostQuiet() && question_.hold(answer)) game_.context.stage.setFocus(face, event.id);
    return;
  }
  if (event.phase == TouchPhase::ended && isHostQuiet()) {
    buttonPress(game_.context);
    if (question_.heldAnswer() == answer && bounds.contains(event.position)) {
      question_.choose(answer, QuestionControl::touch);
    }
  }
  // Also reached when the lift misses or the host is speaking, so no hold is left behind.
  question_.letGo();
}

void TouchControl::touchAfterInstantWin(const std::optional<Bounds>& lastHeld,
                                        const TouchEvent& event,
                                        const std::function<void(bool isOnLastHeld)>& onLift) {
  game_.host.removeTutorialPointer();
  if (event.phase != TouchPhase::ended || !isHostQuiet()) return;
  buttonPress(game_.context);
  // Without an earlier hold there is nothing to compare the lift with.
  if (!lastHeld) return;
  game_.context.stage.releaseFocus(event.id);
  onLift(lastHeld->contains(event.position));
}

void TouchControl::tapHint(Hint hint) {
  if (question_.phase() != QuestionPhase::running) return;
  buttonPress(game_.context);
  if (isHostQuiet() && !game_.context.showing.isLookingAtShare()) {
    question_.useHint(hint, QuestionControl::touch);
  }
}

}  // namespace vantoro
