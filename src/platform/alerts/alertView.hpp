#pragma once

#include <functional>

#include "platform/core/numbered.hpp"
#include "platform/display/scope.hpp"
#include "platform/display/touch.hpp"

namespace vantoro {

class Stage;
struct Alert;

/// The picture of one alert: a card over a dimmed screen, with one of its buttons picked out.
class AlertView {
public:
  /// `onPress` may destroy the view.
  AlertView(Stage& stage, Scheduler& scheduler, const Alert& alert,
            std::function<void(int button)> onPress);
  ~AlertView();

  /// Centres the card on the screen as it now is.
  void layOut();

  int focusedButton() const { return focused_; }
  /// A number beyond either end picks the button at that end.
  void focus(int button);

private:
  struct Button {
    Ref<Rect> plate;
    Ref<Text> label;
  };

  double addTexts(const Alert& alert);
  double addButtons(const Alert& alert, double top);
  void addButton(const std::string& label, const Bounds& box);
  bool touchButton(int number, const TouchEvent& event);

  Stage& stage_;
  std::function<void(int)> onPress_;
  Owned<Group> root_;
  Ref<Rect> dimmer_;
  Ref<Group> frame_;
  Ref<Group> card_;
  double height_ = 0;
  Numbered<Button> buttons_;
  int focused_ = 1;
  int held_ = 0;
  /// Until the card has come in, a press was meant for what lay beneath.
  bool hasEntered_ = false;
  Scope scope_;
};

}  // namespace vantoro
