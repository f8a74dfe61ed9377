/*
 * Checks the server's JSON answers, turns them into typed rows, and then matches those rows with
 * the friends in the login state. A column reader measures its lists with columnsOf and builds
 * each row through a helper, and a single unusable entry makes the reader give nothing for the
 * whole answer. readQuizFriends differs in that it skips a bad friend and keeps the others. Json
 * lists are counted from 1 here, both for columns and for rows. The last three functions run on
 * rows already read, keep no state, and depend on the friends being in the login state by then.
 */
#include "server/game/progressReplies.hpp"

#include <algorithm>
#include <cctype>
#include <ranges>
#include <utility>

#include "platform/json/json.hpp"
#include "seating/answerMarks.hpp"
#include "server/client/serverIdentity.hpp"
#include "shared/state/loginState.hpp"

namespace vantoro {
namespace {

/// A score board's columns before those of the editions.
constexpr int scoreColumnsBefore = 2;
/// The last question's result that a friend's bubble shows.
constexpr int wrongResult = 1;
constexpr int rightResult = 2;

/// The lists under `key`: at least `count` of them, the rest at least as long as the first.
/// Nothing when they are not.
const Json* columnsOf(const Json& reply, std::string_view key, int count) {
  const Json& columns = reply[key];
  if (!columns.isArray() || columns.size() < count) return nullptr;
  // The first column sets the number of rows, and callers loop up to that length, so the check
  // below is what lets them read every column at each row. Lengths 3, 4 and 3 pass, with the
  // fourth entry ignored, while 3, 2 and 3 are refused.
  const int rows = columns.item(1).size();
  for (const Json& column : columns.items()) {
    if (!column.isArray() || column.size() < rows) return nullptr;
  }
  return &columns;
}

/// An id of the server, which may come as a number.
std::optional<std::string> idOf(const Json& value) {
  if (value.isContainer() || value.isBool()) return {};
  return value.toString();
}

std::optional<EpochTime> timeOf(const Json& value) {
  const auto seconds = value.isString() || value.isNumber() ? value.toInt64() : std::nullopt;
  if (!seconds) return {};
  return EpochTime(Seconds(*seconds));
}

/// A column's `row`th entry as an int, or nothing.
std::optional<int> intAt(const Json& columns, int column, int row) {
  const Json& value = columns.item(column).item(row);
  // The kind is tested before the conversion, so a null, a boolean or a list counts as no entry
  // whatever toInt would make of it.
  if (!value.isString() && !value.isNumber()) return {};
  return value.toInt();
}

// Needs at least two columns. With five, the loop reads columns 3, 4 and 5 and appends three
// scores. One bad score drops the row instead of being skipped, because a skipped one would move
// the later editions' scores a place forward.
std::optional<ScoreRow> scoreRowAt(const Json& columns, int row) {
  const auto total = intAt(columns, 1, row);
  const auto id = idOf(columns.item(2).item(row));
  if (!total || !id) return {};
  ScoreRow scoreRow{.total = *total, .id = *id};
  for (int column = scoreColumnsBefore + 1; column <= columns.size(); ++column) {
    const auto score = intAt(columns, column, row);
    if (!score) return {};
    scoreRow.scores.append(*score);
  }
  return scoreRow;
}

std::optional<HistoryRow> historyRowAt(const Json& columns, int row) {
  const auto entry = [&](int column) -> const Json& { return columns.item(column).item(row); };
  const auto type = idOf(entry(1));
  const auto player = idOf(entry(2));
  const auto game = intAt(columns, 3, row);
  const auto time = timeOf(entry(4));
  const auto serverTime = timeOf(entry(5));
  const auto id = intAt(columns, 6, row);
  if (!type || !player || !game || !time || !serverTime || !id) return {};
  return HistoryRow{.type = *type,
                    .playerID = *player,
                    .game = *game,
                    .time = *time,
                    .serverTime = *serverTime,
                    .id = *id};
}

std::optional<FriendActivity> activityAt(const Json& columns, int row) {
  const auto player = idOf(columns.item(1).item(row));
  const auto seat = intAt(columns, 2, row);
  const auto age = intAt(columns, 3, row);
  const auto result = intAt(columns, 4, row);
  if (!player || !seat || !age || !result) return {};
  std::optional<bool> wasRight;
  // A result of 1 gives false and 2 gives true. Any other number, such as 0, leaves wasRight
  // empty, and the entry is still kept.
  if (*result == wrongResult || *result == rightResult) wasRight = *result == rightResult;
  return FriendActivity{
      .playerID = *player, .seatNumber = *seat, .age = Seconds(*age), .wasRight = wasRight};
}

std::optional<CommunityQuestion> communityQuestionOf(const Json& pair) {
  const auto qid = idOf(pair.item(1));
  const Json& record = pair.item(2);
  const auto q = record["q"].toString();
  const auto a = record["a"].toString();
  if (!pair.isArray() || !qid || !record.isObject() || !q || !a || !record["o"].isArray() ||
      record["o"].size() != answersPerQuestion) {
    return {};
  }
  CommunityQuestion question{.qid = *qid, .q = *q, .a = *a};
  // Json counts from 1 and the array `o` from 0, hence the shift by one. A number is refused as an
  // answer even if toString can turn it into text.
  for (int answer = 1; answer <= answersPerQuestion; ++answer) {
    const auto text = record["o"].item(answer).toString();
    if (!text || record["o"].item(answer).isNumber()) return {};
    question.o[answer - 1] = *text;
  }
  return question;
}

/// A flag that the record may leave out, but not give as something else.
std::optional<bool> flagOf(const Json& value) {
  if (value.isNull()) return false;
  if (value.isContainer()) return {};
  return value.toBool();
}

/// An id made only of letters, digits, "_" and "-", since a friend's becomes the name of their
/// picture's file.
bool isPlainID(std::string_view id) {
  // all_of is true for an empty range, so the empty id needs its own test. The letter is taken as
  // unsigned char because std::isalnum is undefined for negative values, which bytes above 127 can
  // be as plain char. A slash or a dot fails, so "a.b" is refused.
  return !id.empty() && std::ranges::all_of(id, [](unsigned char letter) {
    return std::isalnum(letter) || letter == '_' || letter == '-';
  });
}

}  // namespace

std::optional<std::vector<ScoreRow>> readScoreBoard(const Json& reply) {
  const Json& columns = reply["response"];
  // columnsOf is not used yet, because a lone player's columns need not agree in length; only the
  // outer shape is tested here.
  if (!columns.isArray() || columns.size() < scoreColumnsBefore ||
      !std::ranges::all_of(columns.items(), &Json::isArray)) {
    return {};
  }
  std::vector<ScoreRow> board;
  if (columns.item(2).size() < 2) {
    // The player alone: a row of first entries, or none when nothing came at all.
    if (columns.item(1).empty() && columns.item(2).empty()) return board;
    const auto row = scoreRowAt(columns, 1);
    if (!row) return {};
    board.push_back(*row);
    return board;
  }
  if (!columnsOf(reply, "response", scoreColumnsBefore)) return {};
  for (int row = 1; row <= columns.item(1).size(); ++row) {
    auto scoreRow = scoreRowAt(columns, row);
    if (!scoreRow) return {};
    board.push_back(std::move(*scoreRow));
  }
  return board;
}

std::optional<std::vector<ServerTime>> readServerTimes(const Json& reply) {
  const Json* columns = columnsOf(reply, "response", 3);
  if (!columns) return {};
  std::vector<ServerTime> times;
  for (int row = 1; row <= columns->item(1).size(); ++row) {
    const Json& seconds = columns->item(1).item(row);
    const auto player = idOf(columns->item(2).item(row));
    const auto flag = flagOf(columns->item(3).item(row));
    if (!(seconds.isNumber() || seconds.isString()) || !seconds.toNumber() || !player || !flag) {
      return {};
    }
    times.push_back({.seconds = *seconds.toNumber(), .playerID = *player, .isFlagged = *flag});
  }
  return times;
}

std::optional<FriendsFeed> readFriendsFeed(const Json& reply) {
  const Json* columns = columnsOf(reply, "response", 6);
  if (!columns) return {};
  FriendsFeed feed;
  for (int row = 1; row <= columns->item(1).size(); ++row) {
    auto historyRow = historyRowAt(*columns, row);
    if (!historyRow) return {};
    feed.rows.push_back(std::move(*historyRow));
  }
  // Activity may be absent, but once present it has to be whole: a bad entry there gives up the
  // history rows already read too.
  if (reply["activity"].isNull()) return feed;
  const Json* activity = columnsOf(reply, "activity", 4);
  if (!activity) return {};
  for (int row = 1; row <= activity->item(1).size(); ++row) {
    auto entry = activityAt(*activity, row);
    if (!entry) return {};
    feed.activity.push_back(std::move(*entry));
  }
  return feed;
}

std::optional<std::optional<std::vector<FriendRecord>>> readQuizFriends(const Json& reply) {
  const Json& ids = reply["quiz_friends"];
  // Three outcomes have to stay apart. Here the outer optional is filled and the inner one is
  // empty, which is why the type is spelled out: a plain {} would mean a refused record. An empty
  // `quiz_friends` list with its three companions gives an empty vector.
  if (ids.isNull()) return std::optional<std::vector<FriendRecord>>();
  const auto column = [&](std::string_view key) -> const Json* {
    const Json& values = reply[key];
    return values.isArray() && values.size() >= ids.size() ? &values : nullptr;
  };
  const Json* players = column("quiz_friends_player_id");
  const Json* firstNames = column("quiz_friends_firstname");
  const Json* lastNames = column("quiz_friends_lastname");
  if (!ids.isArray() || !players || !firstNames || !lastNames) return {};
  std::vector<FriendRecord> friends;
  for (int row = 1; row <= ids.size(); ++row) {
    const auto id = idOf(ids.item(row));
    const auto player = idOf(players->item(row));
    const Json& first = firstNames->item(row);
    const Json& last = lastNames->item(row);
    // A friend whom the reply garbled is left out; the others are friends all the same.
    if (!id || !player || !isPlainID(*id) || !isPlainID(*player) || !first.isString() ||
        !last.isString()) {
      continue;
    }
    friends.push_back(
        {.id = *id, .player_id = *player, .name = first.stringOr(), .lastname = last.stringOr()});
  }
  return friends;
}

std::optional<std::vector<CommunityQuestion>> readCommunityQuestions(const Json& reply) {
  const Json& pairs = reply["questions"];
  if (!pairs.isArray()) return {};
  std::vector<CommunityQuestion> questions;
  for (const Json& pair : pairs.items()) {
    auto question = communityQuestionOf(pair);
    if (!question) return {};
    questions.push_back(std::move(*question));
  }
  return questions;
}

std::optional<CommunityInfo> readCommunityInfo(const Json& reply) {
  if (!reply.has("game_submitted")) return {};
  const auto count = [&](std::string_view key) -> std::optional<int> {
    const Json& value = reply[key];
    if (value.isNull()) return 0;
    if (!value.isNumber() && !value.isString()) return {};
    // An absent count is 0 and a boolean or a list refuses the record, but text that is no number
    // falls back to 0.
    return value.toInt(0);
  };
  const auto submitted = count("submitted");
  const auto approved = count("approved");
  const auto correct = count("correct");
  if (!submitted || !approved || !correct) return {};
  return CommunityInfo{.submitted = *submitted, .approved = *approved, .correct = *correct};
}

std::optional<bool> readPosted(const Json& reply) {
  if (!reply.has("response")) return {};
  return true;
}

std::optional<InstallAttribution> readInstallAttribution(const Json& reply) {
  const auto device = idOf(reply["d"]);
  const auto store = idOf(reply["s"]);
  const auto game = idOf(reply["g"]);
  if (!device || !store || !game || reply["d"].isNull()) return {};
  return InstallAttribution{.deviceID = *device, .store = *store, .game = *game};
}

std::optional<bool> readRegistered(const Json& reply) {
  return reply["registered"].isTruthy();
}

std::optional<bool> readGranted(const Json& reply) {
  // Has to come before flagOf, which would turn a missing flag into false.
  if (reply["granted"].isNull()) return true;
  return flagOf(reply["granted"]);
}

std::optional<bool> readSent(const Json& reply) {
  return reply["sent"].isTruthy();
}

std::optional<ImageAuthKeys> readImageAuth(const Json& reply) {
  const Json& text = reply.item(1);
  if (!text.isString()) return {};
  const std::string keys = text.stringOr();
  const Json& count = reply.item(2);
  const auto length = count.isContainer() ? std::nullopt : count.toInt64();
  // substr throws when its start lies past the end, so the length is bounded first; cmp_greater
  // compares the signed length with the unsigned size by value. With "abcde" and 2 the key is "ab"
  // and the secret "cde"; with 5 the secret is empty.
  if (!length || *length < 0 || std::cmp_greater(*length, keys.size())) return {};
  const auto split = static_cast<std::size_t>(*length);
  return ImageAuthKeys{.key = keys.substr(0, split), .secret = keys.substr(split)};
}

std::vector<ScoreRow> withSocialIDs(std::vector<ScoreRow> board, const LoginState& login) {
  // A board of one row is the player's own, kept under the server's id.
  if (board.size() < 2) {
    for (ScoreRow& row : board) row.id = login.account.userID;
    return board;
  }
  for (ScoreRow& row : board) {
    // The player's own row changes only when a social id is known. An id that belongs to neither
    // the player nor a friend stays as the server sent it.
    if (row.id == login.account.userID) {
      if (!login.social.facebookID.empty()) row.id = login.social.facebookID;
    } else if (const FriendRecord* friendRecord = friendWithPlayerID(login, row.id)) {
      row.id = friendRecord->id;
    }
  }
  return board;
}

std::vector<FriendTimeRow> friendsTimes(const std::vector<ServerTime>& times,
                                        const LoginState& login) {
  std::vector<FriendTimeRow> rows;
  for (const ServerTime& time : times | std::views::reverse) {
    FriendTimeRow row{.seconds = time.seconds, .playerID = time.playerID};
    if (time.isFlagged) {
      const FriendRecord* friendRecord = friendWithPlayerID(login, time.playerID);
      if (friendRecord && friendRecord->hasPhoto) row.picture = friendPhotoFile(friendRecord->id);
      // Comes after the friend's picture so that the player's own one wins, and it asks for no
      // hasPhoto.
      if (time.playerID == login.account.userID) {
        row.picture = friendPhotoFile(login.social.facebookID);
      }
    }
    rows.push_back(std::move(row));
  }
  // The stable sort keeps the reversed order among equal times. From A 5, B 8, C 5 the loop makes
  // C, B, A and the sort gives B, C, A.
  std::ranges::stable_sort(rows, std::ranges::greater(), &FriendTimeRow::seconds);
  return rows;
}

std::vector<FriendActivity> friendsWithPictures(const std::vector<FriendActivity>& activity,
                                                const LoginState& login) {
  std::vector<FriendActivity> known;
  for (const FriendActivity& entry : activity | std::views::reverse) {
    const FriendRecord* friendRecord = friendWithPlayerID(login, entry.playerID);
    if (friendRecord == nullptr || !friendRecord->hasPhoto) continue;
    // The entry itself is const, so the social id goes into the copy just added.
    known.push_back(entry);
    known.back().facebookID = friendRecord->id;
  }
  return known;
}

}  // namespace vantoro
