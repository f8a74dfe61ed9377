#pragma once

#include "ads/networks/adNetworkHost.hpp"
#include "platform/display/scope.hpp"
#include "platform/services/adverts.hpp"

namespace vantoro {

/// Rewarded videos of one zone, through the vendor's plug-in. A video watched to its end pays what
/// the advert was asked for, as the handheld videos do; one that was not shown hands the request to
/// the next provider of the rotation.
///
/// Nothing in the game makes one. Without the plug-in, or without the edition's app and zone ids,
/// it has no video to show.
class AdColonyManager {
public:
  explicit AdColonyManager(const AdNetworkParts& parts);

  /// Starts the plug-in, the first time only.
  void init();
  /// False, and nothing shows, while there is no video.
  bool show();
  bool hasAdColonyAvailable() const;
  /// For the simulator: as if a video had been watched to its end.
  void simAdComplete();

private:
  using Event = ZoneVideoService::Event;

  bool isUsable() const { return sdk_.isAvailable() && isStarted_; }
  void onEvent(const Event& event);
  void onEnded(const Event& event);

  AdNetworkParts game_;
  ZoneVideoService& sdk_;
  bool hasTriedInit_ = false;
  bool isStarted_ = false;  ///< Without the edition's ids it never is.
  Scope scope_;
};

}  // namespace vantoro
