#include "ads/ads.hpp"

#include "ads/analytics/measurementClient.hpp"
#include "ads/rotation/adRotation.hpp"

namespace vantoro {

Ads::Ads(Context& context, Player& player)
    : adHandler(std::make_unique<AdvertRotation>(context, RotationKind::energy)),
      lockAdHandler(std::make_unique<AdvertRotation>(context, RotationKind::lock)),
      adTokenAdHandler(std::make_unique<AdvertRotation>(context, RotationKind::adToken)),
      fyberManager(std::make_unique<FyberManager>(events)),
      tvAdManager(std::make_unique<TvAdManager>(events)),
      pollfishManager(std::make_unique<PollfishManager>()),
      adToken(std::make_unique<AdToken>()),
      billboardAdHandler(std::make_unique<BillboardRotation>(context)),
      billboardVantoroAd(std::make_unique<BillboardSource>()),
      billboardTradedAd(std::make_unique<BillboardSource>()),
      billboardPlaymobAd(std::make_unique<BillboardSource>()),
      pubAdPopup(std::make_unique<PubAdPopup>()),
      fbAudienceManager(std::make_unique<FbAudienceManager>()),
      fbAdPopup(std::make_unique<FbAdPopup>()),
      playmobManager(makeCharityPartner(context)),
      supportDesk(makeSupportDesk(context, player)),
      googleAnalytics(std::make_unique<MeasurementClient>(context)) {}

Ads::~Ads() = default;

}  // namespace vantoro
