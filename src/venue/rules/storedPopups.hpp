#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "shared/kinds/infoPopupKind.hpp"

namespace vantoro {

/// Something that the host has to say.
struct StoredPopup {
  InfoPopupKind cat{};
  std::string t;                   ///< Added to the first page of some kinds.
  std::function<void()> callback;  ///< Runs when the pop-up closes.
};

/// What decides the fate of a host pop-up that is asked for.
struct PopupConditions {
  int seatsFilled = 0;
  int totalQuestions = 0;
  /// No host pop-up, unlock pop-up, share view or prize wheel is in the way.
  bool isScreenFree = true;
  bool isCountingDown = false;
};

enum class PopupFate { open, queue, drop };

PopupFate decidePopup(InfoPopupKind kind, const PopupConditions& conditions);

/// The host pop-ups that wait for their turn, oldest first and one of each kind.
class StoredPopups {
public:
  /// False when one of its kind waits already.
  bool add(StoredPopup popup);
  std::optional<StoredPopup> takeFirst();
  /// Drops what only a player without a right answer needs. True when there was any.
  bool dropIntroductions();

  bool empty() const { return waiting_.empty(); }
  const std::deque<StoredPopup>& waiting() const { return waiting_; }

private:
  std::deque<StoredPopup> waiting_;
};

}  // namespace vantoro
