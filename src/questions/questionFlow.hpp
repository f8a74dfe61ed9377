#pragma once

#include <functional>
#include <memory>

#include "platform/core/geometry.hpp"
#include "platform/core/numbered.hpp"
#include "platform/core/scope.hpp"
#include "platform/display/ref.hpp"

namespace vantoro {

struct SeatRecord;

struct CloseOptions {
  bool forceClose = false;  ///< Skips the picture edition's buttons after a question.
};

/// A question pop-up as the venue sees it. Every call is harmless while no question is open.
class QuestionFlow {
public:
  virtual ~QuestionFlow() = default;

  /// Opens the seat's question and takes its price. `onClose` is called as the close begins; 500 ms
  /// later the venue is reloaded. Does nothing while a question is open.
  void show(std::function<void()> onClose, const SeatRecord& seat, bool isAdToken);
  /// One frame of the countdown.
  void update(Milliseconds frameTime);
  /// The remote control's centre key.
  void tapCenterButton();
  void returnToGame(CloseOptions options = {});
  /// Ends the question as leaving it does, and closes at once.
  void forceQuitQuestion();

  /// The venue's dimmer, and its blocker over the top bar.
  void setDisplayObjects(const Ref<Rect>& dimmer, const Ref<Rect>& topBlocker);
  /// Where the three hint buttons rest on the screen; empty while no question is open.
  Numbered<Bounds> getHintRects() const;
  void updateHintBadges();
};

}  // namespace vantoro
