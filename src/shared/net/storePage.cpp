#include "shared/net/storePage.hpp"

#include "platform/device/settings.hpp"
#include "platform/platform.hpp"
#include "platform/services/gameNetwork.hpp"
#include "platform/services/services.hpp"
#include "shared/catalogue/catalogue.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"

namespace vantoro {

std::string storeLink(const Context& context) {
  const Edition& unique = context.unique;
  if (context.config.isAmazon) return "amzn://apps/android?p=" + unique.bundleID;
  if (context.config.isAndroid()) return "market://details?id=" + unique.bundleID;
  return context.platform.settings.text("iOSDeepLinkPrefix", "itms-apps://app/id") +
         unique.iTunesID;
}

std::string storeLink(const Context& context, const LogTab* logtab) {
  const Settings& settings = context.platform.settings;
  if (logtab == nullptr || (logtab->googlePackage.empty() && logtab->iTunesID.empty())) {
    return settings.text("familyForwardURL");
  }
  if (context.config.isAmazon) return "amzn://apps/android?p=" + logtab->googlePackage;
  if (context.config.isAndroid()) return "market://details?id=" + logtab->googlePackage;
  return settings.text("iOSDeepLinkPrefix", "itms-apps://app/id") + logtab->iTunesID;
}

bool openInAmazonStore(const Context& context) {
  return context.config.isAmazon &&
         context.platform.services.gameCircle->openAppStore(storeLink(context));
}

}  // namespace vantoro
