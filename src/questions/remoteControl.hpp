#pragma once

#include "platform/display/scope.hpp"

namespace vantoro {

class OpenQuestion;
class QuestionView;
struct QuestionModules;

/// Plays the open question with the centre key of a remote control, on whatever the cursor is on.
class RemoteControl {
public:
  RemoteControl(const QuestionModules& game, OpenQuestion& question, QuestionView& view);

  void tapCenterButton();

private:
  void focusNextButton() const;
  void followTextQuestion();
  void followPictureQuestion();

  const QuestionModules& game_;
  OpenQuestion& question_;
  QuestionView& view_;
  Scope scope_;
};

}  // namespace vantoro
