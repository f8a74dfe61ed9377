#pragma once

#include <vector>

#include "overlay/bubbles/bubbleId.hpp"

namespace vantoro {

/// The order of the column of bubbles, top first: challenges, the scores, and then the rest as
/// they came.
class BubbleOrder {
public:
  const std::vector<BubbleId>& ids() const { return ids_; }
  /// From 1; 0 for a bubble that is not listed.
  int positionOf(const BubbleId& id) const;

  /// False when the bubble is listed already.
  bool add(const BubbleId& id);
  /// False when it was not listed.
  bool remove(const BubbleId& id) { return std::erase(ids_, id) > 0; }
  void clear() { ids_.clear(); }

private:
  std::vector<BubbleId> ids_;
};

}  // namespace vantoro
