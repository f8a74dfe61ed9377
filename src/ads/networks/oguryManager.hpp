#pragma once

#include "ads/networks/adNetworkHost.hpp"
#include "platform/display/scope.hpp"
#include "platform/services/adverts.hpp"

namespace vantoro {

/// Interstitials through the vendor's plug-in. One that has been closed pays what the advert was
/// asked for, as the handheld videos do; when the vendor finds none, the request goes to the next
/// provider of the rotation.
///
/// Nothing in the game makes one. Without the plug-in it is never ready and shows nothing.
class OguryManager {
public:
  explicit OguryManager(const AdNetworkParts& parts);

  /// Starts the plug-in, the first time only.
  void init();
  bool canShow() const { return isReady_; }
  void show();
  /// For the simulator: as if an interstitial had been closed.
  void simAdComplete();

private:
  using Event = InterstitialService::Event;

  void onEvent(const Event& event);
  void onClosed();

  AdNetworkParts game_;
  InterstitialService& sdk_;
  bool isReady_ = false;
  Scope scope_;
};

}  // namespace vantoro
