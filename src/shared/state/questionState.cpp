/*
 * Switches a QuestionLink to another source and re-emits that source's signals as its own, so
 * listeners need not subscribe again.
 */
#include "shared/state/questionState.hpp"

namespace vantoro {

void QuestionLink::attach(const QuestionState* source) {
  // Drops the old source's relays first, or its signals would still come through.
  relays_.clear();
  source_ = source;
  if (source == nullptr) return;
  relays_.listen(source->opened, [this](int seat) { opened.emit(seat); });
  relays_.listen(source->ended,
                 [this](int seat, QuestionOutcome outcome) { ended.emit(seat, outcome); });
  relays_.listen(source->closed, [this] { closed.emit(); });
  relays_.listen(source->countdownRunning,
                 [this](bool isRunning) { countdownRunning.emit(isRunning); });
}

}  // namespace vantoro
