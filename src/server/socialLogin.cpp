#include "server/socialLogin.hpp"

#include <algorithm>

#include "platform/alerts/activityIndicator.hpp"
#include "platform/alerts/alerts.hpp"
#include "platform/core/clock.hpp"
#include "platform/device/settings.hpp"
#include "platform/json/json.hpp"
#include "platform/net/http.hpp"
#include "platform/net/url.hpp"
#include "platform/platform.hpp"
#include "platform/services/services.hpp"
#include "platform/services/socialNetwork.hpp"
#include "player/player.hpp"
#include "player/profile.hpp"
#include "server/loginOwner.hpp"
#include "server/remoteConnect.hpp"
#include "server/saveSync.hpp"
#include "shared/catalogue/catList.hpp"
#include "shared/catalogue/catalogue.hpp"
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
using Phase = SocialSessionEvent::Phase;

/// A stored token is used again only with more than this left.
constexpr Seconds reuseMargin = 3600s;
/// In the simulator a stored token is taken for fresh.
constexpr Seconds simulatorTokenLife = 7200s;
/// A log-in asks for a new code after a refused token twice at most.
constexpr int mostRestarts = 3;
/// The wait of a log-in through the plug-in, and of a profile read again.
constexpr Milliseconds pluginWait = 15s;
/// The wait for the friends' pictures once the player is registered.
constexpr Milliseconds picturesWait = 30s;
/// How often a developer's build renews the session for the business ids.
constexpr int mostDebugRetries = 3;
/// What the plug-in's log-in asks to be allowed.
const std::vector<std::string> loginPermissions{"user_friends", "email"};
/// What the log-in by code is allowed, and so what a permission asked on that road can get.
constexpr std::string_view deviceScope[] = {"user_friends", "email"};
constexpr std::string_view socialContextFields = "context.fields(friends_using_app.limit(20))";

/// One step of the chain, as each road asks for it.
struct Step {
  Command command;
  std::string_view devicePath;
  std::string_view deviceFields;
  std::string_view pluginFields;
};

constexpr Step steps[] = {
    {Command::getUserInfo, "/v2.3/me", "id,name,first_name,last_name",
     "id,name,first_name,last_name"},
    {Command::getBusinessInfo, "/v2.6/me/ids_for_business", "", "ids_for_business"},
    {Command::getBusinessToken, "/v2.6/me", "token_for_business", "token_for_business"},
    {Command::getFriendsInfo, "/v2.3/me/friends", "", "friends"},
};

const Step* stepOf(Command command) {
  const auto found = std::ranges::find(steps, command, &Step::command);
  return found == std::end(steps) ? nullptr : found;
}

/// The entries of a list, whichever way the reply nests it.
const Json& listIn(const Json& reply, std::string_view key) {
  if (reply["data"].isArray()) return reply["data"];
  if (reply[key]["data"].isArray()) return reply[key]["data"];
  return reply[key];
}

/// Where a permission of that name stands in the log-in state; null for an unknown one.
SocialPermission LoginState::Social::*permissionNamed(std::string_view name) {
  if (name == "publish_actions") return &LoginState::Social::facebookPublishActions;
  if (name == "user_friends") return &LoginState::Social::facebookUserFriends;
  if (name == "email") return &LoginState::Social::facebookEmail;
  return nullptr;
}

/// An id as text, which the graph may send as a number.
std::optional<std::string> graphID(const Json& value) {
  if (value.isContainer() || value.isBool()) return {};
  auto id = value.toString();
  if (!id || id->empty()) return {};
  return id;
}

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

// Entries.

