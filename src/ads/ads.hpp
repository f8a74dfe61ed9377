#pragma once

#include <memory>

#include "ads/adNetworks.hpp"
#include "ads/adRewards.hpp"
#include "ads/adToken.hpp"
#include "ads/advertRequest.hpp"
#include "ads/billboards.hpp"
#include "ads/partners.hpp"

namespace vantoro {

struct Context;
struct Server;

/// Adverts, partners and analytics. A test may put a fake in the place of any member, so reach them
/// through this record at each call and keep no reference.
struct Ads {
  Ads(Context& context, Player& player, Server& server);
  ~Ads();

  /// Whether a video advert can be offered away from a television: the simulator pretends to show
  /// one, and a desktop has none.
  bool offersHandheldVideos(bool isSimulator) const {
    return isSimulator || fyberManager->hasVideos();
  }

  AdEvents events;
  AdvertRequest request;
  AdRewards rewards;

  std::unique_ptr<AdHandler> adHandler;  ///< For energy.
  std::unique_ptr<AdHandler> lockAdHandler;
  std::unique_ptr<AdHandler> adTokenAdHandler;
  std::unique_ptr<FyberManager> fyberManager;
  std::unique_ptr<TvAdManager> tvAdManager;
  std::unique_ptr<PollfishManager> pollfishManager;
  std::unique_ptr<AdToken> adToken;

  std::unique_ptr<BillboardAdHandler> billboardAdHandler;
  std::unique_ptr<BillboardSource> billboardVantoroAd;
  std::unique_ptr<BillboardSource> billboardTradedAd;
  std::unique_ptr<BillboardSource> billboardPlaymobAd;
  std::unique_ptr<PubAdPopup> pubAdPopup;
  std::unique_ptr<FbAudienceManager> fbAudienceManager;
  std::unique_ptr<FbAdPopup> fbAdPopup;

  std::unique_ptr<PlaymobManager> playmobManager;
  std::unique_ptr<SupportDesk> supportDesk;
  std::unique_ptr<GoogleAnalytics> googleAnalytics;
};

}  // namespace vantoro
