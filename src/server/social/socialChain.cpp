// The chain of the social log-in: the profile, the business ids and token, the friends who play
// each sibling edition and the friend list, each answer asking for the next.

#include "server/social/socialLogin.hpp"

#include <algorithm>

#include "platform/device/settings.hpp"
#include "platform/json/json.hpp"
#include "platform/net/http.hpp"
#include "platform/net/url.hpp"
#include "platform/platform.hpp"
#include "platform/services/services.hpp"
#include "player/player.hpp"
#include "player/profile.hpp"
#include "server/account/loginOwner.hpp"
#include "server/game/remoteConnect.hpp"
#include "server/game/saveSync.hpp"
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

namespace vantoro {
namespace {

using Command = SocialCommand;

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

/// An id as text, which the graph may send as a number.
std::optional<std::string> graphID(const Json& value) {
  if (value.isContainer() || value.isBool()) return {};
  auto id = value.toString();
  if (!id || id->empty()) return {};
  return id;
}

}  // namespace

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
  if (!isDeviceFlow()) login_.setSocialEmail(reply["email"].toString());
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
  askNextSocialContext();
}

void SocialLogin::askNextSocialContext() {
  if (socialTargets_.empty() || context_.catList.startUp().socialCheckOff) {
    return endSocialContext();
  }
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
  // The editions are asked for again only at the start, or the list would never run out.
  if (!socialTargets_.empty()) return askNextSocialContext();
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

}  // namespace vantoro
