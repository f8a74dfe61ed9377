/*
 * Gives a new Services a working object for each member, built from the plain base class, so that
 * callers can ask a service whether it is available without testing the pointer first. Later
 * assignments swap single members for real implementations. The service headers are included here
 * because make_shared needs complete types, while services.hpp only declares them.
 */
#include "platform/services/services.hpp"

#include "platform/services/adverts.hpp"
#include "platform/services/animatedPictures.hpp"
#include "platform/services/eventAnalytics.hpp"
#include "platform/services/gameNetwork.hpp"
#include "platform/services/links.hpp"
#include "platform/services/nativeAdverts.hpp"
#include "platform/services/notices.hpp"
#include "platform/services/sensors.hpp"
#include "platform/services/sharing.hpp"
#include "platform/services/socialNetwork.hpp"
#include "platform/services/supportDesk.hpp"
#include "platform/services/webView.hpp"

namespace vantoro {

// A member added to the struct but not listed here would start as a null pointer. The three game
// networks share a class but are separate objects, so replacing one leaves the other two as they
// were.
Services::Services()
    : vibrator(std::make_shared<Vibrator>()),
      accelerometer(std::make_shared<Accelerometer>()),
      localNotices(std::make_shared<LocalNotices>()),
      push(std::make_shared<PushService>()),
      gameCenter(std::make_shared<GameNetwork>()),
      playGames(std::make_shared<GameNetwork>()),
      gameCircle(std::make_shared<GameNetwork>()),
      social(std::make_shared<SocialNetwork>()),
      shareSheet(std::make_shared<ShareSheet>()),
      photoLibrary(std::make_shared<PhotoLibrary>()),
      mail(std::make_shared<MailComposer>()),
      urlOpener(std::make_shared<UrlOpener>()),
      ratingPopup(std::make_shared<RatingPopup>()),
      webViews(std::make_shared<WebViews>()),
      animatedPictures(std::make_shared<AnimatedPictures>()),
      analytics(std::make_shared<EventAnalytics>()),
      supportDesk(std::make_shared<SupportDeskSdk>()),
      videoAdverts(std::make_shared<VideoAdvertService>()),
      tvAdverts(std::make_shared<TvAdvertService>()),
      surveys(std::make_shared<SurveyService>()),
      nativeAdverts(std::make_shared<NativeAdvertService>()),
      zoneVideos(std::make_shared<ZoneVideoService>()),
      interstitials(std::make_shared<InterstitialService>()),
      rewardedViews(std::make_shared<RewardedViewService>()) {}

}  // namespace vantoro
