/*
 * Gathers values that server methods send from the context's device, screen and configuration,
 * keeping no state of its own.
 */
#include "server/game/methodFields.hpp"

#include "platform/device/device.hpp"
#include "platform/platform.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/visibleArea.hpp"

namespace vantoro {

Json deviceParams(const Context& context) {
  const Locale& locale = context.platform.device.locale;
  Json params = Json::object({{"language", std::string(toText(context.phrases.langInUse()))},
                              {"gameversion", context.config.versionNumber},
                              {"identifier", locale.identifier}});
  params.set("country", locale.country);
  if (const auto store = context.config.store()) params.set("store", std::string(toText(*store)));
  return params;
}

std::string storeLabel(const Context& context) {
  const GameConfig& config = context.config;
  // The first match wins, so the narrower builds come first: one for which both isAmazon and
  // isAndroid hold is "Amazon", not "Google".
  if (context.screen.isAmazonTVBuild) return "AmazonFireTV";
  if (context.screen.isAndroidTVBuild) return "AndroidTV";
  if (config.isAmazon) return "Amazon";
  if (config.isAndroid()) return "Google";
  if (config.isIOS()) return "iTunes";
  if (config.isWindowsPhone()) return "WindowsPhone";
  return "sim";
}

// A missing country and an empty one both become "nil", whereas deviceParams hands on the locale's
// country as it stands.
std::string countryOrNil(const Context& context) {
  const auto& country = context.platform.device.locale.country;
  return country && !country->empty() ? *country : "nil";
}

}  // namespace vantoro
