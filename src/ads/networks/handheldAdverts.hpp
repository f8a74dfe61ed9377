#pragma once

#include "ads/adNetworks.hpp"
#include "ads/networks/adNetworkHost.hpp"
#include "platform/display/scope.hpp"
#include "platform/services/adverts.hpp"

namespace vantoro {

/// Rewarded videos and interstitials on phones and tablets, through the vendor's plug-in, which
/// only iOS has. It keeps one video and, after the first, one interstitial loaded; a watched video
/// pays energy as reward cans or lifts the lock of the seat that the advert was asked for.
///
/// Without the plug-in, or before it has started, every request to show fails at once.
class HandheldAdverts final : public FyberManager {
public:
  explicit HandheldAdverts(const AdNetworkParts& parts);

  void init() override;
  void show(AdFormat kind) override;
  bool hasVideos() const override { return hasSdk(); }

private:
  using Event = VideoAdvertService::Event;

  /// The plug-in is there to be used.
  bool hasSdk() const;
  void load(AdFormat kind);
  void loadLater(AdFormat kind, Milliseconds delay);
  void onEvent(const Event& event);
  void onVideoEvent(Event::Status status);
  void onInterstitialEvent(Event::Status status);
  void onError(const Event& event);
  void onLoadError(AdFormat kind);
  void startInterstitials(Milliseconds delay);

  struct Loaded {
    bool video = false;
    bool interstitial = false;
    bool& operator[](AdFormat kind) { return kind == AdFormat::video ? video : interstitial; }
  };

  AdNetworkParts game_;
  VideoAdvertService& sdk_;

  bool initialised_ = false;
  bool initialising_ = false;
  Loaded loaded_;
  bool interstitialStarted_ = false;
  bool showing_ = false;
  Task videoRetry_;
  Task interstitialRetry_;
  Scope scope_;
};

}  // namespace vantoro
