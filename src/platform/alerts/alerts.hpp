#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/scope.hpp"

namespace vantoro {

class AlertView;
class Input;
class Screen;
class Stage;
struct KeyEvent;

struct Alert {
  /// The answer when the back key closed an alert that has several buttons.
  static constexpr int cancelled = 0;

  std::string title;
  std::string message;
  std::vector<std::string> buttons{"OK"};
  /// Given the button's number, from 1, or `cancelled`. The back key presses a lone button.
  std::function<void(int button)> onAnswer;
};

/// The system's dialogs, drawn over the game, which runs on beneath but hears no touch or key. They
/// show one at a time, in the order they were asked for.
class Alerts {
public:
  Alerts(Stage& stage, Scheduler& scheduler, Screen& screen, Input& input);
  ~Alerts();

  /// Cancelling the task takes the alert away unanswered, and so does the end of the scope.
  Task show(Scope& scope, Alert alert);
  /// For an alert that outlives whoever shows it. Guard its `onAnswer`.
  Task show(Alert alert);

  /// The one on the screen, or null.
  const Alert* current() const;
  /// Closes the current alert as that button does.
  void answer(int button);

private:
  struct Entry;

  std::shared_ptr<Entry> front() const;
  void refresh();
  bool handleKey(const KeyEvent& event);

  Stage& stage_;
  Scheduler& scheduler_;
  Input& input_;
  std::vector<std::shared_ptr<Entry>> queue_;
  std::shared_ptr<Entry> shown_;
  std::unique_ptr<AlertView> view_;
  std::string pressedKey_;
  Scope scope_;
};

}  // namespace vantoro
