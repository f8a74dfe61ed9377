#pragma once

#include <vector>

#include "platform/core/geometry.hpp"
#include "platform/core/numbered.hpp"
#include "platform/core/signal.hpp"
#include "platform/core/time.hpp"
#include "platform/display/ref.hpp"
#include "questions/modules/questionCursor.hpp"
#include "questions/view/shareFrame.hpp"

namespace vantoro {

class Popup;
enum class ButtonKind;
struct FriendTimeRow;

/// The pictures of one open question, from its entrance to the end of its slide-out. A view draws
/// what its OpenQuestion says and passes touches on to it; it decides nothing.
class QuestionView {
public:
  static constexpr Milliseconds slideOutTime = 500ms;

  virtual ~QuestionView() = default;

  /// Fits the screen as it is now, in the state that the question is in.
  virtual void layOut() = 0;
  virtual void slideOut() = 0;
  virtual void updateHintBadges() = 0;
  /// Replaces the friends' markers on the timer bar.
  virtual void drawFriendMarkers(const std::vector<FriendTimeRow>& rows) = 0;
  /// Where the hint buttons rest once they have come up.
  virtual Numbered<Bounds> getHintRects() const = 0;
  /// For the cursor. They hold until the next layOut().
  virtual QuestionTargets targets() const = 0;

  /// What it lies on: the shell that blocks the screen, dims it, slides and takes the back key.
  virtual Popup& popup() = 0;

  // For the shared picture.
  virtual Group& group() const = 0;
  virtual ShareFrameLayout shareFrameLayout() const = 0;
  virtual void showHintButtons(bool areShown) = 0;

  // Only a picture question has an intro, and buttons after the question.
  virtual bool isIntroRunning() const { return false; }
  virtual void showPostQuestionButtons() {}
  /// `place` counts from 1 along their row.
  virtual void pressPostQuestionButton(int /*place*/) {}
  virtual void setHintIcon(ButtonKind /*name*/, const std::string& /*file*/, Vec2 /*size*/) {}
  virtual void refreshImage() {}

  /// The player has seen enough.
  Signal<> dismissed;
  Signal<> shareWanted;
  Signal<> postQuestionRowArrived;
};

}  // namespace vantoro
