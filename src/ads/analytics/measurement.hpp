#pragma once

#include <string>
#include <string_view>

// What the game reports of its play, and to whom. The interface answers as a device without a
// network does: it sends nothing.

namespace vantoro {

struct AnalyticsEvent {
  std::string category;
  std::string label;
  std::string action;
  std::string value;
  std::string screen;
  std::string sc;             ///< "start" or "end" of a visit.
  std::string exd;            ///< The message of an error that nothing handled.
  bool skiplistener = false;  ///< Sent once: not kept if it fails, and no resends follow it.
};

/// What every hit says about the game and the player.
struct AnalyticsDefaults {
  std::string propertyId;
  std::string clientId;
  int protocolVersion = 1;
  std::string documentHost;
  std::string appName;
  std::string appVersion;
  std::string userId;
  std::string appId;
};

class GoogleAnalytics {
public:
  virtual ~GoogleAnalytics() = default;

  virtual void start(const AnalyticsDefaults& /*defaults*/) {}
  virtual void logEvent(const AnalyticsEvent& /*event*/) {}
  virtual void visitPage(std::string_view /*path*/, std::string_view /*title*/) {}
  virtual void cancelCacheDump() {}
  virtual void saveCache() {}
};

}  // namespace vantoro
