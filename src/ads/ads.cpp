/*
 * Builds the record of advert, partner and analytics services, and gives the two video advert
 * managers the one `events` object that they share.
 */
#include "ads/ads.hpp"

#include "ads/analytics/measurementClient.hpp"
#include "ads/rotation/adRotation.hpp"

namespace vantoro {

// Members are built in their declared order: `events` exists before the managers that take it,
// while `billboardPlaymobAd` comes before `playmobManager`. The latter is therefore passed as the
// member itself, still empty, to be read later.
Ads::Ads(Context& context, Player& player, Server& server)
    : adHandler(std::make_unique<AdvertRotation>(context, RotationKind::energy)),
      lockAdHandler(std::make_unique<AdvertRotation>(context, RotationKind::lock)),
      adTokenAdHandler(std::make_unique<AdvertRotation>(context, RotationKind::adToken)),
      fyberManager(std::make_unique<FyberManager>(events)),
      tvAdManager(std::make_unique<TvAdManager>(events)),
      pollfishManager(std::make_unique<PollfishManager>()),
      adToken(std::make_unique<AdToken>()),
      billboardAdHandler(std::make_unique<BillboardRotation>(context)),
      billboardVantoroAd(makeHouseAdverts(context)),
      billboardTradedAd(makeTradedAdverts(context, server)),
      billboardPlaymobAd(makeCharityBillboard(playmobManager, server)),
      pubAdPopup(makeBillboardPopup(context, server)),
      fbAudienceManager(std::make_unique<FbAudienceManager>()),
      fbAdPopup(std::make_unique<FbAdPopup>()),
      playmobManager(makeCharityPartner(context)),
      supportDesk(makeSupportDesk(context, player)),
      googleAnalytics(std::make_unique<MeasurementClient>(context)) {}

Ads::~Ads() = default;

}  // namespace vantoro
