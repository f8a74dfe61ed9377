// The registration of the device's save with the game server, which the check-in and the log-ins
// send, and what its answer changes of the log-in state.

#include "platform/alerts/alerts.hpp"
#include "platform/json/json.hpp"
#include "platform/platform.hpp"
#include "player/player.hpp"
#include "server/account/loginOwner.hpp"
#include "server/game/checkInFlow.hpp"
#include "server/game/registrationFields.hpp"
#include "server/game/remoteConnect.hpp"
#include "server/game/saveSync.hpp"
#include "shared/catalogue/catList.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/device/gameClock.hpp"
#include "shared/net/connectivity.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/loginState.hpp"
#include "shared/widgets/spinner.hpp"

namespace vantoro {
namespace {

using Ending = ServerOutcome::Ending;

/// The game network's name for a player who has not signed in, whom the server cannot register.
constexpr std::string_view guestName = "Guest";

/// The fields of a registration's answer that the game takes.
struct CheckInReply {
  const Json* data = nullptr;  ///< Lasts as long as the answer.
  std::string id;              ///< "" when the answer has none.
  std::optional<std::string> salt;
  std::string deviceCount;
  std::optional<std::vector<std::string>> permissions;
  bool isNewPlayer = false;
  bool hasSetUpGame = false;  ///< The server has just set the game up for the player.
  bool isAccountCreated = false;
};

/// The server's word for a registration that made the account.
constexpr std::string_view accountCreated = "Game Account Created";

/// A text or a whole number, as text; nothing for any other kind.
std::optional<std::string> idText(const Json& value) {
  if (value.isString()) return value.toString();
  if (const auto number = value.toInt64();
      value.isNumber() && number && static_cast<double>(*number) == *value.toNumber()) {
    return std::to_string(*number);
  }
  return {};
}

std::optional<CheckInReply> readCheckInReply(const Json& reply) {
  CheckInReply read;
  const Json& data = reply["data"];
  // A server with no save for the player may write it as an empty list.
  if (data.isObject()) {
    read.data = &data;
  } else if (!data.isNull() && !(data.isArray() && data.empty())) {
    return {};
  }
  if (reply.has("id")) {
    const auto id = idText(reply["id"]);
    if (!id) return {};
    read.id = *id;
  }
  if (reply.has("salt")) {
    const auto salt = reply["salt"].toString();
    const auto deviceCount = idText(reply["device_count"]);
    if (!reply["salt"].isString() || salt->empty() || !deviceCount) return {};
    read.salt = salt;
    read.deviceCount = *deviceCount;
  }
  if (const Json& permissions = reply["fbPermissions"]; !permissions.isNull()) {
    if (!permissions.isArray()) return {};
    read.permissions = permissions.strings();
  }
  read.isNewPlayer = reply["newplayer"].isTruthy();
  read.hasSetUpGame = reply["justSetupGame"].isTruthy();
  read.isAccountCreated =
      reply["response"].isString() && reply["response"].stringOr() == accountCreated;
  return read;
}

}  // namespace

void RemoteConnect::authenticate(std::function<void()> onFail, std::function<void()> onDone,
                                 bool silent) {
  checkIn_->start(std::move(onFail), std::move(onDone), silent);
}

bool RemoteConnect::isCheckingIn() const {
  return checkIn_->isRunning();
}

bool RemoteConnect::isChoosingSave() const {
  return sync_->isChoosing();
}

void RemoteConnect::createPlayer(Callback<CheckedInPlayer> callback) {
  const LoginState& login = context_.login;
  if (login.account.userType == UserType::gamecircle && login.gameNetwork.GPUserName == guestName) {
    return;
  }
  // The answer changes the log-in state, so it is read even for a caller who does not listen.
  const bool isSent = requests_.send(
      {.method = ServerMethod::createPlayer, .fields = createPlayerFields(context_, player_)},
      [this, callback](const ServerOutcome& outcome) {
        auto checkedIn = takeCheckIn(outcome);
        if (callback) callback(std::move(checkedIn));
      });
  if (!isSent && callback) callback({});
}

void RemoteConnect::removeUser(const std::string& playerId) {
  if (!context_.config.isDebug || playerId.empty()) return;
  requests_.send(
      {.method = ServerMethod::removePlayer, .fields = Json::object({{"player_id", playerId}})},
      {});
}

void RemoteConnect::getGlobalScore(const std::string& playerId) {
  if (!context_.config.isDebug || playerId.empty()) return;
  requests_.send(
      {.method = ServerMethod::getGlobalScore, .fields = Json::object({{"player_id", playerId}})},
      {});
}

void RemoteConnect::failCreatePlayer(const ServerOutcome& outcome) {
  // Written at once, or a stop before the next save would start the player checked in under a key
  // that the server no longer takes, with the count of failures lost.
  const LoginState::Account& account = context_.login.account;
  switch (outcome.ending) {
    case Ending::timedOut:
      login_.failCheckIn(/*logsOut=*/false, account.returnAfterFail);
      events_.checkInFailedWith.emit("2");
      break;
    case Ending::networkError:
      login_.failCheckIn(/*logsOut=*/false, 1);
      events_.checkInFailedWith.emit("3");
      break;
    case Ending::refused:
      login_.failCheckIn(/*logsOut=*/true, account.returnAfterFail);
      events_.checkInFailedWith.emit("4");
      break;
    case Ending::badData:
    case Ending::answered:
      login_.failCheckIn(/*logsOut=*/true, account.returnAfterFail + 1);
      events_.checkInFailedWith.emit("5");
      break;
  }
  player_.requestSave({SavedFile::profile});
}

void RemoteConnect::reportBadCheckIn(const ServerOutcome& outcome) {
  const bool isWanted = context_.catList.startUp().errorReport || requests_.settings().isTestMode ||
                        context_.config.isDebug;
  if (!isWanted || !context_.connectivity.hasInternet()) return;
  errorReport({.networkTimeout = std::chrono::duration_cast<Seconds>(outcome.networkTimeout),
               .body = outcome.sentBody},
              outcome.isAnswered() ? outcome.reply.dump() : outcome.receivedText,
              formOf(ServerMethod::createPlayer).name, "[RC] NETWROK ERROR bad data");
}

CloudComparison RemoteConnect::compareWithDevice(const Json& data) {
  const GameClock& clock = context_.clock;
  return compareCloudSave(data, player_, clock.calendar(), clock.utcSecond(),
                          [this](int seat) { return sync_->rightAnswerOf(seat); });
}

std::optional<CheckedInPlayer> RemoteConnect::takeCheckIn(const ServerOutcome& outcome) {
  context_.spinner.hide();
  const auto reply = outcome.isAnswered() ? readCheckInReply(outcome.reply) : std::nullopt;
  if (!reply) {
    failCreatePlayer(outcome.isAnswered() ? ServerOutcome{.ending = Ending::badData} : outcome);
    if (outcome.isAnswered() || outcome.ending == Ending::badData) reportBadCheckIn(outcome);
    return {};
  }

  CheckedInPlayer checkedIn{.hasData = reply->data != nullptr};
  if (reply->data) {
    checkedIn.data = *reply->data;
    checkedIn.comparison = compareWithDevice(checkedIn.data);
    if (const auto& pictures = checkedIn.comparison.pictures) {
      player_.mergeOwnedPictures(pictures->purchasedImages, pictures->hasGivenFreeZB);
    }
  }
  if (reply->permissions) login_.takeServerPermissions(*reply->permissions);
  if (reply->hasSetUpGame) login_.setNotifyFriends(true);
  if (reply->isNewPlayer) login_.setNewPlayer(true);

  const bool differs = checkedIn.comparison.lastSlot > 0;
  if (!differs && (reply->id.empty() || reply->id == "0")) {
    // An answer that neither offers a save nor names the player: the server has let go of them.
    login_.failCheckIn(/*logsOut=*/true, context_.login.account.returnAfterFail + 1);
    player_.requestSave({SavedFile::profile});
    context_.connectivity.reportOffline();
    const Phrases& phrases = context_.phrases;
    context_.platform.alerts.show(scope_, {.title = phrases.findOr("oops", "Oops"),
                                           .message = phrases.findOr("failCloud", ""),
                                           .buttons = {phrases.findOr("ok", "OK")}});
    return {};
  }
  const bool wasLoggedIn = context_.login.account.hasLoggedIn;
  const bool hasID = !reply->id.empty() && reply->id != "0";
  if (hasID) {
    login_.confirmPlayer(reply->id);
    login_.linkServerAccount(reply->id);
  } else {
    login_.confirmPlayer({});
  }
  if (reply->salt) login_.authenticate(*reply->salt, reply->deviceCount);
  if (!differs) login_.setCheckedIn(true);
  player_.requestSave({SavedFile::profile});

  // A save to choose leaves the account as it was known; an answer without one says what it did.
  AccountNews news = AccountNews::known;
  if (!differs && reply->isAccountCreated) {
    news = AccountNews::created;
  } else if (!differs && !wasLoggedIn) {
    news = AccountNews::connected;
  }
  // Once the player's id is known, so that the registration names them.
  if (reply->isNewPlayer || news != AccountNews::known || (differs && hasID)) updatePushsettings();
  events_.accountConfirmed.emit(news);
  if (hasID && context_.unique.isPictureQuiz &&
      context_.login.account.userType == UserType::facebook) {
    checkPicsTokens();
  }
  return checkedIn;
}

}  // namespace vantoro
