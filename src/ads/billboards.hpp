#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "ads/rotation/rotationHandlers.hpp"
#include "platform/display/ref.hpp"
#include "server/serverTypes.hpp"

// Adverts inside the venue. These classes answer as a device without a network does: there is
// nothing to show.

namespace vantoro {

/// House adverts, traded adverts or the charity's poster.
class BillboardSource {
public:
  virtual ~BillboardSource() = default;

  /// Calls back once, now or later, with the next advert if there is one.
  virtual void getAd(const std::function<void(std::optional<BillboardAdRecord>)>& callback) {
    callback(std::nullopt);
  }
  virtual void update() {}
};

/// The pop-up of a tapped poster.
class PubAdPopup {
public:
  virtual ~PubAdPopup() = default;

  virtual void show(const BillboardAdRecord& /*advert*/) {}
  virtual bool isShowing() const { return false; }
};

/// Fills the big screens with native adverts.
class FbAudienceManager {
public:
  virtual ~FbAudienceManager() = default;

  virtual void init(const Ref<Group>& /*group*/, const std::vector<Ref<Image>>& /*screens*/) {}
  virtual void registerOutstandingImpressions() {}
};

/// The pop-up of a tapped big screen.
class FbAdPopup {
public:
  virtual ~FbAdPopup() = default;

  virtual bool isShowing() const { return false; }
};

}  // namespace vantoro
