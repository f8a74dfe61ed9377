#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/color.hpp"
#include "shared/catalogue/catList.hpp"

namespace vantoro {

struct Catalogue;
struct Context;
struct LogTab;

// What the catalogue page lists and where each item leads, apart from its pictures.

/// How a tap on a sibling edition reaches its store.
enum class StoreRoad {
  android,  ///< The link; without one, the store's page of the package.
  iOS,      ///< The App Store's page of the app id; without one, the link.
};

/// Where a sibling edition's banner leads. Empty fields are absent.
struct StoreTarget {
  std::string game;  ///< The edition key.
  StoreRoad road = StoreRoad::iOS;
  std::string bundle;   ///< The Android package.
  std::string appID;    ///< The App Store's id.
  std::string autofwd;  ///< The link to open.
  std::string webPage;  ///< The edition's page on the web, where no store takes the link.
};

struct SiblingBanner {
  StoreTarget target;
  PictureFile picture;
  Color logoColor;
  Color accentColor;
};

/// A cross-promotion advert whose picture is in the temporary directory.
struct AdvertBanner {
  std::string file;
  std::string tradeAdName;  ///< The promoted game, which its clicks count for.
  /// What its impression counts for: the name of the last advert with the same picture.
  std::string impressionName;
  std::string autofwd;
};

struct CatalogueListing {
  std::vector<SiblingBanner> siblings;
  /// The coming-soon section shows, with its header even when none of its pictures is in.
  bool hasComingSoon = false;
  /// Pictures of the resources, one an announced edition.
  std::vector<std::string> comingSoon;
  /// The recommended section shows, with its header even when no advert's picture is in.
  bool hasRecommended = false;
  std::vector<AdvertBanner> recommended;
};

/// The other editions that this platform can play and whose banners are in, in the catalogue's
/// order; the announced ones; and the catalogue's adverts that suit this build. This edition is
/// never among them.
CatalogueListing listCatalogue(const Context& context, const Catalogue& catalogue);

/// The store links of a sibling edition's banner, on this build's platform.
StoreTarget storeTargetOf(const Context& context, const std::string& editionKey,
                          const LogTab& logtab);

/// Where a push message that names an edition leads: its entry's forwarding link, and on Android
/// its package. Nothing for an edition that the catalogue lacks, or has no banner for, and on
/// platforms other than these two.
std::optional<StoreTarget> pushedGameTarget(const Context& context, const Catalogue& catalogue,
                                            const std::string& editionKey);

}  // namespace vantoro
