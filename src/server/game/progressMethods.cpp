// The server client's methods that carry the player's progress and fetch friends' results.

#include <fmt/format.h>

#include <utility>

#include "platform/device/device.hpp"
#include "platform/platform.hpp"
#include "player/player.hpp"
#include "server/account/loginOwner.hpp"
#include "server/client/serverIdentity.hpp"
#include "server/game/friendsFeed.hpp"
#include "server/game/methodFields.hpp"
#include "server/game/progressReplies.hpp"
#include "server/game/remoteConnect.hpp"
#include "server/sync/playerSave.hpp"
#include "shared/catalogue/catList.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/device/gameClock.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"

namespace vantoro {
namespace {

/// The edition key that stands for every edition of the family.
constexpr const char* everyEdition = "All";
/// What the server takes as the social id of a player without a social account.
constexpr const char* noSocialID = "1";

// Nothing is converted here: the count is in EpochTime's own ticks, so the result is seconds only
// while that type counts in seconds.
std::int64_t epochSeconds(EpochTime time) {
  return time.time_since_epoch().count();
}

/// Any answer will do: the method's reply says nothing that the caller needs.
std::optional<bool> arrived(const Json&) {
  return true;
}

/// A number above 0: an id that the server has given.
bool isRegisteredID(const std::string& id) {
  // The id is text, so Json does the reading. Text that yields no number is refused, as are "0"
  // and "-3", while "12" passes.
  const auto number = Json(id).toInt64();
  return number && *number > 0;
}

}  // namespace

// Without an authenticated account the callback hears false before this returns; otherwise it
// hears the outcome later, with a missing answer turned into false by asCallback.
void RemoteConnect::updatePlayer(Outcome callback, bool overwrite) {
  if (!context_.login.account.authenticated) return fail(callback);
  Json fields = playerSaveFields(context_, player_, "updatePlayer");
  fields.set("last_question_state", player_.progress().counters.lastQuestionState);
  // The field is present only for an overwrite; an ordinary save leaves it out instead of sending
  // an opposite value.
  if (overwrite) fields.set("thisplayer", "overwrite");
  ask<bool>(ServerMethod::updatePlayer, std::move(fields), asCallback(std::move(callback)),
            arrived);
}

// An event of a player who is not a social one is dropped without notice. The game goes out as the
// catalogue entry's serverid, unlike in postTime and postStat, which send unique.key().
void RemoteConnect::postHistory(const HistoryPost& event) {
  const LoginState& login = context_.login;
  if (!isSocialPlayer(login.account)) return;
  ask<bool>(ServerMethod::postHistory,
            Json::object({{"method", "postHistory"},
                          {"game", context_.catList.ownEntry().serverid},
                          {"os", std::string(context_.platform.device.platformName())},
                          {"device_id", player_.progress().install.deviceid},
                          {"player_id", login.account.userID},
                          {"facebook_id", login.social.facebookID},
                          {"time", epochSeconds(event.time)},
                          {"name", event.name},
                          {"type", event.type},
                          {"id", event.id},
                          {"value", event.value},
                          {"version", context_.config.versionNumber}}),
            {}, arrived);
}

// Passes an empty callback, so the caller never learns whether the time reached the server.
void RemoteConnect::postTime(const AnswerTime& answer) {
  const LoginState& login = context_.login;
  if (!isSocialPlayer(login.account)) return;
  ask<bool>(ServerMethod::postTime,
            Json::object({{"method", "postTime"},
                          {"player_id", login.account.userID},
                          {"game", context_.unique.key()},
                          {"version", context_.config.versionNumber},
                          {"facebook_id", login.social.facebookID},
                          {"score", answer.score},
                          {"question", answer.question},
                          {"seat_name", answer.seatName}}),
            {}, arrived);
}

// Needs no log-in and sends no player id, so statistics also go out for players without an
// account.
void RemoteConnect::postStat(const Stat& stat) {
  const Locale& locale = context_.platform.device.locale;
  Json fields = Json::object({{"name", stat.name},
                              {"id", stat.id},
                              {"value", stat.value},
                              {"params", Json::arrayOf(stat.params)},
                              {"os", std::string(context_.platform.device.platformName())},
                              {"game", context_.unique.key()},
                              {"version", context_.config.versionNumber}});
  // An unknown country or language is left out, not sent as an empty text or as the "nil" of
  // countryOrNil.
  if (locale.country && !locale.country->empty()) fields.set("country", *locale.country);
  if (!locale.language.empty()) fields.set("language", locale.language);
  ask<bool>(ServerMethod::postStat, std::move(fields), {}, arrived);
}

void RemoteConnect::getFriendsHistory(EpochTime lastUpdate, Outcome callback) {
  const LoginState& login = context_.login;
  // A second call while a fetch is under way fails at once; it does not wait for the first one's
  // answer as in getBestScores.
  if (!isSocialPlayer(login.account) || busy().isGettingHistory) return fail(callback);
  // The request covers every edition's events, while targetgame names the one that asks. The busy
  // flag handed over is the one tested above.
  const bool isSent = requests_.send(
      {.method = ServerMethod::getFriendsHistory,
       .fields = Json::object({{"method", "getFriendsHistory"},
                               {"facebook_id", login.social.facebookID},
                               {"friendsStr", friendsAndSelf(login)},
                               {"game", everyEdition},
                               {"orderby", "created"},
                               {"last_update", epochSeconds(lastUpdate)},
                               {"device_time", epochSeconds(context_.clock.realNow())},
                               {"player_id", login.account.userID},
                               {"targetgame", context_.unique.key()}}),
       .busy = &ServerBusy::isGettingHistory},
      [this, callback](const ServerOutcome& outcome) {
        if (!outcome.isAnswered()) return fail(callback);
        takeFriendsFeed(outcome.reply, callback);
      });
  // The handler holds its own copy of the callback, so this one can still be told when the request
  // was not sent.
  if (!isSent) fail(callback);
}

// An unreadable reply fails before anything changes. After that the activity goes out first, then
// the timeline, and the callback comes last, so it finds the new timeline in place. True means
// that the feed was read, even if the timeline did not change.
void RemoteConnect::takeFriendsFeed(const Json& reply, const Outcome& callback) {
  const auto feed = readFriendsFeed(reply);
  if (!feed) return fail(callback);
  const LoginState& login = context_.login;
  events_.friendsActivity.emit(friendsWithPictures(feed->activity, login));
  const FeedWording wording{.catalogue = context_.catList.startUp(),
                            .language = context_.phrases.langInUse(),
                            .usingSingleBlockUnlock = context_.config.usingSingleBlockUnlock,
                            .dprnt = &context_.dprnt};
  // The login is judged as it stands when the reply arrives, not when it was asked for. A true
  // result does not mean that rows were added: an empty feed for a social player is saved and
  // announced too.
  if (applyFriendsHistory(feed->rows, login, wording, player_.friendsHistory)) {
    player_.requestSave({SavedFile::friendsHistory});
    events_.friendsHistoryChanged.emit();
  }
  if (callback) callback(true);
}

void RemoteConnect::getFriendsTime(int question, bool withOwnTime,
                                   Callback<std::vector<FriendTimeRow>> callback) {
  const LoginState& login = context_.login;
  if (!isSocialPlayer(login.account)) return fail(callback);
  // Without the friends' list of ids nobody is asked for but the player, when they answered
  // before; with it, the player first, then the friends.
  std::string ids;
  if (const auto& friends = login.social.playersStr) {
    // The first character of playersStr is cut off as its leading separator: player "7" with
    // ",12,15" gives "7,12,15". An empty list must not be cut, since substr(1) on an empty string
    // throws; it gives "7,", and the next line drops the comma when there are no friends.
    ids = login.account.userID + "," + friends->substr(friends->empty() ? 0 : 1);
    if (login.social.numberOfFriends < 1 && ids.ends_with(',')) ids.pop_back();
  }
  if (withOwnTime) ids += "," + login.account.userID;

  // The method text differs from the name of the ServerMethod value, so it cannot be derived from
  // the enum.
  const Json fields = Json::object({{"method", "getFriendsTimeEdit"},
                                    {"facebook_id", login.social.facebookID},
                                    {"friendsStr", ids},
                                    {"game", context_.unique.key()},
                                    {"orderby", "time"},
                                    {"question", question},
                                    {"player_id", login.account.userID}});
  Callback<std::vector<ServerTime>> onTimes;
  // onTimes stays empty without a callback. A lambda set regardless would call an empty function
  // when the answer came, which throws.
  if (callback) {
    onTimes = [this, callback](std::optional<std::vector<ServerTime>> times) {
      if (!times) return callback({});
      callback(friendsTimes(*times, context_.login));
    };
  }
  ask(ServerMethod::getFriendsTime, fields, std::move(onTimes), readServerTimes);
}

// The caller has two levels to test: an empty outer optional means that no answer came, as when
// fail is called here, and the inner one is what readQuizFriends made of the reply.
void RemoteConnect::updateFriends(std::string_view friendsStr,
                                  Callback<std::optional<std::vector<FriendRecord>>> callback) {
  const LoginState& login = context_.login;
  if (!isSocialPlayer(login.account)) return fail(callback);
  ask(ServerMethod::updateFriends,
      Json::object({{"method", "updateFriends"},
                    {"facebook_id", login.social.facebookID},
                    {"friendsStr", std::string(friendsStr)},
                    {"player_id", login.account.userID},
                    {"version", context_.config.versionNumber}}),
      std::move(callback), readQuizFriends);
}

// Makes no log-in check of its own, so player_id is whatever the account holds at the time.
void RemoteConnect::postScore(int score, Outcome callback) {
  ask<bool>(ServerMethod::postScore,
            Json::object({{"score", score}, {"player_id", context_.login.account.userID}}),
            asCallback(std::move(callback)), arrived);
}

void RemoteConnect::getBestScores(std::string_view orderby,
                                  Callback<std::vector<ScoreRow>> callback) {
  // A caller that arrives during a fetch shares its board, so its own orderby plays no part. This
  // comes before the log-in check, and a call without a callback has nothing to wait for.
  if (busy().isGettingScores) {
    if (callback) scoreWaiters_.push_back(std::move(callback));
    return;
  }
  const LoginState& login = context_.login;
  // A social account is not required: an authenticated player whose id is a number above 0 may ask
  // too, and then noSocialID fills the empty facebook_id.
  if (!login.account.authenticated ||
      !(isSocialPlayer(login.account) || isRegisteredID(login.account.userID))) {
    return fail(callback);
  }
  login_.noteFriendsAsked();
  const Json fields = Json::object(
      {{"method", "getBestScores"},
       {"facebook_id", login.social.facebookID.empty() ? noSocialID : login.social.facebookID},
       {"friendsStr", friendsAndSelf(login)},
       {"game", everyEdition},
       {"orderby", std::string(orderby)},
       {"score", player_.progress().scores.seatsFilled},
       {"player_id", login.account.userID},
       {"gamehelper", context_.unique.key()}});
  // Read even for a caller that does not wait, since others may come to wait for it.
  const auto onBoard = [this, callback](std::optional<std::vector<ScoreRow>> board) {
    // The list is emptied before any callback runs, so one that asks for scores again can join a
    // fresh list without disturbing the loop below.
    auto callbacks = std::exchange(scoreWaiters_, {});
    // The caller that started the fetch is told first, then the waiters in the order they came: A
    // asks, B and C wait, and the calls go A, B, C.
    if (callback) callbacks.insert(callbacks.begin(), callback);
    // With nobody to tell, the board is not stored either.
    if (callbacks.empty()) return;
    // Stays empty when no board came, which is how every caller hears of the failure; the board
    // kept from before is then left alone.
    std::optional<std::vector<ScoreRow>> rows;
    if (board) {
      rows = withSocialIDs(std::move(*board), context_.login);
      // Kept before the callers hear of it, since a callback may take the client away.
      takeScoreBoard(*rows);
    }
    // Only locals are used from here on, so the loop can finish even if a callback destroys the
    // client.
    for (const auto& each : callbacks) each(rows);
  };
  ask<std::vector<ScoreRow>>(ServerMethod::getBestScores, fields, onBoard, readScoreBoard,
                             &ServerBusy::isGettingScores);
}

// Replaces the whole stored board instead of merging, so a friend missing from the new one is gone
// from the saved table as well.
void RemoteConnect::takeScoreBoard(std::vector<ScoreRow> board) {
  player_.friendsScores = std::move(board);
  player_.requestSave({SavedFile::friendsScores});
}

}  // namespace vantoro
