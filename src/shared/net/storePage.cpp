/*
 * Builds the links that open an app's page in a store's own app, and picks the store from the
 * build: the Amazon switch first, then Android, then Apple for all the rest. Identifiers from a
 * catalogue entry pass through packageName() or appNumber() before they join a link, while this
 * edition's own go in as they are. openInAmazonStore() hands the link for this edition to the game
 * network.
 */
#include "shared/net/storePage.hpp"

#include <algorithm>

#include "platform/device/settings.hpp"
#include "platform/platform.hpp"
#include "platform/services/gameNetwork.hpp"
#include "platform/services/services.hpp"
#include "shared/catalogue/catalogue.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"

namespace vantoro {
namespace {

// Plain comparisons keep the answer independent of the locale, and they also hold for negative
// char values, which std::isalnum does not accept.
bool isAsciiAlnum(char letter) {
  return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
         (letter >= '0' && letter <= '9');
}

}  // namespace

// The dot rules refuse empty parts: "quiz.two_1" comes back unchanged, while ".quiz", "quiz." and
// "quiz..two" come back empty.
std::string packageName(std::string_view name) {
  const bool isName = !name.empty() && !name.starts_with('.') && !name.ends_with('.') &&
                      name.find("..") == std::string_view::npos &&
                      std::ranges::all_of(name, [](char letter) {
                        return isAsciiAlnum(letter) || letter == '_' || letter == '.';
                      });
  return isName ? std::string(name) : std::string();
}

// The number stays text, so leading zeros survive and no length can overflow.
std::string appNumber(std::string_view id) {
  const bool isNumber = !id.empty() && std::ranges::all_of(id, [](char digit) {
    return digit >= '0' && digit <= '9';
  });
  return isNumber ? std::string(id) : std::string();
}

std::string googlePlayPage(std::string_view package) {
  return "market://details?id=" + std::string(package);
}

std::string storeLink(const Context& context) {
  const Edition& unique = context.unique;
  // Amazon comes before Android because a build with both true must get the Amazon link.
  if (context.config.isAmazon) return "amzn://apps/android?p=" + unique.bundleID;
  if (context.config.isAndroid()) return googlePlayPage(unique.bundleID);
  return context.platform.settings.text("iOSDeepLinkPrefix", "itms-apps://app/id") +
         unique.iTunesID;
}

std::string storeLink(const Context& context, const LogTab* logtab) {
  const Settings& settings = context.platform.settings;
  const std::string package = logtab ? packageName(logtab->googlePackage) : std::string();
  const std::string appID = logtab ? appNumber(logtab->iTunesID) : std::string();
  // A null `logtab` leaves both identifiers empty and so ends here too.
  if (package.empty() && appID.empty()) return settings.text("familyForwardURL");
  if (context.config.isAmazon) return "amzn://apps/android?p=" + package;
  if (context.config.isAndroid()) return googlePlayPage(package);
  return settings.text("iOSDeepLinkPrefix", "itms-apps://app/id") + appID;
}

bool openInAmazonStore(const Context& context) {
  // The test on the left short-circuits, so other builds never touch `gameCircle`.
  return context.config.isAmazon &&
         context.platform.services.gameCircle->openAppStore(storeLink(context));
}

}  // namespace vantoro
