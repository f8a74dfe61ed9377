#include "ads/ads.hpp"

namespace vantoro {

Ads::Ads()
    : adHandler(std::make_unique<AdHandler>()),
      lockAdHandler(std::make_unique<AdHandler>()),
      adTokenAdHandler(std::make_unique<AdHandler>()),
      fyberManager(std::make_unique<FyberManager>(events)),
      tvAdManager(std::make_unique<TvAdManager>(events)),
      pollfishManager(std::make_unique<PollfishManager>()),
      adToken(std::make_unique<AdToken>()),
      billboardAdHandler(std::make_unique<BillboardAdHandler>()),
      billboardVantoroAd(std::make_unique<BillboardSource>()),
      billboardTradedAd(std::make_unique<BillboardSource>()),
      billboardPlaymobAd(std::make_unique<BillboardSource>()),
      pubAdPopup(std::make_unique<PubAdPopup>()),
      fbAudienceManager(std::make_unique<FbAudienceManager>()),
      fbAdPopup(std::make_unique<FbAdPopup>()),
      playmobManager(std::make_unique<PlaymobManager>()),
      supportDesk(std::make_unique<SupportDesk>()),
      googleAnalytics(std::make_unique<GoogleAnalytics>()) {}

Ads::~Ads() = default;

}  // namespace vantoro
