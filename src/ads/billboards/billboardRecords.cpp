/*
 * Answers three questions about an advert's record: where its picture lies, whether a tap may open
 * the pop-up, and how its link is opened. Pop-up and opening both rest on isAdvertLink, except
 * that opensPopup also lets the charity's shop link through.
 */
#include <algorithm>
#include <array>

#include "ads/billboards.hpp"
#include "ads/partners.hpp"
#include "platform/core/ascii.hpp"
#include "platform/net/url.hpp"
#include "platform/platform.hpp"
#include "platform/services/gameNetwork.hpp"
#include "platform/services/services.hpp"
#include "shared/catalogue/downloads.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"

namespace vantoro {
namespace {

/// The web and the stores' own apps; mail and the social networks are not for adverts.
constexpr std::array<std::string_view, 7> advertSchemes{
    "http", "https", "market", "amzn", "itms", "itms-apps", "ms-windows-store"};

}  // namespace

bool isAdvertLink(std::string_view url) {
  // Without a colon, find gives npos and the whole text becomes the scheme, so a bare "market"
  // would match; the colon test on the next line stops that.
  const std::string scheme = asciiLower(url.substr(0, url.find(':')));
  return url.find(':') != std::string_view::npos && isOpenableUrl(url) &&
         std::ranges::count(advertSchemes, scheme) > 0;
}

Directory pictureDirectory(const BillboardAdRecord& advert) {
  // The default advert is tested first because the television maker's record is marked as a house
  // advert too.
  if (advert.isDefaultAd || (advert.isHouseAd && advert.houseAdName == "Norvelt")) {
    return Directory::resources;
  }
  return advert.isHouseAd ? Directory::documents : Directory::temporary;
}

bool opensPopup(const BillboardAdRecord& advert) {
  return advert.clickUrl == charityShopLink || isAdvertLink(advert.clickUrl);
}

bool openAdvertLink(const Context& context, const std::string& url) {
  if (!isAdvertLink(url)) return false;
  // A false from the store's app falls through to the ordinary opening.
  if (context.config.isAmazon && context.platform.services.gameCircle->openAppStore(url)) {
    return true;
  }
  return context.downloads.openLink(url);
}

}  // namespace vantoro
