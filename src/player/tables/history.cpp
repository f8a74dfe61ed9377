/*
 * Converts the history lists, the score board and the friends' answer times between JSON lists and
 * vectors of records. Events are objects whose plain members pass through eventFields or
 * itemFields, while scores and times are rows read by column. Order is kept, and an unusable entry
 * is dropped without ending the read.
 */
#include "player/tables/history.hpp"

#include "platform/files/fileNames.hpp"
#include "player/tables/fields.hpp"

namespace vantoro {
namespace {

/// In a row of the score board the editions' scores follow the total and the id.
constexpr int scoreColumnsBefore = 2;

void eventFields(auto& event, auto field) {
  field("name", event.name);
  field("value", event.value);
  field("amount", event.amount);
  field("id", event.id);
  field("time", event.time);
}

void itemFields(auto& item, auto field) {
  field("player_id", item.player_id);
  field("facebook_id", item.facebook_id);
  field("game", item.game);
  field("time", item.time);
  field("server_time", item.server_time);
  field("id", item.id);
  field("string", item.string);
  field("lives", item.lives);
  field("cycles", item.cycles);
}

// The number is not checked against the enumerators. One without a name, such as 2, is kept as it
// is, so code that switches on the type must expect others than those listed.
HistoryEventType readType(const Json& entry) {
  return static_cast<HistoryEventType>(entry["type"].intOr(0));
}

}  // namespace

std::vector<HistoryEvent> readPlayerHistory(const Json& document) {
  std::vector<HistoryEvent> history;
  for (const Json& entry : document.items()) {
    // `value` is the line to show, so an entry without a text there is dropped.
    if (!entry["value"].isString()) continue;
    // `type` and `hide` are read apart from eventFields because the writer leaves them out at
    // their defaults.
    history.push_back({.type = readType(entry), .hide = entry["hide"].isTruthy()});
    eventFields(history.back(), FieldReader{entry});
  }
  return history;
}

Json writePlayerHistory(const std::vector<HistoryEvent>& history) {
  return Json::arrayOf(history, [](const HistoryEvent& event) {
    Json entry;
    eventFields(event, FieldWriter{entry});
    // A missing type reads back as 0, which is `none`.
    if (event.type != HistoryEventType::none) entry.set("type", static_cast<int>(event.type));
    if (event.hide) entry.set("hide", true);
    return entry;
  });
}

std::vector<FriendsHistoryItem> readFriendsHistory(const Json& document) {
  std::vector<FriendsHistoryItem> history;
  for (const Json& entry : document.items()) {
    // The key has to be present, but its content is not judged: a type that gives no number
    // becomes `none`.
    if (!entry.has("type")) continue;
    history.push_back({.type = readType(entry)});
    itemFields(history.back(), FieldReader{entry});
  }
  return history;
}

Json writeFriendsHistory(const std::vector<FriendsHistoryItem>& history) {
  return Json::arrayOf(history, [](const FriendsHistoryItem& item) {
    // The type goes out as text here, "3" for a wheel prize, whereas writePlayerHistory writes it
    // as a number.
    Json entry = Json::object({{"type", std::to_string(static_cast<int>(item.type))}});
    itemFields(item, FieldWriter{entry});
    return entry;
  });
}

std::vector<ScoreRow> readFriendsScores(const Json& document) {
  std::vector<ScoreRow> rows;
  for (const Json& entry : document.items()) {
    if (!entry.isArray()) continue;
    ScoreRow row{.total = entry.item(1).intOr(0), .id = entry.item(2).stringOr()};
    // Columns count from 1, hence the inclusive end. [50, id, 20, 30] gives edition 1 a score of
    // 20 and edition 2 a score of 30. A score that is no number is stored as 0, not skipped,
    // because skipping it would move the later scores to the wrong editions.
    for (int column = scoreColumnsBefore + 1; column <= entry.size(); ++column) {
      row.scores.append(entry.item(column).intOr(0));
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// The column order must match readFriendsScores, and scoreColumnsBefore must equal the number of
// columns put before the scores.
Json writeFriendsScores(const std::vector<ScoreRow>& rows) {
  return Json::arrayOf(rows, [](const ScoreRow& row) {
    Json entry = Json::array({row.total, row.id});
    for (const int score : row.scores) entry.append(score);
    return entry;
  });
}

std::vector<FriendTimeRow> readFriendsTimes(const Json& document) {
  std::vector<FriendTimeRow> rows;
  for (const Json& entry : document.items()) {
    if (!entry.isArray()) continue;
    FriendTimeRow row{.seconds = entry.item(1).numberOr(0)};
    // The third column tells whether the second is a picture's file or a player's id.
    const std::string player = entry.item(2).stringOr();
    // A row without a usable third column counts as naming a player.
    if (!entry.item(3).boolOr(false)) {
      row.playerID = player;
    } else if (isPlainPictureName(player)) {
      // A name that fails the check leaves `picture` unset and playerID empty; the row still stays
      // in the list with its seconds.
      row.picture = player;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace vantoro
