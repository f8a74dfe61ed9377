#pragma once

#include <functional>
#include <map>
#include <string>

namespace vantoro {

using AnalyticsParams = std::map<std::string, std::string>;

/// The event-analytics vendor's plug-in.
class EventAnalytics {
public:
  virtual ~EventAnalytics() = default;

  virtual bool isAvailable() const { return false; }
  /// `onInit` runs once the plug-in can take events; a plug-in that never starts never calls it.
  virtual void start(const std::string& /*key*/, bool /*reportsCrashes*/,
                     std::function<void()> /*onInit*/) {}

  void logEvent(const std::string& name, const AnalyticsParams& params = {}) { send(name, params); }

private:
  virtual void send(const std::string& /*name*/, const AnalyticsParams& /*params*/) {}
};

}  // namespace vantoro
