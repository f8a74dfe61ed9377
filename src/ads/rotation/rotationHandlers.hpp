#pragma once

#include <optional>
#include <string>

#include "shared/kinds/enumText.hpp"

// Which source the next advert or billboard comes from. The interfaces answer as a device without
// a network does.

namespace vantoro {

/// The order in which providers are tried for one kind of advert.
class AdHandler {
public:
  virtual ~AdHandler() = default;

  /// The key of the provider to try now, such as "vungle"; none without a network.
  virtual std::string getCurrent() const { return {}; }
  virtual bool canSetNext() const { return false; }
  /// Moves on to the next provider, but never past the last, and names it.
  virtual std::string setNext() { return getCurrent(); }
  /// Draws a new order, starts at its first provider and names it.
  virtual std::string reset() { return getCurrent(); }
  /// Fetches the odds from the content store.
  virtual void update() {}
};

enum class BillboardSourceKey { pubnative, vantoro, traded, playmob };

constexpr auto storedTexts(BillboardSourceKey) {
  return textList("pubnative", "vantoro", "traded", "playmob");
}

/// Decides where the next poster comes from.
class BillboardAdHandler {
public:
  virtual ~BillboardAdHandler() = default;

  /// None for a source that the venue does not know, which fills nothing.
  virtual std::optional<BillboardSourceKey> getCurrent() const {
    return BillboardSourceKey::vantoro;
  }
  virtual bool canSetNext() const { return false; }
  virtual std::optional<BillboardSourceKey> setNext() { return getCurrent(); }
  virtual std::optional<BillboardSourceKey> reset() { return getCurrent(); }
  virtual void update() {}
};

}  // namespace vantoro