void SocialLogin::logInToFacebook(bool silent) {
  loginAttempts_ = 0;
  isSilentLogin_ = silent;
  restarts_ = 0;
  if (silent) {
    // Nothing reads the key; it is kept for the profile's other readers.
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

void SocialLogin::getPlayerPermissions(Outcome onComplete, std::string_view permission,
                                       bool askFirst) {
  answerPermission(false);  // One asked before and never answered.
  isAskingPermission_ = true;
  askedPermissions_.clear();
  if (!permission.empty()) askedPermissions_.emplace_back(permission);
  permissionAnswer_ = std::move(onComplete);
  if (!askFirst) return askPermissionNow();
  if (context_.screen.isTV) return declinePermissions();
  if (context_.login.social.facebookPublishActions.granted) return answerPermission(true);

  const Phrases& phrases = context_.phrases;
  std::string message = phrases("fbFeedPerm");
  if (context_.unique.key() == "Talbrisk") {
    message = "Let Vantoro Talbrisk tell your friends about your tournament wins on your feed.";
  }
  context_.platform.alerts.show(scope_,
                                {.title = phrases("fbGamesFeed"),
                                 .message = message,
                                 .buttons = {phrases("noThanks"), phrases("ok")},
                                 .onAnswer = [this](int button) {
                                   if (button == 2) {
                                     client_.events_.socialAction.emit("publish_actions", "accept");
                                     return askPermissionNow();
                                   }
                                   declinePermissions();
                                   context_.platform.alerts.show(
                                       scope_, {.title = context_.phrases("fbGamesFeed"),
                                                .message = context_.phrases("fbPermCancelled"),
                                                .buttons = {context_.phrases("ok")}});
                                 }});
}

void SocialLogin::askPermissionNow() {
  command_ = Command::getUserInfo;
  loginAttempts_ = 0;
  if (!canReach()) return refusePermissions();
  if (isDeviceFlow()) {
    isSilentLogin_ = false;
    restarts_ = 0;
    return deviceCodeLogin();
  }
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

// The plug-in's road.

void SocialLogin::pluginLogin() {
  client_.loginWait_.arm(pluginWait);
  if (!isSilentLogin_) context_.spinner.show();
  command_ = Command::getUserInfo;
  client_.events_.splashOnSuspend.emit(false);
  restorePluginSession();
  wrapperLogin(loginPermissions);
}

void SocialLogin::wrapperLogin(const std::vector<std::string>& permissions) {
  client_.events_.socialSessionOpening.emit();
  SocialNetwork& social = *context_.platform.services.social;
  if (!social.isAvailable()) return;
  if (!social.accessToken().empty() && command_ == Command::getUserInfo) {
    return runDeviceCommand();
  }
  if (isSilentLogin_ && social.accessToken().empty()) {
    // A check-in never asks the player to log in.
    return end(false);
  }
  social.login(permissions);
}

void SocialLogin::restorePluginSession() {
  SocialNetwork& social = *context_.platform.services.social;
  const LoginState::Social& stored = context_.login.social;
  if (!social.accessToken().empty() || stored.facebookToken.empty() || !stored.facebookExpiration ||
      *stored.facebookExpiration <= context_.platform.clock.now()) {
    return;
  }
  social.restoreSession(stored.facebookToken, *stored.facebookExpiration);
}

void SocialLogin::onPluginSession(const SocialSessionEvent& event) {
  if (isDeviceFlow()) return;
  client_.events_.splashOnSuspend.emit(true);
  if (command_ == Command::logout) return;
  if (command_ == Command::idle) {
    // A session that opens between log-ins is kept for the next one, which asks nothing more.
    if (event.phase == Phase::login) {
      saveToken(event.token, context_.platform.clock.now() + event.expiration);
    }
    return;
  }
  switch (event.phase) {
    case Phase::login:
      saveToken(event.token, context_.platform.clock.now() + event.expiration);
      return runDeviceCommand();
    case Phase::logout: return;
    case Phase::loginCancelled:
    case Phase::loginFailed: break;
  }
  popup_.close();
  if (isAskingPermission_) {
    refusePermissions();
    return end(false);
  }
  if (event.phase == Phase::loginCancelled) {
    // Shown even to a silent log-in: the player did cancel it.
    context_.platform.alerts.show(scope_, {.title = context_.phrases("loginFail"),
                                           .message = context_.phrases("fbLoginCanc"),
                                           .buttons = {context_.phrases("ok")}});
    fallBackToGameNetwork();
    return end(false);
  }
  if (command_ == Command::getBusinessInfo && loginAttempts_++ == 0) {
    return wrapperLogin(loginPermissions);
  }
  if (context_.config.isDebug) {
    // A developer learns why, even in a silent log-in.
    context_.platform.alerts.show(
        scope_, {.title = context_.phrases("loginFail"),
                 .message = context_.phrases("fbLoginFail1") + ": " + event.response,
                 .buttons = {context_.phrases("ok")}});
    fallBackToGameNetwork();
    return end(false);
  }
  fail();
}

void SocialLogin::onPluginRequest(bool isError, const std::string& response) {
  if (isDeviceFlow()) return;
  client_.events_.splashOnSuspend.emit(true);
  if (command_ == Command::logout) return;
  if (command_ == Command::idle) {
    isAskingPermission_ = false;
    return client_.loginWait_.end();
  }
  if (!isError) return onReply(response);
  if (isAskingPermission_) {
    isAskingPermission_ = false;
    answerPermission(false);
  }
  if (isOAuthError(response)) {
    // The graph no longer takes the session's token: it is dropped, so that the next log-in
    // opens a new session instead of trying it again. A request that got no answer, as when the
    // network is lost, says nothing of the token, which is kept.
    saveToken("", std::nullopt);
    context_.platform.services.social->logout();
  }
  if (context_.config.isDebug) return onDebugRequestError();
  const bool isRetried = command_ == Command::getUserInfo || command_ == Command::getBusinessInfo ||
                         command_ == Command::getBusinessToken ||
                         command_ == Command::getFriendsSocialContext;
  if (isRetried && loginAttempts_ == 0) {
    loginAttempts_ = 1;
    retryStep();
    // The step goes on without the spinner.
    return client_.loginWait_.end();
  }
  fail("reqFailed");
}

void SocialLogin::retryStep() {
  // A renewed session asks for the same step again.
  if (command_ == Command::getFriendsSocialContext) return startSocialContext();
  if (!context_.platform.services.social->accessToken().empty()) return runDeviceCommand();
  wrapperLogin(loginPermissions);
}

void SocialLogin::onDebugRequestError() {
  // A developer's build tries the profile once more and the business ids a few times, goes on
  // without the sibling editions' friends, and tells of no failure but hands the account back.
  switch (command_) {
    case Command::getUserInfo:
      if (loginAttempts_++ == 0) {
        retryStep();
        return client_.loginWait_.end();
      }
      break;
    case Command::getBusinessInfo:
      answerCheckIn(false);
      if (loginAttempts_++ < mostDebugRetries) {
        wrapperLogin(loginPermissions);
        return client_.loginWait_.end();
      }
      break;
    case Command::getFriendsSocialContext:
      if (checkinCallback_) {
        answerCheckIn(true);
        return end(true);
      }
      command_ = Command::getFriendsInfo;
      wrapperLogin(loginPermissions);
      return client_.loginWait_.end();
    default: break;
  }
  fallBackToGameNetwork();
  end(false);
}

// The road of the code.

void SocialLogin::deviceCodeLogin() {
  const LoginState::Social& social = context_.login.social;
  const EpochTime now = context_.platform.clock.now();
  if (context_.config.isSimulator && !social.facebookToken.empty()) {
    login_.setSocialToken(social.facebookToken, now + simulatorTokenLife);
  }
  if (command_ != Command::idle && command_ != Command::getUserInfo && !social.facebookID.empty()) {
    return runDeviceCommand();
  }
  if (!social.facebookToken.empty() && social.facebookExpiration &&
      *social.facebookExpiration > now + reuseMargin) {
    // Whatever was asked, the chain starts again at the profile.
    command_ = Command::getUserInfo;
    return runDeviceCommand();
  }
  if (isSilentLogin_) return end(false);
  context_.spinner.show();
  saveToken("", std::nullopt);
  command_ = Command::getTVAuthToken;
  runDeviceCommand();
}

void SocialLogin::runDeviceCommand() {
  if (command_ == Command::getTVAuthToken) {
    context_.platform.http.post(scope_, graphBase_ + std::string(deviceCodePath),
                                deviceCodeForm(clientToken_),
                                [this](const HttpResponse& response) { onCode(response.body); });
    return;
  }
  if (command_ == Command::getFriendsSocialContext) return startSocialContext();
  if (const Step* step = stepOf(command_)) {
    return send(step->devicePath, "me", isDeviceFlow() ? step->deviceFields : step->pluginFields);
  }
}

void SocialLogin::send(std::string_view devicePath, std::string_view pluginPath,
                       std::string_view fields, bool tokenFirst) {
  if (!isDeviceFlow()) {
    context_.platform.services.social->request(std::string(pluginPath), std::string(fields));
    return;
  }
  FormFields query;
  if (!fields.empty()) query.emplace_back("fields", std::string(fields));
  query.emplace(tokenFirst ? query.begin() : query.end(), "access_token",
                context_.login.social.facebookToken);
  const Command asked = command_;
  context_.platform.http.get(scope_, graphBase_ + std::string(devicePath) + "?" + encodeForm(query),
                             [this, asked](const HttpResponse& response) {
                               // A late answer of a step that was given up changes nothing.
                               if (command_ != asked) return;
                               if (response.body.empty()) return end(false);
                               onReply(response.body);
                             });
}

void SocialLogin::onCode(const std::string& body) {
  if (command_ != Command::getTVAuthToken) return;
  if (body.empty()) return end(false);
  if (isRefusedToken(body)) return onRefusedToken();
  const auto code = readDeviceCode(body);
  if (!code) {
    if (!isSilentLogin_) {
      context_.platform.alerts.show(scope_, {.title = context_.phrases("loginFail"),
                                             .message = context_.phrases("fbLoginFail2"),
                                             .buttons = {context_.phrases("ok")}});
    }
    fallBackToGameNetwork();
    return end(false);
  }
  context_.spinner.hide();
  popup_.open(code->verificationUri, code->userCode);
  pollScope_.clear();
  client_.loginWait_.arm(code->expiresIn);
  pollScope_.every(
      code->interval, [this, device = code->code] { pollDeviceLogin(device); }, code->pollCount());
}

void SocialLogin::pollDeviceLogin(const std::string& code) {
  context_.platform.http.post(
      pollScope_, graphBase_ + std::string(deviceStatusPath), deviceStatusForm(clientToken_, code),
      [this](const HttpResponse& response) {
        const DeviceStatus status = readDeviceStatus(response.body);
        if (status.kind != DeviceStatus::Kind::granted) return;
        pollScope_.clear();
        client_.loginWait_.end();
        saveToken(status.granted.token, context_.platform.clock.now() + status.granted.expiresIn);
        command_ = Command::getUserInfo;
        runDeviceCommand();
      });
}

void SocialLogin::onRefusedToken() {
  saveToken("", std::nullopt);
  if (std::exchange(isSilentLogin_, false)) return end(false);
  if (++restarts_ < mostRestarts) {
    command_ = Command::getTVAuthToken;
    return runDeviceCommand();
  }
  end(false);
}

// The chain's steps.

void SocialLogin::onReply(const std::string& body) {
  if (isDeviceFlow() && isRefusedToken(body)) return onRefusedToken();
  const Json reply = Json::parseOrNull(body);
  switch (command_) {
    case Command::getUserInfo: return readProfile(reply);
    case Command::getBusinessInfo: return readBusinessIDs(reply);
    case Command::getBusinessToken:
      if (const auto token = reply["token_for_business"].toString()) {
        login_.setTokenForBusiness(*token);
      }
      return startSocialContext();
    case Command::getFriendsSocialContext: return readSocialContext(reply);
    case Command::getFriendsInfo: return readFriends(reply);
    default: return;
  }
}

void SocialLogin::readProfile(const Json& reply) {
  auto id = graphID(reply["id"]);
  // Any other error than a refused token, or a profile without an id, ends the chain.
  if (!reply.isObject() || reply.has("error") || !id) return fail();
  // The plug-in's ids go into addresses as they are kept.
  if (!isDeviceFlow()) id = urlEscape(*id);
  const LoginState& state = context_.login;
  // Cleared by the scores page once it has shown the new player.
  if (state.social.facebookID.empty()) login_.setNewLogin(true);
  login_.setSocialProfile(*id, reply["name"].stringOr(), reply["first_name"].stringOr(),
                          reply["last_name"].stringOr());
  if (const auto token = reply["token_for_business"].toString()) login_.setTokenForBusiness(*token);
  if (!state.account.hasLoggedIn || state.account.userType != UserType::facebook) {
    login_.setUserType(UserType::facebook);
    const bool isLinked = std::ranges::any_of(state.account.linkedSocials, [](const auto& link) {
      return link.network == UserType::facebook;
    });
    if (!isLinked) {
      login_.linkSocial(
          {.network = UserType::facebook, .id = *id, .name = reply["name"].stringOr()}, false);
      login_.setFirstConnect(true);
    }
    if (!isDeviceFlow()) {
      // The friends are granted with the first profile that a check-in reads.
      isAskingPermission_ = true;
      askedPermissions_ = {"user_friends"};
    }
    command_ = Command::getBusinessInfo;
    return runDeviceCommand();
  }
  player_.saveGameData();
  if (isDeviceFlow()) {
    command_ = Command::getBusinessInfo;
    return runDeviceCommand();
  }
  if (!checkinCallback_) {
    // A player logged in already needs only the profile, or the permission it was read for.
    if (isAskingPermission_) grantPermissions();
    return end(true);
  }
  askedPermissions_ = {"user_friends"};
  if (isAskingPermission_) grantPermissions();
  command_ = Command::getBusinessInfo;
  runDeviceCommand();
}

void SocialLogin::readBusinessIDs(const Json& reply) {
  std::vector<std::string> ids;
  std::string joined;
  for (const Json& entry : listIn(reply, "ids_for_business").items()) {
    if (const auto id = graphID(entry["id"])) {
      ids.push_back(*id);
      joined += "," + *id;
    }
  }
  login_.setBusinessIDs(std::move(ids), std::move(joined));
  command_ = Command::getBusinessToken;
  runDeviceCommand();
}

void SocialLogin::startSocialContext() {
  const Catalogue& catalogue = context_.catList.startUp();
  if (!isDeviceFlow() && catalogue.socialCheck247) {
    for (std::string& target : socialContextTargets(catalogue, context_.unique.key())) {
      socialTargets_.push_back(std::move(target));
    }
  }
  if (socialTargets_.empty() || catalogue.socialCheckOff) return endSocialContext();
  command_ = Command::getFriendsSocialContext;
  const std::string app = std::move(socialTargets_.back());
  socialTargets_.pop_back();
  send("/" + urlEscape(app), app, socialContextFields, /*tokenFirst=*/true);
}

void SocialLogin::readSocialContext(const Json& reply) {
  for (const Json& entry : reply["context"]["friends_using_app"]["data"].items()) {
    const auto id = graphID(entry["id"]);
    if (id && std::ranges::count(socialContextFriends_, *id) == 0) {
      socialContextFriends_.push_back(*id);
    }
  }
  if (!socialTargets_.empty()) return startSocialContext();
  socialContextStr_.clear();
  for (const std::string& id : socialContextFriends_) socialContextStr_ += "," + id;
  endSocialContext();
}

void SocialLogin::endSocialContext() {
  if (checkinCallback_) {
    // A check-in reads no further: it refreshes the friends itself.
    answerCheckIn(true);
    return end(true);
  }
  command_ = Command::getFriendsInfo;
  runDeviceCommand();
}

void SocialLogin::readFriends(const Json& reply) {
  if (!isDeviceFlow()) command_ = Command::idle;
  login_.setUserType(UserType::facebook);
  const Json& list = isDeviceFlow() ? reply["data"] : listIn(reply, "friends");
  if (!list.isArray()) return end(false);
  std::vector<SocialFriend> friends;
  for (const Json& entry : list.items()) {
    if (const auto id = graphID(entry["id"])) {
      friends.push_back({.id = *id, .name = entry["name"].stringOr()});
    }
  }
  std::ranges::stable_sort(friends, {}, &SocialFriend::name);
  std::string joined;
  for (const SocialFriend& friendRecord : friends) {
    joined += (joined.empty() ? "" : ",") + friendRecord.id;
  }
  login_.setFriends(std::move(friends), std::move(joined));
  command_ = Command::idle;
  // A permission asked on the road of the code is granted with the list.
  if (isDeviceFlow() && isAskingPermission_) grantPermissions();
  registerAfterSocialLogin();
  player_.energy.setFriendsMultiplier();
  popup_.close();
  if (onChainEnded) onChainEnded(true);
}

// After the chain.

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

// One-shot answers.

void SocialLogin::answerCheckIn(bool isRead) {
  if (auto onChecked = std::exchange(checkinCallback_, nullptr)) onChecked(isRead);
}

void SocialLogin::grantPermissions() {
  isAskingPermission_ = false;
  bool changed = false;
  bool isGranted = true;
  for (const std::string& name : askedPermissions_) {
    const auto permission = permissionNamed(name);
    if (permission == nullptr) continue;
    // The log-in by code can be granted only what its scope names.
    const bool canGrant = !isDeviceFlow() || std::ranges::count(deviceScope, name) > 0;
    if (!canGrant) {
      isGranted = false;
      continue;
    }
    if (!(context_.login.social.*permission).granted) {
      login_.setPermission(permission, {.granted = true, .refused = false});
      changed = true;
    }
  }
  if (changed) player_.saveGameData();
  answerPermission(isGranted);
}

void SocialLogin::refusePermissions() {
  isAskingPermission_ = false;
  bool changed = false;
  for (const std::string& name : askedPermissions_) {
    const auto permission = permissionNamed(name);
    if (permission != nullptr && !(context_.login.social.*permission).granted) {
      login_.setPermission(permission, {.granted = false, .refused = true});
      changed = true;
    }
  }
  if (changed) player_.saveGameData();
  answerPermission(false);
}

void SocialLogin::declinePermissions() {
  // The player said no before the network was asked: only publishing counts as refused.
  if (std::ranges::count(askedPermissions_, "publish_actions") > 0 &&
      !context_.login.social.facebookPublishActions.granted) {
    login_.setPermission(&LoginState::Social::facebookPublishActions,
                         {.granted = false, .refused = true});
    isAskingPermission_ = false;
    player_.saveGameData();
    client_.events_.socialAction.emit("publish_actions", "cancel");
  }
  answerPermission(false);
}

void SocialLogin::answerPermission(bool isGranted) {
  if (auto onComplete = std::exchange(permissionAnswer_, nullptr)) onComplete(isGranted);
}

}  // namespace vantoro
