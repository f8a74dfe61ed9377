/*
 * Hands out the members of one FakeServices as a platform's services, without giving up their
 * ownership.
 */
#include "support/fakeServices.hpp"

namespace vantoro {
namespace {

// The second parameter takes no part in deduction, so the slot alone settles the type and a fake
// converts to its interface.
template <class Service>
void lend(std::shared_ptr<Service>& slot, std::type_identity_t<Service>& fake) {
  // Shares ownership with an empty pointer, so there is no count and nothing is deleted when the
  // last copy goes.
  slot = std::shared_ptr<Service>(std::shared_ptr<void>(), &fake);
}

}  // namespace

Services FakeServices::asServices() {
  Services services;
  lend(services.vibrator, vibrator);
  lend(services.accelerometer, accelerometer);
  lend(services.localNotices, localNotices);
  lend(services.push, push);
  lend(services.gameCenter, gameCenter);
  lend(services.playGames, playGames);
  lend(services.gameCircle, gameCircle);
  lend(services.shareSheet, shareSheet);
  lend(services.photoLibrary, photoLibrary);
  lend(services.mail, mail);
  lend(services.urlOpener, urlOpener);
  lend(services.ratingPopup, ratingPopup);
  lend(services.webViews, webViews);
  lend(services.analytics, analytics);
  lend(services.supportDesk, supportDesk);
  lend(services.videoAdverts, videoAdverts);
  lend(services.tvAdverts, tvAdverts);
  lend(services.surveys, surveys);
  lend(services.nativeAdverts, nativeAdverts);
  lend(services.zoneVideos, zoneVideos);
  lend(services.interstitials, interstitials);
  lend(services.rewardedViews, rewardedViews);
  return services;
}

}  // namespace vantoro
