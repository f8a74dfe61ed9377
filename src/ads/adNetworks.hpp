#pragma once

#include "ads/rotation/rotationHandlers.hpp"
#include "platform/core/signal.hpp"

// Adverts and surveys that the player watches for a reward. These classes answer as a device
// without the vendors' services does.

namespace vantoro {

/// What the advert networks report to the shell.
struct AdEvents {
  /// No advert could be shown.
  Signal<> failedAdView;
  /// This provider had none, but the next one might.
  Signal<> tryNextAdProvider;
  /// An advert has covered the game, or gone.
  Signal<bool> isShowingAd;
  /// A partner's rewarded view has covered the game; the next return from the background ends it.
  Signal<> isShowingPartnerView;
};

enum class AdFormat { video, interstitial };

/// Adverts on phones and tablets.
class FyberManager {
public:
  explicit FyberManager(AdEvents& events) : events_(events) {}
  virtual ~FyberManager() = default;

  virtual void init() {}
  virtual void show(AdFormat /*kind*/) { events_.failedAdView.emit(); }
  /// Whether this device can show video adverts at all, as a desktop cannot.
  virtual bool hasVideos() const { return false; }

private:
  AdEvents& events_;
};

/// Adverts on televisions, of the kind that the advert request names.
class TvAdManager {
public:
  explicit TvAdManager(AdEvents& events) : events_(events) {}
  virtual ~TvAdManager() = default;

  virtual void init() {}
  /// The pop-ups offer adverts only where this holds.
  virtual bool isSDKCompatible() const { return false; }
  virtual void show() { events_.failedAdView.emit(); }

private:
  AdEvents& events_;
};

/// Paid surveys.
class PollfishManager {
public:
  virtual ~PollfishManager() = default;

  virtual void init() {}
  virtual bool isLive() const { return false; }
  virtual bool hasSurveyAvailable() const { return false; }
  virtual void show() {}
  virtual void hide() {}
  virtual void simSurveyComplete() {}
};

}  // namespace vantoro
