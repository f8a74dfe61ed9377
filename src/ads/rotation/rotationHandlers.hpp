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
  virtual void setNext() {}
  /// Draws a new order and starts at its first provider.
  virtual void reset() {}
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
  virtual void reset() {}
  virtual void update() {}
};

}  // namespace vantoro
