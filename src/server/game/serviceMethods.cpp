// The server client's methods for the push service, install attribution and the questions that
// players write.

#include <algorithm>

#include "platform/device/device.hpp"
#include "platform/device/settings.hpp"
#include "platform/platform.hpp"
#include "player/player.hpp"
#include "server/client/pushRegistration.hpp"
#include "server/client/serverIdentity.hpp"
#include "server/client/serverRequests.hpp"
#include "server/game/methodFields.hpp"
#include "server/game/progressReplies.hpp"
#include "server/game/remoteConnect.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/util/debugLog.hpp"

namespace vantoro {
namespace {

/// What the platform gives for a device that has no id.
constexpr std::string_view unknownDevice = "unknown device";
/// How many questions the server hands out for a round.
constexpr int communityRound = 8;
/// What an anonymous player sends for their ids.
constexpr const char* unknownPlayer = "unknown";

/// There is a push service and a known device for it.
bool canUsePushService(const PushRegistration* push, const std::string& device) {
  // The null test has to stay here, since the push methods dereference push_ once this has passed.
  return push != nullptr && !device.empty() && device != unknownDevice;
}

// Half a pair counts as none: with either text empty, pushParams leaves both fields out and
// publishPushGameThrive fails.
bool hasPushIDs(const PushRegistration& push) {
  return !push.gamethrivePushToken.empty() && !push.gamethrivePlayerID.empty();
}

/// The player's id for the push methods: only one that the server has given.
void addPlayerID(Json& params, const std::string& userID) {
  // The id is tested as a number but sent as its text. One that gives no number above zero leaves
  // "playerid" out of the form altogether.
  const auto number = Json(userID).toInt64();
  if (number && *number > 0) params.set("playerid", userID);
}

// The question's own number is not part of the record; submitUGC sends it as a separate field.
Json questionRecord(const CommunityQuestion& question) {
  return Json::object({{"q", question.q}, {"o", Json::arrayOf(question.o)}, {"a", question.a}});
}

}  // namespace

// The part of the form that both push methods share; they add their own fields to the copy they
// get. It dereferences push_ without a test, so a caller has to pass canUsePushService first.
Json RemoteConnect::pushParams() const {
  Json params = deviceParams(context_);
  // errorReport builds on the same device fields and keeps this one; the push methods go without
  // it.
  params.erase("gameversion");
  params.set("deviceid", player_.progress().install.deviceid);
  if (hasPushIDs(*push_)) {
    params.set("gamethriveid", push_->gamethrivePlayerID);
    params.set("gamethrivetoken", push_->gamethrivePushToken);
  }
  addPlayerID(params, context_.login.account.userID);
  return params;
}

// Registers the device's endpoint with the server. With no push service, no known device or the
// Amazon edition it returns at once, and the callback does not run.
void RemoteConnect::createPushEndpoint(Outcome callback, std::string_view token) {
  const std::string& device = player_.progress().install.deviceid;
  if (!canUsePushService(push_, device) || context_.config.isAmazon) return;
  const ServerSettings& settings = requests_.settings();
  std::string given(token);
  // An empty token is filled in before sending. In test mode with both push ids it becomes the
  // endpoint of the test settings; otherwise it is "not set" with the device id straight after it,
  // so device ab12 gives "not setab12".
  if (given.empty()) {
    const bool isTestToken = settings.isTestMode && hasPushIDs(*push_);
    given = isTestToken ? settings.testPush.endpoint : "not set" + device;
  }
  Json params = pushParams();
  params.set("token", given);
  // Not a plain flag: 2 once the win screen has been shown, 1 until then.
  params.set("completed", player_.progress().counters.hasShownWinScreen ? 2 : 1);
  ask<bool>(ServerMethod::createPushEndpoint,
            Json::object({{"OS", std::string(context_.platform.device.platformName())},
                          {"quizname", context_.unique.key()},
                          {"params", std::move(params)}}),
            asCallback(std::move(callback)), readRegistered);
}

// Registers again with the endpoint that push_ holds at this moment. Only the push token is
// required here, not the player id beside it; if that id is empty the request still goes out, but
// pushParams leaves both out.
void RemoteConnect::updatePushsettings() {
  if (push_ == nullptr || push_->gamethrivePushToken.empty() ||
      player_.progress().install.deviceid.empty()) {
    return;
  }
  // The result is only logged. An empty endpoint is filled in by createPushEndpoint like any other
  // empty token.
  createPushEndpoint(
      [this](bool isRegistered) {
        context_.dprnt("[RC] push endpoint", isRegistered ? "registered" : "not registered");
      },
      push_->endpoint);
}

// Asks the server to push a message of this type to the player's friends. There are two early
// ends: without a push service or a known device nothing happens at all, while missing push ids,
// log-in or friends are reported to the callback as a failure.
void RemoteConnect::publishPushGameThrive(Outcome callback, std::string_view messageType) {
  if (!canUsePushService(push_, player_.progress().install.deviceid)) return;
  const LoginState& login = context_.login;
  std::vector<std::string> ids;
  // Friends are addressed by player id, so those without one are passed over; the list can end up
  // empty although the table is not.
  for (const FriendRecord& friendRecord : login.social.quizFriendsTable) {
    if (!friendRecord.player_id.empty()) ids.push_back(friendRecord.player_id);
  }
  // Taken before the test list replaces the ids, so it speaks of the player's own friends in test
  // mode too.
  const bool hasFriends = !ids.empty();
  // A test device has friends of its own, whom the server knows.
  const ServerSettings& settings = requests_.settings();
  if (settings.isTestMode) ids = settings.testPush.friendPlayerIDs;
  std::string friends;
  // The comma goes before each id but the first: 12 and 34 give "12,34", and a single id has no
  // comma.
  for (const std::string& id : ids) friends += (friends.empty() ? "" : ",") + id;
  if (!hasPushIDs(*push_) || !login.account.hasLoggedIn || !hasFriends) {
    return fail(callback);
  }
  Json params = pushParams();
  params.set("user_name", login.social.facebookName);
  params.set("message_type", std::string(messageType));
  params.set("nice_name", context_.unique.fullQuizName);
  params.set("friendsStr", friends);
  ask<bool>(ServerMethod::publishPushGameThrive,
            Json::object({{"OS", std::string(context_.platform.device.platformName())},
                          {"quizname", context_.unique.key()},
                          {"params", std::move(params)}}),
            asCallback(std::move(callback)), readSent);
}

// Reports the installation and hands back what the server knows of its source. It uses send
// instead of ask because the callback needs the raw outcome, to tell an answer without "d" from
// one that cannot be read. In the simulator, or before there is a device id, nothing is sent and
// the callback does not run.
void RemoteConnect::trackAttribution(Callback<InstallAttribution> callback) {
  const std::string& device = player_.progress().install.deviceid;
  if (device.empty() || context_.config.isSimulator) return;
  const std::string& model = context_.platform.device.model;
  // An answer that names no device is only logged; one that names it badly fails.
  ServerRequests::Ended onEnded;
  if (callback) {
    // Three ways to end: an answer without "d" is logged and the callback stays silent, an answer
    // with it goes through the reader, and a request without an answer gives the callback nothing.
    onEnded = [this, callback](const ServerOutcome& outcome) {
      if (outcome.isAnswered() && !outcome.reply.has("d")) {
        return context_.dprnt("[RC] trackAttribution", "answered without a device");
      }
      callback(outcome.isAnswered() ? readInstallAttribution(outcome.reply) : std::nullopt);
    };
  }
  const bool isSent =
      requests_.send({.method = ServerMethod::trackAttribution,
                      .fields = Json::object({{"d", device},
                                              {"g", context_.unique.key()},
                                              {"s", storeLabel(context_)},
                                              {"c", countryOrNil(context_)},
                                              {"m", model.empty() ? "unknown" : model}})},
                     std::move(onEnded));
  // The handler captured its own copy of the callback, so this one is still usable after the move
  // and can report a request that was not sent.
  if (!isSent && callback) callback({});
}

// The fields that the four community methods start from; each adds its own to the copy, and
// submitUGC also takes one out.
Json RemoteConnect::communityFields() const {
  const LoginState& login = context_.login;
  const bool isKnown = login.account.authenticated;
  // One flag decides all three: an authenticated player sends both real ids and "no", any other
  // player sends "unknown" twice and "yes". The device id goes along in both cases.
  return Json::object({{"player_id", isKnown ? login.account.userID : unknownPlayer},
                       {"facebook_id", isKnown ? login.social.facebookID : unknownPlayer},
                       {"authenticate", isKnown ? "no" : "yes"},
                       {"version", context_.config.versionNumber},
                       {"os", std::string(context_.platform.device.platformName())},
                       {"quizname", context_.unique.key()},
                       {"device_id", player_.progress().install.deviceid},
                       {"language", std::string(toText(context_.phrases.langInUse()))}});
}

// Sends the same fields as getUGC, with the same round size and difficulty; the two differ in the
// method called and the reader of the answer.
void RemoteConnect::getInfoUGC(Callback<CommunityInfo> callback) {
  Json fields = communityFields();
  fields.set("collect", communityRound);
  fields.set("difficulty", 1);
  ask(ServerMethod::getInfoUGC, std::move(fields), std::move(callback), readCommunityInfo);
}

void RemoteConnect::getUGC(Callback<std::vector<CommunityQuestion>> callback) {
  Json fields = communityFields();
  fields.set("collect", communityRound);
  fields.set("difficulty", 1);
  ask(ServerMethod::getUGC, std::move(fields), std::move(callback), readCommunityQuestions);
}

void RemoteConnect::postUGCAnswer(Outcome callback, const std::vector<CommunityAnswer>& answers) {
  Json fields = communityFields();
  // A wrong answer is sent as its question's id alone.
  fields.set("answers", Json::arrayOf(answers, [](const CommunityAnswer& answer) {
               // A right answer to q1 and a wrong one to q2 give one element with qid q1 and
               // correct true, and one with qid q2 and nothing else. "correct" is not sent as
               // false.
               Json element = Json::object({{"qid", answer.qid}});
               if (answer.correct) element.set("correct", true);
               return element;
             }));
  ask<bool>(ServerMethod::postUGCAnswer, std::move(fields), asCallback(std::move(callback)),
            readPosted);
}

// Players who are not social ones are turned away before a form is built, and the callback hears a
// failure.
void RemoteConnect::submitUGC(Outcome callback, const CommunityQuestion& question, int difficulty) {
  if (!isSocialPlayer(context_.login.account)) return fail(callback);
  Json fields = communityFields();
  fields.erase("authenticate");
  // The record travels as JSON text inside a field, not as a nested object, unlike the answers of
  // postUGCAnswer, which go as a real array.
  fields.set("question", questionRecord(question).dump());
  fields.set("difficulty", difficulty);
  // A question that the server has numbered already is sent again under its number.
  if (!question.qid.empty()) fields.set("qid", question.qid);
  ask<bool>(ServerMethod::submitUGC, std::move(fields), asCallback(std::move(callback)),
            readPosted);
}

// Unlike trackAttribution, a missing device id does not stop this report: it goes out with
// "unknown" in its place.
void RemoteConnect::trackCrossPromo(const CrossPromo& promo, Outcome callback) {
  if (context_.config.isSimulator) return;
  const std::string& device = player_.progress().install.deviceid;
  const Json fields = Json::object({{"d", device.empty() ? "unknown" : device},
                                    {"p", promo.promotedGame},
                                    {"h", context_.unique.key()},
                                    {"s", storeLabel(context_)},
                                    {"c", countryOrNil(context_)},
                                    {"pl", promo.placement},
                                    {"i", promo.impression},
                                    {"cl", promo.click}});
  // The answer is only counted; a failure is the one thing that the caller hears of.
  Callback<bool> onFailure;
  if (callback) {
    // An answer that arrived passes without a call, so the callback can only ever be given false.
    onFailure = [callback](std::optional<bool> answer) {
      if (!answer) callback(false);
    };
  }
  // The reader does not look at the reply, so whatever the server answers counts as received.
  ask<bool>(ServerMethod::trackCrossPromo, fields, std::move(onFailure),
            [](const Json&) { return std::optional(true); });
}

// Tells the server about a request that failed, with what was sent, what came back and who was
// playing.
void RemoteConnect::errorReport(const FailedRequest& request, std::string_view receivedLog,
                                std::string_view methodTarget, std::string_view error) {
  const LoginState& login = context_.login;
  // The values to be masked in both logs below. Anything new that carries text of a request or
  // reply has to go through this list too. A missing salt goes in as an empty text.
  const std::vector<std::string> secrets{login.social.facebookToken,
                                         login.account.salt.value_or(""), requests_.messageKey()};
  const Json sentLog = Json::object({{"timeout", static_cast<int>(request.networkTimeout.count())},
                                     {"body", redact(request.body, secrets)}});
  Json params = deviceParams(context_);
  if (!login.social.facebookName.empty()) params.set("facebookName", login.social.facebookName);
  if (login.account.userType != UserType::none) {
    params.set("userType", std::string(toText(login.account.userType)));
  }
  params.set("sentLog", sentLog.dump());
  params.set("receivedLog", withoutSecrets(receivedLog, secrets));
  params.set("methodTarget", std::string(methodTarget));
  params.set("error", std::string(error));
  const LoginState::GameNetwork& network = login.gameNetwork;
  // The first match wins: the Android name on Android, else the iOS name on iOS or in test mode.
  // An Android device in test mode without a name of its own therefore sends the iOS name if there
  // is one.
  if (context_.config.isAndroid() && !network.GPUserName.empty()) {
    params.set("networkName", network.GPUserName);
  } else if ((context_.config.isIOS() || requests_.settings().isTestMode) &&
             !network.iOSUserName.empty()) {
    params.set("networkName", network.iOSUserName);
  }
  params.set("authenticated", login.account.authenticated);
  ask<bool>(ServerMethod::errorReport,
            Json::object({{"OS", std::string(context_.platform.device.platformName())},
                          {"quizname", context_.unique.key()},
                          {"params", std::move(params)}}),
            {}, readPosted);
}

// The callback can tell two failures apart: isError is set when the network failed, timed out or
// the request was not sent, and nothing is given when the server's side ended badly or its reply
// could not be read.
void RemoteConnect::getImageAuth(Callback<ImageAuthKeys> callback) {
  using Ending = ServerOutcome::Ending;
  ServerRequests::Ended onEnded;
  if (callback) {
    onEnded = [callback](const ServerOutcome& outcome) {
      if (outcome.ending == Ending::timedOut || outcome.ending == Ending::networkError) {
        return callback(ImageAuthKeys{.isError = true});
      }
      callback(outcome.isAnswered() ? readImageAuth(outcome.reply) : std::nullopt);
    };
  }
  const bool isSent = requests_.send({.method = ServerMethod::getImageAuth,
                                      .fields = Json::object({{"game", context_.unique.key()}})},
                                     std::move(onEnded));
  // Reported as a network error and not as nothing, so that the caller treats it like a lost
  // connection.
  if (!isSent && callback) callback(ImageAuthKeys{.isError = true});
}

void RemoteConnect::postPicPurchase(std::string_view pictureID) {
  if (context_.config.isSimulator) return;
  const Settings& settings = context_.platform.settings;
  const std::string& device = player_.progress().install.deviceid;
  // Compares whole texts, so an id that is merely part of a listed one does not match.
  const auto isAmong = [](const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::count(ids, id) > 0;
  };
  // Our own players' and devices' purchases are kept apart from the stores'.
  const bool isOurs =
      isAmong(settings.texts("developerPlayerIDs"), context_.login.account.userID) ||
      (!device.empty() && device != unknownDevice &&
       isAmong(settings.texts("devDevices"), context_.platform.device.id));
  // Read, though nothing comes of it, so that an answer that makes no sense counts as a failure.
  ask<bool>(
      ServerMethod::postPicPurchase,
      Json::object(
          {{"image_id", std::string(pictureID)}, {"store", isOurs ? "dev" : storeLabel(context_)}}),
      [](std::optional<bool>) {}, readPosted);
}

void RemoteConnect::checkPicsTokens() {
  // One check at a time: the same flag is handed to ask below, and a call that comes while it is
  // set is dropped, not queued.
  if (busy().isCheckingPicsTokens) return;
  const LoginState& login = context_.login;
  const auto onGranted = [this](std::optional<bool> isGranted) {
    if (isGranted != false) return;
    ++player_.consumableData.imageTokens;
    // The new count is put down for saving together with the change, and only the file that holds
    // it.
    player_.requestSave({SavedFile::consumableData});
  };
  ask<bool>(ServerMethod::checkPicsTokens,
            Json::object({{"method", "checkPicsTokens"},
                          {"game", context_.unique.key()},
                          {"devicenumber", login.account.device_count},
                          {"player_id", login.account.userID},
                          {"oshelper", std::string(context_.platform.device.platformName())}}),
            onGranted, readGranted, &ServerBusy::isCheckingPicsTokens);
}

}  // namespace vantoro
