#pragma once

#include <functional>
#include <string>

#include "platform/display/group.hpp"
#include "platform/display/scope.hpp"
#include "shared/widgets/popup.hpp"

namespace vantoro {

struct Context;

/// The pictures of the prize wheel and of its result. While it exists the venue is hidden, a still
/// of the screen stands in for it, and the wheel holds its cover of the showing gate.
class WheelView {
public:
  /// Slides in.
  WheelView(const Context& context, double scale);
  ~WheelView();

  /// What is touched to turn the wheel.
  DisplayObject& dragCircle() const { return *dragCircle_; }
  Vec2 fromCentre(Vec2 screenPoint) const { return wheel_->contentToLocal(screenPoint); }

  void turnTo(double rotation) const;
  /// Fades out the words that say how to turn the wheel.
  void hideSpinHint();
  /// As a pop-up, which a press anywhere, the back key or the remote's press on its close button
  /// closes. `onClosing` hears that it has begun to slide out, and `onGone` that it has gone with
  /// the wheel.
  void showResult(std::string message, std::function<void()> onClosing,
                  std::function<void()> onGone);
  /// The wheel and its result, which ends as the result's slide does.
  void slideOut();

private:
  void addWheel(Group& content, double scale);
  void takeStill();
  void hideVenue(bool isHidden);
  void refit();
  Vec2 restingPlace() const;
  void addSpinHint(Group& content);
  void placeSpinHint() const;
  /// Of a box of that size, for the result or the hint before it.
  Vec2 resultCentre(Vec2 size) const;
  void layOutResult(Group& content);

  const Context& context_;
  double scale_;
  double diameter_;
  bool isLeaving_ = false;
  std::string message_;
  Ref<Group> venue_;
  Owned<Group> root_;
  Owned<Image> still_;
  /// The wheel, which blocks the screen and slides over the still.
  Popup panel_;
  Ref<Group> wheel_;
  Ref<Group> disc_;
  Ref<Group> hub_;
  Ref<DisplayObject> dragCircle_;
  Ref<Group> spinHint_;
  Popup result_;
  Task refitting_;
  Task showing_;  ///< Of the wheel in the venue's place, a frame after its still.
  Scope scope_;
};

}  // namespace vantoro
