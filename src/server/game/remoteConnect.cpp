/*
 * Builds the connection to the game server and holds its smaller jobs: passing logins on, asking
 * for the latest version, asking for a rating and fetching a television's home picture. The
 * constructor sets up the request sender, the save sync and the check-in flow, the last two of
 * which are handed this object. Login calls go to logins_, which may be missing, and those with an
 * outcome are then failed instead of left waiting. Pictures and alerts are started under scope_.
 */
#include "server/game/remoteConnect.hpp"

#include <cmath>

#include "platform/alerts/alerts.hpp"
#include "platform/device/device.hpp"
#include "platform/device/screen.hpp"
#include "platform/files/directory.hpp"
#include "platform/platform.hpp"
#include "platform/services/links.hpp"
#include "platform/services/services.hpp"
#include "player/player.hpp"
#include "server/account/loginOwner.hpp"
#include "server/client/serverSettings.hpp"
#include "server/game/checkInFlow.hpp"
#include "server/game/methodFields.hpp"
#include "server/game/saveSync.hpp"
#include "server/game/serverReplies.hpp"
#include "shared/catalogue/catList.hpp"
#include "shared/catalogue/downloads.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/net/storePage.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/visibleArea.hpp"
#include "shared/util/debugLog.hpp"

namespace vantoro {
namespace {

ServerSettings serverSettingsOf(const Context& context) {
  return readServerSettings(context.platform.settings, context.config, context.platform.device,
                            context.catList.startUp());
}

}  // namespace

int friendPictureSizeFor(double screenPixelWidth) {
  // Rounded before comparing, so a width of 1439.6 counts as 1440 and gives 256, while 639.4
  // becomes 639 and gives 64.
  const long pixels = std::lround(screenPixelWidth);
  if (pixels >= 1440) return 256;
  if (pixels >= 640) return 128;
  return 64;
}

// SaveSync and CheckInFlow are given *this while it is still being built. The picture size and the
// listener for written profiles are set in the body, so neither is there yet when those two are
// constructed.
RemoteConnect::RemoteConnect(Context& context, ServerEvents& events, LoginOwner& login,
                             Player& player)
    : context_(context),
      events_(events),
      login_(login),
      player_(player),
      loginWait_(context),
      requests_(context, player.progress().install, serverSettingsOf(context)),
      sync_(std::make_unique<SaveSync>(context, *this)),
      checkIn_(std::make_unique<CheckInFlow>(context, *this)),
      scope_(context.scheduler) {
  friendPictureSize_ = friendPictureSizeFor(context.platform.screen.metrics().pixelSize.x);
  // Removed first, the friends' files would be missing while the saved profile still names them.
  scope_.listen(player.profileWritten, [this] { removeForgottenFriends(); });
}

// Defined here because unique_ptr can only delete a complete type, and the headers of SaveSync and
// CheckInFlow are included above.
RemoteConnect::~RemoteConnect() = default;

void RemoteConnect::logInToFacebook(bool silent) {
  if (logins_) logins_->logInToFacebook(silent);
}

void RemoteConnect::gamenetworkLogin(std::string_view network, Outcome onFinished) {
  const auto type = fromText<UserType>(network);
  // Unknown names, none and Facebook all fail here; Facebook logins go through logInToFacebook.
  if (!logins_ || !type || *type == UserType::none || *type == UserType::facebook) {
    return fail(onFinished);
  }
  logins_->gamenetworkLogin(*type, std::move(onFinished));
}

void RemoteConnect::getPlayerPermissions(Outcome onComplete, std::string_view permission,
                                         bool askFirst) {
  if (!logins_) return fail(onComplete);
  logins_->getPlayerPermissions(std::move(onComplete), permission, askFirst);
}

void RemoteConnect::getPlayerInfo(Outcome callback, bool silent) {
  if (!logins_) return fail(callback);
  logins_->getPlayerInfo(std::move(callback), silent);
}

void RemoteConnect::getLatestFacebookFriends(Outcome callback) {
  if (!logins_) return fail(callback);
  logins_->getLatestFacebookFriends(std::move(callback));
}

// Sends the device's parameters besides what getLatestVersion sends; both answers are read by
// readLatestVersions, so a change there affects both.
void RemoteConnect::getLatestVersionCatalog(Callback<LatestVersions> callback) {
  ask(ServerMethod::getLatestVersionCatalog,
      Json::object({{"OS", std::string(context_.platform.device.platformName())},
                    {"quizname", context_.unique.key()},
                    {"params", deviceParams(context_)}}),
      std::move(callback), readLatestVersions);
}

void RemoteConnect::getLatestVersion(Callback<LatestVersions> callback) {
  ask(ServerMethod::getLatestVersion,
      Json::object({{"OS", std::string(context_.platform.device.platformName())},
                    {"quizname", context_.unique.key()}}),
      std::move(callback), readLatestVersions);
}

void RemoteConnect::callRateMePopup() {
  const Phrases& phrases = context_.phrases;
  const GameConfig& config = context_.config;
  const auto message = phrases.find("likeToRate");
  // A television outside Amazon's shop has no rating to offer; the simulator standing in for one
  // has none either.
  if (!message || (context_.screen.isTV && !config.isAmazon)) return;

  const auto answer = [this](int button) {
    // Closing the alert leaves no mark, so the player has not refused. Either button calls
    // refuseRating, even a yes, and does so before the event goes out, so its listeners find it
    // already done.
    if (button == Alert::cancelled) return;
    const bool willRate = button == 1;
    player_.refuseRating();
    events_.ratingAnswered.emit(willRate);
    if (willRate) openStoreToRate();
  };
  context_.platform.alerts.show(scope_,
                                {.title = phrases.fill("thankYou", context_.unique.fullQuizName),
                                 .message = *message,
                                 .buttons = {phrases.findOr("rateYes", "Happy to help"),
                                             phrases.findOr("rateNo", "Get lost")},
                                 .onAnswer = answer});
}

void RemoteConnect::openStoreToRate() const {
  // The order matters: the Amazon store is tried first and ends the job when it opens, then an
  // Android TV build gets the store's link, and the rating popup is left for the others.
  if (openInAmazonStore(context_)) return;
  if (context_.screen.isAndroidTVBuild) {
    context_.downloads.openLink(storeLink(context_));
    return;
  }
  context_.platform.services.ratingPopup->show(
      {.iosAppId = context_.unique.iTunesID,
       .androidStores = {context_.config.isAmazon ? "amazon" : "google"}});
}

void RemoteConnect::downloadHomePageImage() {
  const VisibleArea& screen = context_.screen;
  if (!screen.isAmazonTVBuild && !screen.isAndroidTVBuild) return;
  // The Amazon flag decides when both are set. The name is copied into the callback below, which
  // may run after this function has returned.
  const std::string file = screen.isAmazonTVBuild ? "Home_FireTV.png" : "Home_AndroidTV.png";
  // Without it the home page shows the copy that it was shipped with.
  context_.downloads.fetchPicture(
      scope_,
      {.url = context_.downloads.contentUrl("/catLists/downloads/" + file),
       .file = file,
       .directory = Directory::temporary},
      [this, file](bool isSaved) {
        if (!isSaved) context_.dprnt("[RC] home picture not downloaded", file);
      });
}

}  // namespace vantoro
