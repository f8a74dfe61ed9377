#pragma once

#include <string>

#include "ads/analytics/measurement.hpp"
#include "platform/net/url.hpp"
#include "shared/kinds/userType.hpp"

namespace vantoro {

struct Context;

/// What every hit of a run says about the machine. It is read once, when the client starts.
struct HitDevice {
  std::string screenSize;   ///< In pixels, "1200x1920".
  std::string language;     ///< Of the device's interface, "en".
  std::string deviceClass;  ///< "TV", "Desktop", "Mobile" or "Tablet".
  std::string platform;     ///< The system and its shop: "google", "amazontv", "ios", ...
  std::string store;        ///< The shop that the build is for, or "unknown".
};

HitDevice describeDevice(const Context& context);

/// The fields of the hit that reports an event, in the order in which they are sent, without the
/// number that defeats caches (which each send draws afresh). `userType` is who the player has
/// logged in as, sent even when empty.
FormFields eventHit(const AnalyticsDefaults& defaults, const HitDevice& device,
                    const AnalyticsEvent& event, UserType userType);

}  // namespace vantoro
