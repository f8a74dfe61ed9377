#pragma once

#include <optional>
#include <string>
#include <string_view>

// The charity partner, the support desk and usage statistics. These classes answer as a device
// without those services does.

namespace vantoro {

class PlaymobManager {
public:
  virtual ~PlaymobManager() = default;

  /// A text of the running campaign: "tip", or "tickerImage" once that picture has arrived in the
  /// temporary directory.
  virtual std::optional<std::string> getDetail(std::string_view /*key*/) const { return {}; }
  virtual void update() {}
};

class SupportDesk {
public:
  virtual ~SupportDesk() = default;

  virtual void init() {}
  virtual void setUser(std::string_view /*userId*/) {}
  virtual void breadcrumb(std::string_view /*text*/) {}
  virtual void registerToken(std::string_view /*token*/) {}
  virtual void showFAQs() {}
  virtual void showConversation() {}
};

struct AnalyticsEvent {
  std::string category;
  std::string label;
  std::string action;
  std::string value;
  std::string screen;
  std::string sc;             ///< "start" or "end" of a visit.
  bool skiplistener = false;  ///< Not sent again if it fails.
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
