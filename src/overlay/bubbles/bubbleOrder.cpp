/*
 * Refuses an id that is listed already, and otherwise lets its kind choose where it is inserted.
 */
#include "overlay/bubbles/bubbleOrder.hpp"

#include <algorithm>

namespace vantoro {

int BubbleOrder::positionOf(const BubbleId& id) const {
  const auto entry = std::ranges::find(ids_, id);
  return entry == ids_.end() ? 0 : static_cast<int>(entry - ids_.begin()) + 1;
}

bool BubbleOrder::add(const BubbleId& id) {
  using enum BubbleId::Kind;
  if (positionOf(id) != 0) return false;
  auto place = ids_.end();
  if (id.kind == challenge) {
    // The newest challenge goes to the top: adding A and then B gives B, A.
    place = ids_.begin();
  } else if (id.kind == highscores) {
    place = ids_.begin() + (std::ranges::count(ids_, challenge, &BubbleId::kind) > 0 ? 1 : 0);
  }
  ids_.insert(place, id);
  return true;
}

}  // namespace vantoro
