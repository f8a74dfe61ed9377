#pragma once

#include <string>

#include "platform/core/signal.hpp"
#include "platform/services/eventAnalytics.hpp"

namespace vantoro {

class Platform;
struct Edition;
struct GameConfig;

/// Where every folder reports its events. They reach the analytics plug-in on real Android and iOS
/// devices once start() has been called and the plug-in has come up, and go nowhere otherwise.
/// The support desk's trail has every event from the start on.
class Analytics {
public:
  Analytics(Platform& platform, const GameConfig& config, const Edition& unique);

  /// Starts the plug-in; the loader does so.
  void start();
  void logEvent(const std::string& name, const AnalyticsParams& parameters = {});

  /// The name of each event, for the support desk's trail.
  Signal<const std::string&> breadcrumb;

private:
  EventAnalytics& plugIn_;
  const GameConfig& config_;
  const Edition& unique_;
  bool isStarted_ = false;
  bool isReady_ = false;
};

}  // namespace vantoro
