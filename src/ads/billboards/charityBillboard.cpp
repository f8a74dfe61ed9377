/*
 * Answers with the charity campaign's billboard when it has one, and otherwise hands the callback
 * on to getPubAdvert. The campaign is asked afresh at each getAd, so the answer can change during
 * a run. With a billboard the callback runs before getAd returns.
 */
#include "ads/billboards/charityBillboard.hpp"

#include "ads/partners.hpp"
#include "server/game/remoteConnect.hpp"
#include "server/server.hpp"

namespace vantoro {
namespace {

constexpr int charitySide = 200;

}  // namespace

void CharityBillboard::getAd(
    const std::function<void(std::optional<BillboardAdRecord>)>& callback) {
  const CharityCampaign& campaign = partner_->campaign();
  if (campaign.hasBillboard) {
    // opensPopup accepts this link by comparing it whole, without the scheme test.
    callback(BillboardAdRecord{.filename = campaign.billboard,
                               .clickUrl = std::string(charityShopLink),
                               .headline = campaign.bbTitle,
                               .body = campaign.bbDesc,
                               .tradeAdName = campaign.code,
                               .dimensions = {charitySide, charitySide},
                               .isPlaymobAd = true});
    return;
  }
  // The partner hands over one of our house adverts when it has none of its own.
  server_.remoteConnect->getPubAdvert(callback);
}

// The source keeps a reference to the unique_ptr itself, so the caller's pointer must outlive it
// and hold a partner whenever getAd runs.
std::unique_ptr<BillboardSource> makeCharityBillboard(std::unique_ptr<PlaymobManager>& partner,
                                                      Server& server) {
  return std::make_unique<CharityBillboard>(partner, server);
}

}  // namespace vantoro
