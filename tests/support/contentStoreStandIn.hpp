#pragma once

#include <string>

#include "platform/json/json.hpp"
#include "support/loopbackServer.hpp"

namespace vantoro {

class GameServerStandIn;

/// The content store, on this machine: a news file with a line for every platform, and a
/// catalogue newer than the built-in one. Its sibling editions have store links and a banner to
/// download, Talbrisk is to come, Mirrowen is not out on any platform and is recommended instead,
/// with the advert's picture to download. Its rotations send the billboards to every source in
/// turn, and the energy bar has a third ad token, on the twelfth slot. Its house adverts are
/// the sibling editions' posters, and it trades adverts with two apps, each with a poster of its
/// own. Paths that it does not know
/// get a 404, which a catalogue's picture list takes as an answer.
///
///     ContentStoreStandIn store;
///     store.announceCatalogue(gameServer);
///     GameDriver game({.settings = store.settings()});
class ContentStoreStandIn {
public:
  static constexpr const char* newsPath = "/dud3o8d/news_info_v1.json";
  static constexpr const char* newsLine = "Doors open at eight tonight";
  static constexpr const char* catalogueVersion = "1.02.00";
  /// Zimra's banner as the catalogue names it, which only the store has.
  static constexpr const char* downloadedBanner = "banner_Zimra_v2.png";

  static constexpr const char* houseListPath = "/adHandler/houseAds_v2.json";
  static constexpr const char* tradedListPath = "/adHandler/tradedAds_v3.json";
  /// The traded adverts' pictures, below "/cross_pr/partners/".
  static constexpr const char* lanternPoster = "lanternfield_200.png";
  static constexpr const char* orchardPoster = "orchardhop_200.png";

  ContentStoreStandIn();

  /// The house list: Ondrela's own poster, which never shows, and four sibling editions'.
  static Json houseList();
  /// The traded list, with its two apps for every shop and for televisions.
  static Json tradedList();
  /// A lantern over a field at dusk, or an orchard in the sun, 200 pixels a side.
  static std::string tradedPoster(const std::string& name);

  /// What points the game at it.
  Json settings() const;
  /// Has the game server announce this store's catalogue.
  void announceCatalogue(GameServerStandIn& gameServer) const;
  /// As the game keeps it once downloaded.
  static std::string catalogueText();
  /// The picture of the recommended advert, which the catalogue keeps in the temporary directory.
  static std::string advertPicture();
  static std::string bannerPicture();

  const LoopbackServer& loopback() const { return loopback_; }
  /// For another stand-in that lies on the same store.
  LoopbackServer& loopback() { return loopback_; }

private:
  LoopbackServer loopback_;
};

}  // namespace vantoro
