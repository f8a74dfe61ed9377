#pragma once

#include <memory>

namespace vantoro {

class Accelerometer;        // platform/services/sensors.hpp
class AnimatedPictures;     // platform/services/animatedPictures.hpp
class EventAnalytics;       // platform/services/eventAnalytics.hpp
class GameNetwork;          // platform/services/gameNetwork.hpp
class InterstitialService;  // platform/services/adverts.hpp
class LocalNotices;         // platform/services/notices.hpp
class MailComposer;         // platform/services/sharing.hpp
class NativeAdvertService;  // platform/services/nativeAdverts.hpp
class PhotoLibrary;         // platform/services/sharing.hpp
class PushService;          // platform/services/notices.hpp
class RatingPopup;          // platform/services/links.hpp
class RewardedViewService;  // platform/services/adverts.hpp
class ShareSheet;           // platform/services/sharing.hpp
class SocialNetwork;        // platform/services/socialNetwork.hpp
class SupportDeskSdk;       // platform/services/supportDesk.hpp
class SurveyService;        // platform/services/adverts.hpp
class TvAdvertService;      // platform/services/adverts.hpp
class UrlOpener;            // platform/services/links.hpp
class Vibrator;             // platform/services/sensors.hpp
class VideoAdvertService;   // platform/services/adverts.hpp
class WebViews;             // platform/services/webView.hpp
class ZoneVideoService;     // platform/services/adverts.hpp

/// The services of the device and of outside vendors. None is ever null.
///
/// Each base class is the service of a device that lacks it: it says that it is unavailable and
/// reports failure, never a made-up success. A shell or a test puts in what it really has, before
/// the game is built. A callback may come at once or in a later frame; guard it.
struct Services {
  Services();

  std::shared_ptr<Vibrator> vibrator;
  std::shared_ptr<Accelerometer> accelerometer;
  std::shared_ptr<LocalNotices> localNotices;
  std::shared_ptr<PushService> push;
  std::shared_ptr<GameNetwork> gameCenter;
  std::shared_ptr<GameNetwork> playGames;
  std::shared_ptr<GameNetwork> gameCircle;
  std::shared_ptr<SocialNetwork> social;
  std::shared_ptr<ShareSheet> shareSheet;
  std::shared_ptr<PhotoLibrary> photoLibrary;
  std::shared_ptr<MailComposer> mail;
  std::shared_ptr<UrlOpener> urlOpener;
  std::shared_ptr<RatingPopup> ratingPopup;
  std::shared_ptr<WebViews> webViews;
  std::shared_ptr<AnimatedPictures> animatedPictures;
  std::shared_ptr<EventAnalytics> analytics;
  std::shared_ptr<SupportDeskSdk> supportDesk;
  std::shared_ptr<VideoAdvertService> videoAdverts;
  std::shared_ptr<TvAdvertService> tvAdverts;
  std::shared_ptr<SurveyService> surveys;
  std::shared_ptr<NativeAdvertService> nativeAdverts;
  std::shared_ptr<ZoneVideoService> zoneVideos;
  std::shared_ptr<InterstitialService> interstitials;
  std::shared_ptr<RewardedViewService> rewardedViews;
};

}  // namespace vantoro
