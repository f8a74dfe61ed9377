#pragma once

#include <map>
#include <string>

namespace vantoro {

using AnalyticsParams = std::map<std::string, std::string>;

/// The event-analytics vendor's plug-in.
class EventAnalytics {
public:
  virtual ~EventAnalytics() = default;

  virtual bool isAvailable() const { return false; }
  virtual void start(const std::string& /*key*/, bool /*reportsCrashes*/) {}

  void logEvent(const std::string& name, const AnalyticsParams& params = {}) { send(name, params); }

private:
  virtual void send(const std::string& /*name*/, const AnalyticsParams& /*params*/) {}
};

}  // namespace vantoro
