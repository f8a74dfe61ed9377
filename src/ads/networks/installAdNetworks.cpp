/*
 * Builds the three network managers and the ad-token list and hands them to ads.
 */
#include "ads/ads.hpp"
#include "ads/networks/adNetworkHost.hpp"
#include "ads/networks/handheldAdverts.hpp"
#include "ads/networks/surveys.hpp"
#include "ads/networks/tvAdverts.hpp"
#include "ads/tokens/adTokenList.hpp"

namespace vantoro {

void installAdNetworks(Ads& ads, Context& context, Player& player, AdNetworkHost& host) {
  // The bundle is a local, but it holds only references, so a manager may keep a copy after this
  // returns.
  const AdNetworkParts parts{.context = context, .player = player, .ads = ads, .host = host};
  ads.fyberManager = std::make_unique<HandheldAdverts>(parts);
  ads.tvAdManager = std::make_unique<TvAdverts>(parts);
  ads.pollfishManager = std::make_unique<Surveys>(parts);
  ads.adToken = std::make_unique<AdTokenList>(context);
}

}  // namespace vantoro
