#pragma once

#include <functional>
#include <optional>

#include "platform/display/touch.hpp"
#include "questions/play/questionRules.hpp"

namespace vantoro {

class DisplayObject;
class OpenQuestion;
struct QuestionModules;

/// Plays the open question by touch. Nothing counts while a host pop-up is up or has only just
/// gone.
class TouchControl {
public:
  TouchControl(const QuestionModules& game, OpenQuestion& question)
      : game_(game), question_(question) {}

  /// An answer is chosen by a finger that comes down on its face and is lifted within `bounds`.
  void touchAnswer(int answer, DisplayObject& face, const Bounds& bounds, const TouchEvent& event);
  void tapHint(Hint hint);
  /// After an instant win the answers take no hold. A finger lifted once an answer has been held
  /// in this question is told to `onLift`, with whether it lies within `lastHeld`, that answer.
  void touchAfterInstantWin(const std::optional<Bounds>& lastHeld, const TouchEvent& event,
                            const std::function<void(bool isOnLastHeld)>& onLift);

private:
  bool isHostQuiet() const;

  const QuestionModules& game_;
  OpenQuestion& question_;
};

}  // namespace vantoro
