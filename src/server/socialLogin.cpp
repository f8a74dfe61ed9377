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
#include "server/loginOwner.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/loginState.hpp"
#include "shared/state/visibleArea.hpp"
#include "shared/widgets/spinner.hpp"

namespace vantoro {
namespace {

using Command = SocialCommand;

/// A stored token is used again only with more than this left.
constexpr Seconds reuseMargin = 3600s;
/// In the simulator a stored token is taken for fresh.
constexpr Seconds simulatorTokenLife = 7200s;
/// A log-in asks for a new code after a refused token twice at most.
constexpr int mostRestarts = 3;
constexpr Milliseconds pluginWait = 15s;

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

}  // namespace

SocialLogin::SocialLogin(Context& context, LoginOwner& login, Player& player)
    : context_(context),
      login_(login),
      player_(player),
      graphBase_(graphBase(context.platform.settings)),
      clientToken_(clientAccessToken(context.unique.facebookAppID, context.unique.fbClient)),
      popup_(context),
      pollScope_(context.scheduler),
      scope_(context.scheduler) {
  SocialNetwork& social = *context.platform.services.social;
  scope_.listen(social.session, [this](const SocialSessionEvent& event) {
    if (isDeviceFlow() || command_ == Command::logout || command_ == Command::idle) return;
    if (event.phase == SocialSessionEvent::Phase::login) {
      saveToken(event.token, context_.platform.clock.now() + event.expiration);
      runDeviceCommand();
      return;
    }
    if (event.phase == SocialSessionEvent::Phase::logout) return;
    popup_.close();
    fail();
  });
  scope_.listen(social.requested, [this](const SocialRequestEvent& event) {
    if (isDeviceFlow() || command_ == Command::logout || command_ == Command::idle) return;
    if (event.isError) return fail();
    onReply(event.response);
  });
  scope_.listen(social.codeIssued, [this](const SocialCode& code) {
    context_.spinner.hide();
    popup_.open(code.verificationUri, code.userCode);
  });
  popup_.onCancel = [this] {
    // The plug-in gives up waiting; a code shown by the game itself stays good until it expires.
    if (!isDeviceFlow()) context_.platform.services.social->cancelLogin();
  };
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
  isSilentLogin_ = silent;
  restarts_ = 0;
  login_.setFriends({}, "");
  if (!canReach()) {
    command_ = Command::idle;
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

void SocialLogin::pluginLogin() {
  pollScope_.clear();
  pollScope_.after(pluginWait, [this] { endLoginWait(); });
  if (!isSilentLogin_) context_.spinner.show();
  command_ = Command::getUserInfo;
  context_.platform.services.social->login({"user_friends", "email"});
}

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
    command_ = Command::getUserInfo;
    return runDeviceCommand();
  }
  if (isSilentLogin_) {
    command_ = Command::idle;
    return;
  }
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
    return send(step->devicePath, isDeviceFlow() ? step->deviceFields : step->pluginFields);
  }
}

void SocialLogin::send(std::string_view path, std::string_view fields) {
  if (!isDeviceFlow()) {
    const std::string_view plain = path.substr(path.find('/', 1) + 1);
    context_.platform.services.social->request(std::string(plain.starts_with("me") ? "me" : plain),
                                               std::string(fields));
    return;
  }
  FormFields query;
  if (!fields.empty()) query.emplace_back("fields", std::string(fields));
  query.emplace_back("access_token", context_.login.social.facebookToken);
  const Command asked = command_;
  context_.platform.http.get(scope_, graphBase_ + std::string(path) + "?" + encodeForm(query),
                             [this, asked](const HttpResponse& response) {
                               // A late answer of a step that was given up changes nothing.
                               if (command_ != asked || response.body.empty()) {
                                 if (command_ == asked) end(false);
                                 return;
                               }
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
  pollScope_.after(code->expiresIn, [this] { endLoginWait(); });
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
        endLoginWait();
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
      command_ = Command::getFriendsSocialContext;
      return runDeviceCommand();
    case Command::getFriendsInfo: return readFriends(reply);
    default: return;
  }
}

void SocialLogin::readProfile(const Json& reply) {
  const auto id = reply["id"].toString();
  // Any other error than a refused token, or a profile without an id, ends the chain.
  if (!reply.isObject() || reply.has("error") || !id || id->empty()) return fail();
  const LoginState& state = context_.login;
  login_.setNewLogin(state.social.facebookID.empty());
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
  } else {
    player_.saveGameData();
  }
  command_ = Command::getBusinessInfo;
  runDeviceCommand();
}

void SocialLogin::readBusinessIDs(const Json& reply) {
  std::vector<std::string> ids;
  std::string joined;
  for (const Json& entry : listIn(reply, "ids_for_business").items()) {
    if (const auto id = entry["id"].toString(); id && !id->empty()) {
      ids.push_back(*id);
      joined += "," + *id;
    }
  }
  login_.setBusinessIDs(std::move(ids), std::move(joined));
  command_ = Command::getBusinessToken;
  runDeviceCommand();
}

void SocialLogin::startSocialContext() {
  // The sibling editions' friends come with the friends' pictures; the friend list follows.
  command_ = Command::getFriendsInfo;
  runDeviceCommand();
}

void SocialLogin::readFriends(const Json& reply) {
  login_.setUserType(UserType::facebook);
  const Json& list = listIn(reply, "friends");
  if (!list.isArray()) return end(false);
  std::vector<SocialFriend> friends;
  for (const Json& entry : list.items()) {
    const auto id = entry["id"].toString();
    if (id && !id->empty()) friends.push_back({.id = *id, .name = entry["name"].stringOr()});
  }
  std::ranges::stable_sort(friends, {}, &SocialFriend::name);
  std::string joined;
  for (const SocialFriend& friendRecord : friends) {
    joined += (joined.empty() ? "" : ",") + friendRecord.id;
  }
  login_.setFriends(std::move(friends), std::move(joined));
  registerAfterSocialLogin();
  popup_.close();
  end(true);
}

void SocialLogin::registerAfterSocialLogin() {
  player_.saveGameData();
  // The registration with the game server and the save choice follow here once the server client
  // registers players.
  endLoginWait();
}

void SocialLogin::fail() {
  if (!isSilentLogin_) {
    context_.platform.alerts.show(scope_, {.title = context_.phrases("loginFail"),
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
      login_.setUserType(link.network);
      return;
    }
  }
}

void SocialLogin::endLoginWait() {
  context_.spinner.hide();
  context_.platform.activityIndicator.setShown(false);
}

void SocialLogin::end(bool succeeded) {
  command_ = Command::idle;
  endLoginWait();
  if (onChainEnded) onChainEnded(succeeded);
}

void SocialLogin::saveToken(const std::string& token, std::optional<EpochTime> expiry) {
  login_.setSocialToken(token, expiry);
  player_.saveGameData();
}

}  // namespace vantoro
