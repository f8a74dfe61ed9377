// The social log-in's entries, and what follows its chain: the registration, the save choice and
// the friends' pictures, and the endings that every road shares.

#include "server/social/socialLogin.hpp"

#include "platform/alerts/alerts.hpp"
#include "platform/device/settings.hpp"
#include "platform/json/json.hpp"
#include "platform/net/http.hpp"
#include "platform/platform.hpp"
#include "platform/services/services.hpp"
#include "platform/services/socialNetwork.hpp"
#include "player/player.hpp"
#include "player/profile.hpp"
#include "server/account/loginOwner.hpp"
#include "server/game/remoteConnect.hpp"
#include "server/game/saveSync.hpp"
#include "shared/catalogue/catList.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/net/connectivity.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/loginState.hpp"
#include "shared/state/visibleArea.hpp"
#include "shared/storage/jsonHandler.hpp"
#include "shared/widgets/spinner.hpp"

namespace vantoro {
namespace {

using Command = SocialCommand;

/// The wait for the friends' pictures once the player is registered.
constexpr Milliseconds picturesWait = 30s;

}  // namespace

SocialLogin::SocialLogin(Context& context, RemoteConnect& client, LoginOwner& login, Player& player)
    : context_(context),
      client_(client),
      login_(login),
      player_(player),
      graphBase_(graphBase(context.platform.settings)),
      clientToken_(clientAccessToken(context.unique.facebookAppID, context.unique.fbClient)),
      socialTargets_(socialContextTargets(context.catList.startUp(), context.unique.key())),
      popup_(context),
      pictures_(context, client, login, player),
      pollScope_(context.scheduler),
      scope_(context.scheduler) {
  SocialNetwork& social = *context.platform.services.social;
  scope_.listen(social.session,
                [this](const SocialSessionEvent& event) { onPluginSession(event); });
  scope_.listen(social.requested, [this](const SocialRequestEvent& event) {
    onPluginRequest(event.isError, event.response);
  });
  scope_.listen(social.dialog, [this](const SocialDialogEvent&) {
    if (!isDeviceFlow()) client_.events_.splashOnSuspend.emit(true);
  });
  scope_.listen(social.codeIssued, [this](const SocialCode& code) {
    context_.spinner.hide();
    popup_.open(code.verificationUri, code.userCode);
  });
  popup_.onCancel = [this] {
    // The plug-in gives up waiting; a code shown by the game itself stays good until it expires.
    if (!isDeviceFlow()) context_.platform.services.social->cancelLogin();
  };
  social.publishInstall();
}

SocialLogin::~SocialLogin() {
  popup_.onCancel = nullptr;
}

bool SocialLogin::isDeviceFlow() const {
  const GameConfig& config = context_.config;
  return context_.screen.isTV || config.isSimulator || config.isWindowsPhone();
}

bool SocialLogin::canReach() const {
  if (isDeviceFlow()) return !graphBase_.empty() && !clientToken_.empty();
  return context_.platform.services.social->isAvailable();
}

void SocialLogin::logInToFacebook(bool silent) {
  loginAttempts_ = 0;
  isSilentLogin_ = silent;
  restarts_ = 0;
  if (silent) {
    // The game itself never reads the key; the profile keeps it for its other readers.
    JsonHandler& store = context_.jsonHandler;
    Json profile = store.loadFile(profileFile);
    if (profile.isObject()) store.saveData(profile.set("shouldShowLogin", false), profileFile);
  }
  isFriendRefreshOnly_ = false;
  client_.events_.socialAction.emit("Connect", "click");
  login_.setFriends({}, context_.login.social.friendStr);
  if (!canReach()) {
    end(false);
    if (!silent) {
      context_.platform.alerts.show(scope_, {.title = context_.phrases("fbUnreachable"),
                                             .message = context_.phrases("checkNetwork"),
                                             .buttons = {context_.phrases("ok")}});
    }
    return;
  }
  if (isDeviceFlow()) return deviceCodeLogin();
  pluginLogin();
}

void SocialLogin::getLatestFacebookFriends(Outcome onDone) {
  if (!canReach() || !context_.connectivity.hasInternet()) {
    if (onDone) onDone(false);
    return;
  }
  if (auto earlier = std::exchange(friendsRefreshed_, nullptr)) earlier(false);
  friendsRefreshed_ = std::move(onDone);
  login_.setFriends({}, context_.login.social.friendStr);
  isFriendRefreshOnly_ = true;
  loginAttempts_ = 0;
  command_ = Command::getFriendsInfo;
  if (isDeviceFlow()) {
    // A refresh shows no code: without a stored token it fails.
    isSilentLogin_ = true;
    restarts_ = 0;
    return deviceCodeLogin();
  }
  restorePluginSession();
  runDeviceCommand();
}

void SocialLogin::getPlayerInfo(Outcome onChecked, bool silent) {
  if (command_ != Command::idle || !canReach()) {
    // A check-in that waited for a step under way would never hear of it.
    if (onChecked) onChecked(false);
    return;
  }
  loginAttempts_ = 0;
  restarts_ = 0;
  isFriendRefreshOnly_ = true;
  isSilentLogin_ = silent;
  command_ = Command::getUserInfo;
  client_.loginWait_.arm(pluginWait);
  checkinCallback_ = std::move(onChecked);
  if (isDeviceFlow()) return deviceCodeLogin();
  restorePluginSession();
  runDeviceCommand();
}

void SocialLogin::logOut() {
  command_ = Command::logout;
  pollScope_.clear();
  popup_.close();
  if (!isDeviceFlow()) context_.platform.services.social->logout();
  answerCheckIn(false);
  answerPermission(false);
  if (auto refreshed = std::exchange(friendsRefreshed_, nullptr)) refreshed(false);
  command_ = Command::idle;
  client_.loginWait_.end();
}

void SocialLogin::registerAfterSocialLogin() {
  player_.saveGameData();
  if (isFriendRefreshOnly_) return afterRegistration(CheckedInPlayer{});
  client_.createPlayer(scope_.guard([this](std::optional<CheckedInPlayer> checkedIn) {
    afterRegistration(std::move(checkedIn));
  }));
}

void SocialLogin::afterRegistration(std::optional<CheckedInPlayer> checkedIn) {
  client_.loginWait_.end();
  // The strip offers to log in no more.
  if (checkedIn && !isFriendRefreshOnly_ && context_.login.account.authenticated) {
    client_.events_.checkedInAsSocial.emit();
  }
  // A failed registration has nothing to merge; the server client has offered the reconnect.
  if (!checkedIn || checkedIn->comparison.lastSlot <= 0) {
    pictures_.noteSaveChoice(std::nullopt);
    return fetchFriendsPictures();
  }
  client_.sync_->socialLoginChoice(
      std::move(*checkedIn), [this](SaveChoice choice) { pictures_.noteSaveChoice(choice); },
      scope_.guard([this] { fetchFriendsPictures(); }));
}

void SocialLogin::fetchFriendsPictures() {
  if (auto refreshed = std::exchange(friendsRefreshed_, nullptr)) {
    pictures_.setRefreshCallback([refreshed = std::move(refreshed)] { refreshed(true); });
  }
  client_.loginWait_.arm(picturesWait);
  pictures_.getFriendsPics(/*reuseFiles=*/true, socialContextStr_);
}

void SocialLogin::fail(std::string_view title) {
  if (!isSilentLogin_) {
    context_.platform.alerts.show(scope_, {.title = context_.phrases(title),
                                           .message = context_.phrases("fbLoginFail2"),
                                           .buttons = {context_.phrases("ok")}});
  }
  fallBackToGameNetwork();
  end(false);
}

void SocialLogin::fallBackToGameNetwork() {
  if (isDeviceFlow()) popup_.close();
  for (const LinkedSocial& link : context_.login.account.linkedSocials) {
    if (link.network != UserType::facebook && link.playerID) {
      return login_.useLinkedAccount(link);
    }
  }
}

void SocialLogin::end(bool succeeded) {
  command_ = Command::idle;
  client_.loginWait_.end();
  answerCheckIn(false);
  if (isAskingPermission_) refusePermissions();
  if (!succeeded) {
    if (auto refreshed = std::exchange(friendsRefreshed_, nullptr)) refreshed(false);
  }
  if (onChainEnded) onChainEnded(succeeded);
}

void SocialLogin::saveToken(const std::string& token, std::optional<EpochTime> expiry) {
  login_.setSocialToken(token, expiry);
  player_.saveGameData();
}

void SocialLogin::answerCheckIn(bool isRead) {
  if (auto onChecked = std::exchange(checkinCallback_, nullptr)) onChecked(isRead);
}

}  // namespace vantoro
