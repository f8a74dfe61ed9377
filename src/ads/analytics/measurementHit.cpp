/*
 * Turns an event into the ordered form fields of a hit. `describeDevice` gathers the facts about
 * the machine into a `HitDevice`, which `eventHit` combines with the game's defaults, the event
 * and the user type; neither keeps any state. A field name added here must also join
 * `hitFieldNames` in the hit cache, or a saved hit that carries it is dropped when the file is
 * read.
 */
#include "ads/analytics/measurementHit.hpp"

#include <fmt/format.h>

#include <cmath>

#include "platform/device/device.hpp"
#include "platform/device/screen.hpp"
#include "platform/platform.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/visibleArea.hpp"

namespace vantoro {
namespace {

// Television is tested first, so it wins whatever the system is; screen size parts phones from
// tablets only once desktop is ruled out.
std::string deviceClassOf(const Context& context) {
  if (context.screen.isTV) return "TV";
  if (context.config.OS == OperatingSystem::desktop) return "Desktop";
  return context.screen.isSmallDevice ? "Mobile" : "Tablet";
}

// Android goes on past the switch, where the Amazon flag and then the television build choose
// among four names. A desktop simulator gives an empty name, which is still sent as `cd2`.
std::string platformOf(const Context& context) {
  const GameConfig& config = context.config;
  switch (config.OS) {
    case OperatingSystem::iOS: return "ios";
    case OperatingSystem::windowsPhone: return "winph";
    case OperatingSystem::desktop: return config.isSimulator ? "" : "osx";
    case OperatingSystem::android: break;
  }
  if (config.isAmazon) return context.screen.isAmazonTVBuild ? "amazontv" : "amazon";
  return context.screen.isAndroidTVBuild ? "androidtv" : "google";
}

}  // namespace

HitDevice describeDevice(const Context& context) {
  const Device& device = context.platform.device;
  // When either native measure is zero or less, both are taken from the screen's metrics, so the
  // two sources never mix in one size.
  Vec2 pixels = device.nativePixels;
  if (pixels.x <= 0 || pixels.y <= 0) pixels = context.platform.screen.metrics().pixelSize;
  const auto store = context.config.store();
  return {.screenSize = fmt::format("{}x{}", std::lround(pixels.x), std::lround(pixels.y)),
          .language = device.locale.language,
          .deviceClass = deviceClassOf(context),
          .platform = platformOf(context),
          .store = store ? std::string(toText(*store)) : "unknown"};
}

FormFields eventHit(const AnalyticsDefaults& defaults, const HitDevice& device,
                    const AnalyticsEvent& event, UserType userType) {
  FormFields hit{{"v", std::to_string(defaults.protocolVersion)},
                 {"tid", defaults.propertyId},
                 {"cid", defaults.clientId},
                 {"aid", defaults.appId}};
  // A player whom the server has not registered yet has no id, which the profile holds as 0.
  if (!defaults.userId.empty() && defaults.userId != "0") hit.emplace_back("uid", defaults.userId);
  hit.insert(hit.end(), {{"t", "event"},
                         {"ec", event.category},
                         {"ea", event.action},
                         {"sr", device.screenSize},
                         {"ul", device.language},
                         {"an", defaults.appName},
                         {"av", defaults.appVersion}});
  // These are left out when empty, unlike the category and action above, which are sent even as
  // empty text.
  for (const auto& [name, value] : {std::pair{"el", &event.label},
                                    {"ev", &event.value},
                                    {"cd", &event.screen},
                                    {"sc", &event.sc},
                                    {"exd", &event.exd}}) {
    if (!value->empty()) hit.emplace_back(name, *value);
  }
  hit.insert(hit.end(), {{"sn", std::string(toText(userType))},
                         {"cd1", device.deviceClass},
                         {"cd2", device.platform},
                         {"cd3", device.store}});
  return hit;
}

}  // namespace vantoro
