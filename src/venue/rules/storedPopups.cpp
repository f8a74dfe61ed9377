/*
 * Decides whether a host pop-up opens, waits or is dropped, and holds the waiting ones in a queue.
 * decidePopup only answers from the conditions it is given; adding to the queue and taking from it
 * are left to the caller.
 */
#include "venue/rules/storedPopups.hpp"

#include <algorithm>

namespace vantoro {
namespace {

using Kind = InfoPopupKind;

bool isWelcome(Kind kind) {
  return kind == Kind::welcome1 || kind == Kind::welcome2;
}

bool isIntroduction(Kind kind) {
  return isWelcome(kind) || kind == Kind::firstQuestion;
}

}  // namespace

PopupFate decidePopup(Kind kind, const PopupConditions& conditions) {
  const bool isBonus = kind == Kind::dailyBonus || kind == Kind::friendBonus;
  // With 500 of 500 seats filled a bonus is dropped; with 499 it goes on to the tests below.
  if (isBonus && conditions.seatsFilled >= conditions.totalQuestions) return PopupFate::drop;
  if (isIntroduction(kind) && conditions.seatsFilled > 0) return PopupFate::drop;
  // This comes before the hint test, so a hint that finds the screen busy is queued even when no
  // countdown runs.
  if (!conditions.isScreenFree) return isWelcome(kind) ? PopupFate::drop : PopupFate::queue;

  const bool isHint = kind == Kind::hint1 || kind == Kind::hint2;
  return isHint && !conditions.isCountingDown ? PopupFate::drop : PopupFate::open;
}

bool StoredPopups::add(StoredPopup popup) {
  if (std::ranges::find(waiting_, popup.cat, &StoredPopup::cat) != waiting_.end()) return false;
  waiting_.push_back(std::move(popup));
  return true;
}

std::optional<StoredPopup> StoredPopups::takeFirst() {
  if (waiting_.empty()) return std::nullopt;
  StoredPopup first = std::move(waiting_.front());
  waiting_.pop_front();
  return first;
}

bool StoredPopups::dropIntroductions() {
  return std::erase_if(waiting_, [](const auto& popup) { return isIntroduction(popup.cat); }) > 0;
}

}  // namespace vantoro
