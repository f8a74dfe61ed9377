/*
 * Turns a catalogue into plain lists for the catalogue page: which banners to draw, and which
 * links a tap on one may open. listCatalogue filters section by section, asking storeTargetOf for
 * a sibling's links and listAdverts for the advert banners. pushedGameTarget builds the same kind
 * of target for one named edition, with fewer conditions on its entry. Nothing is kept between
 * calls: platform flags, settings and file checks are read anew, so a result describes the moment
 * it was made.
 */
#include "screens/pages/catalogueListing.hpp"

#include <algorithm>

#include "platform/device/settings.hpp"
#include "platform/files/files.hpp"
#include "platform/platform.hpp"
#include "shared/catalogue/catalogue.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/net/storePage.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/visibleArea.hpp"

namespace vantoro {
namespace {

/// On television builds only the adverts marked for that television.
bool suitsTelevision(const Context& context, const AdvertRow& row) {
  if (context.screen.isAmazonTVBuild) return row.onAmazonTV;
  if (context.screen.isAndroidTVBuild) return row.onAndroidTV;
  return true;
}

// The simulator shares the iOS link, and Amazon is tested ahead of Android, so an Amazon build
// never falls through to the Google link. An empty result still leaves the advert in the list,
// with no link behind its banner.
std::string advertLink(const Context& context, const AdvertRow& row) {
  const GameConfig& config = context.config;
  if (config.isIOS() || config.isSimulator) return row.iOSLink.value_or("");
  if (config.isAmazon) return row.amazonLink.value_or("");
  if (!config.isAndroid()) return {};
  const Settings& settings = context.platform.settings;
  // The settings can give one advert, matched by its name, a different link on a television. An
  // empty setting matches nothing, not even an advert without a name.
  const std::string partner = settings.text("cataloguePartnerGame");
  if (context.screen.isTV && !partner.empty() && row.name == partner) {
    return settings.text("cataloguePartnerLink");
  }
  return row.googleLink.value_or("");
}

std::vector<AdvertBanner> listAdverts(const Context& context, const std::vector<AdvertRow>& rows) {
  std::vector<AdvertBanner> banners;
  for (const AdvertRow& row : rows) {
    if (!context.platform.files.exists(row.file, Directory::temporary)) continue;
    // Searching from the back finds the last row with this picture, and at the least the row
    // itself, so the result can be dereferenced. With rows A and B sharing one file, both banners
    // get B as impressionName but keep their own names for clicks.
    const auto last = std::ranges::find(rows.rbegin(), rows.rend(), row.file, &AdvertRow::file);
    banners.push_back({.file = row.file,
                       .tradeAdName = row.name,
                       .impressionName = last->name,
                       .autofwd = advertLink(context, row)});
  }
  return banners;
}

}  // namespace

StoreTarget storeTargetOf(const Context& context, const std::string& editionKey,
                          const LogTab& logtab) {
  const GameConfig& config = context.config;
  StoreTarget target{.game = editionKey, .webPage = logtab.forwardAddress};
  // A television takes this branch whatever the platform flags say. Outside Amazon a missing
  // package leaves autofwd empty, and webPage is what remains to open.
  if (config.isAndroid() || context.screen.isTV) {
    target.road = StoreRoad::android;
    target.bundle = packageName(logtab.googlePackage);
    if (config.isAmazon) {
      target.autofwd = logtab.amazonAddress;
    } else if (!target.bundle.empty()) {
      target.autofwd = googlePlayPage(target.bundle);
    }
  } else if (config.isIOS() || config.isSimulator) {
    target.appID = appNumber(logtab.iTunesID);
    target.autofwd = logtab.forwardAddress;
  } else {
    target.autofwd = config.isAmazon ? logtab.amazonAddress : logtab.forwardAddress;
  }
  return target;
}

std::optional<StoreTarget> pushedGameTarget(const Context& context, const Catalogue& catalogue,
                                            const std::string& editionKey) {
  const CatalogueEntry* entry = catalogue.entry(editionKey);
  // An entry without a logo counts as absent, but unlike in listCatalogue it need not be complete,
  // and it may be this edition itself.
  if (entry == nullptr || entry->logtab.logo.empty()) return std::nullopt;
  StoreTarget target{.game = editionKey, .autofwd = entry->logtab.forwardAddress};
  if (context.config.isIOS()) return target;
  if (!context.config.isAndroid()) return std::nullopt;
  target.road = StoreRoad::android;
  target.bundle = packageName(entry->logtab.googlePackage);
  return target;
}

CatalogueListing listCatalogue(const Context& context, const Catalogue& catalogue) {
  CatalogueListing listing;
  const std::string ownKey = context.unique.key();
  for (const std::string& key : catalogue.logGameorder) {
    const CatalogueEntry* entry = catalogue.entry(key);
    if (key == ownKey || entry == nullptr || !entry->complete || entry->logtab.logo.empty()) {
      continue;
    }
    if (const auto picture = context.catList.findPicture(entry->logtab.logo)) {
      listing.siblings.push_back({.target = storeTargetOf(context, key, entry->logtab),
                                  .picture = *picture,
                                  .logoColor = entry->logoColor,
                                  .accentColor = entry->accentColor});
    }
  }
  listing.hasComingSoon = !catalogue.comingsoon.empty();
  for (const std::string& key : catalogue.comingsoon) {
    const CatalogueEntry* entry = catalogue.entry(key);
    if (key == ownKey || entry == nullptr || entry->logtab.logo.empty()) continue;
    std::string picture = "images/" + entry->logtab.logo;
    if (context.platform.files.exists(picture, Directory::resources)) {
      listing.comingSoon.push_back(std::move(picture));
    }
  }
  std::vector<AdvertRow> rows;
  // Filtered before listAdverts runs, so that its search for the last row with a picture sees only
  // adverts that suit this build.
  std::ranges::copy_if(catalogue.adverts, std::back_inserter(rows),
                       [&](const AdvertRow& row) { return suitsTelevision(context, row); });
  listing.hasRecommended = catalogue.downloadSuccess && !rows.empty();
  if (listing.hasRecommended) listing.recommended = listAdverts(context, rows);
  return listing;
}

}  // namespace vantoro
