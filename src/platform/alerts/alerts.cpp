/*
 * Keeps a queue of alerts and shows the first that has not ended. Whether an alert is answered or
 * withdrawn, its entry's hasEnded is what retires it: refresh() drops ended entries and replaces
 * the view when the front of the queue is no longer shown_. It runs every frame and also straight
 * after a request, an answer or a key, so those take effect at once.
 */
#include "platform/alerts/alerts.hpp"

#include <algorithm>

#include "platform/alerts/alertView.hpp"
#include "platform/device/screen.hpp"
#include "platform/input/input.hpp"

namespace vantoro {

struct Alerts::Entry : Job {
  Alert alert;
};

Alerts::Alerts(Stage& stage, Scheduler& scheduler, Screen& screen, Input& input)
    : stage_(stage), scheduler_(scheduler), input_(input), scope_(scheduler) {
  scope_.everyFrame([this](const FrameEvent&) { refresh(); });
  scope_.listen(input.systemKeys, [this](const KeyEvent& event) { return handleKey(event); });
  scope_.listen(screen.resized, [this] {
    if (view_) view_->layOut();
  });
}

Alerts::~Alerts() = default;

Task Alerts::show(Scope& scope, Alert alert) {
  const auto entry = std::make_shared<Entry>();
  entry->alert = std::move(alert);
  // AlertView needs a button to focus, so an empty list gets the default one.
  if (entry->alert.buttons.empty()) entry->alert.buttons = Alert().buttons;
  queue_.push_back(entry);
  refresh();
  return scope.adopt(entry);
}

Task Alerts::show(Alert alert) {
  return show(scope_, std::move(alert));
}

const Alert* Alerts::current() const {
  const auto entry = front();
  return entry ? &entry->alert : nullptr;
}

void Alerts::answer(int button) {
  const auto entry = front();
  if (!entry) return;
  entry->hasEnded = true;
  // The entry is closed and the next alert is up before the callback runs, so onAnswer may itself
  // ask for another alert. The local pointer keeps the entry alive once the queue has let go of
  // it.
  refresh();
  if (entry->alert.onAnswer) entry->alert.onAnswer(button);
}

std::shared_ptr<Alerts::Entry> Alerts::front() const {
  const auto found = std::ranges::find(queue_, false, &Job::hasEnded);
  return found == queue_.end() ? nullptr : *found;
}

void Alerts::refresh() {
  dropEndedJobs(queue_);
  if (front() == shown_) return;
  const bool wasIdle = !shown_;
  shown_ = front();
  // A key that went down under the previous alert must not answer this one when it comes up.
  pressedKey_.clear();
  view_.reset();
  if (!shown_) return;

  view_ = std::make_unique<AlertView>(stage_, scheduler_, shown_->alert, [this](int button) {
    // The press arrives a frame after the touch. If the alert was withdrawn in between, the front
    // has moved on, and the press must not answer the next one.
    if (front() == shown_) answer(button);
  });
  // A drag in the game must not go on beneath. The handler that asked for the alert returns first.
  if (wasIdle) scope_.after(0ms, [this] { input_.cancelTouches(); });
}

bool Alerts::handleKey(const KeyEvent& event) {
  // An alert may have ended since the last frame, and the key belongs to whatever is in front now.
  refresh();
  if (!shown_) return false;
  const std::string& key = event.keyName;
  if (event.phase == KeyPhase::down) {
    pressedKey_ = key;
    if (key == "left" || key == "up") view_->focus(view_->focusedButton() - 1);
    if (key == "right" || key == "down") view_->focus(view_->focusedButton() + 1);
  } else if (key == pressedKey_) {
    // Keys that answer act after their down event, and only if this alert saw it. Arrows act on
    // the down event itself.
    if (key == "center" || key == "enter" || key == "buttonA") {
      answer(view_->focusedButton());
    } else if (key == "back" || key == "buttonB") {
      answer(shown_->alert.buttons.size() == 1 ? 1 : Alert::cancelled);
    }
  }
  return true;
}

}  // namespace vantoro
