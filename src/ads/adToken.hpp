#pragma once

#include <vector>

#include "platform/core/time.hpp"

namespace vantoro {

/// A question paid for by an advert, which sits over one slot of the energy bar.
struct AdTokenEntry {
  int pos = 1;     ///< The slot: the charge, in whole questions, at which it pays.
  EpochTime time;  ///< When it can next be used.
};

/// The list of ad tokens; the top bar draws them. Without advert services it is empty.
class AdToken {
public:
  virtual ~AdToken() = default;

  virtual std::vector<AdTokenEntry> getData() const { return {}; }
  /// Fetches the positions from the content store.
  virtual void loadData() {}
  /// Spends the token at this place of the list, counted from 1, until it has recharged, and tells
  /// when that is. A place beyond the list is not saved, but recharges all the same.
  virtual EpochTime redeem(int /*index*/) { return EpochTime::max(); }
  /// A debug aid: saves this as the time of every token.
  virtual void setAllTimes(EpochTime /*time*/) {}
};

}  // namespace vantoro
