#include "server/sync/cloudComparison.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/json/json.hpp"
#include "player/player.hpp"
#include "player/tables/fields.hpp"
#include "server/sync/answerCodes.hpp"

namespace vantoro {
namespace {

/// How a slot compared.
enum class Verdict {
  notComparable,
  nothingToOffer,
  offered,
};

/// What a comparison gives: the merged value, when the slot compared.
template <class Value>
struct Compared {
  Verdict verdict = Verdict::notComparable;
  std::optional<Value> merged;
  std::optional<Value> cloud;
};

/// The most seats or rows that a reply may describe, which keeps a hostile list from sizing a
/// table.
constexpr int mostSlotEntries = 10000;

bool isNoneText(const Json& value) {
  const auto text = value.toString();
  return value.isString() && text && (*text == "null" || *text == "NULL");
}

/// The value of a slot, which lasts as long as `data`: none when the slot or its value is none,
/// and null for a slot that is there but is no list.
const Json* slotValue(const Json& data, int slot) {
  static const Json noList;
  const Json& entry = data[std::to_string(slot)];
  if (entry.isNull() || isNoneText(entry)) return nullptr;
  if (!entry.isArray() || entry.empty()) return &noList;
  const Json& value = entry.item(1);
  if (value.isNull() || isNoneText(value)) return nullptr;
  return &value;
}

bool sameValue(const Json& a, const Json& b) {
  if (a.isNumber() && b.isNumber()) return a.toNumber() == b.toNumber();
  return a == b;
}

/// Here the device holds the better value when the two differ.
Compared<CreditData> compareCreditData(const Json& cloud, const CreditData& device) {
  if (!cloud.isObject()) return {};
  Json merged = cloud;
  bool isBetter = false;
  for (const auto& [name, d] : writeCreditData(device).members()) {
    const Json& c = cloud[name];
    if (c.isNull()) {
      merged.set(name, d);
    } else if (sameValue(c, d)) {
      continue;
    } else if (d.isBool()) {
      const auto cloudFlag = c.toBool();
      if (d.isTruthy() && cloudFlag == false) {
        isBetter = true;
        merged.set(name, true);
      }
    } else if (name != "time" && name != "timeBetweenCredits" && c.isNumber() && d.isNumber()) {
      if (*c.toNumber() < *d.toNumber()) {
        isBetter = true;
        merged.set(name, d);
      }
    }
  }
  // Only a better value on the device is worth offering: the cloud's better ones come anyway.
  return {.verdict = isBetter ? Verdict::offered : Verdict::nothingToOffer,
          .merged = readCreditData(merged),
          .cloud = readCreditData(cloud)};
}

/// Here the cloud holds the better value when the two differ.
Compared<BlocksFilled> compareAchievements(const Json& cloud, const Player& player) {
  if (!cloud.isObject()) return {};
  Json merged = cloud;
  bool differs = false;
  for (const auto& [key, d] :
       writeBlocksFilled(player.blocksFilled, player.seating.numBlocks()).members()) {
    const Json& c = cloud[key];
    if (c.isNull()) {
      differs = true;
      merged.set(key, d);
    } else if (sameValue(c, d)) {
      continue;
    } else if (d.isBool() && c.isBool()) {
      differs = true;
      if (d.isTruthy()) merged.set(key, true);
    }
  }
  return {.verdict = differs ? Verdict::offered : Verdict::nothingToOffer,
          .merged = readBlocksFilled(merged),
          .cloud = readBlocksFilled(cloud)};
}

struct ComparedSeats {
  Verdict verdict = Verdict::notComparable;
  SeatAnswers merged;
  SeatAnswers cloud;
  SeatLockTimes mergedTimes;
  SeatLockTimes cloudTimes;
};

/// The server's marks for each seat as it stores them, and the seats that its list does not
/// describe at all, which it keeps untried.
struct CloudAnswers {
  SeatAnswers stored;
  std::vector<int> undescribed;
};

void markRightAnswer(AnswerMarks& marks, std::optional<int> right) {
  if (right && *right >= 1 && *right <= answersPerQuestion) marks[*right] = Mark::right;
}

/// Nothing when the list cannot be read at all.
std::optional<CloudAnswers> readCloudAnswers(const Json& codes, int seatCount,
                                             const RightAnswerOf& rightAnswerOf) {
  if (!codes.isContainer() || codes.size() > seatCount) return {};
  CloudAnswers read{.stored = SeatAnswers(seatCount)};
  for (int seat = 1; seat <= seatCount; ++seat) {
    const Json& code = codes.item(seat);
    if (code.isNull()) {
      read.undescribed.push_back(seat);
      continue;
    }
    if (!code.isNumber() && !code.isString()) return {};
    if (const auto marks = decodeSeatAnswer(code.toInt().value_or(0))) {
      read.stored[seat] = *marks;
    } else {
      markRightAnswer(read.stored[seat], rightAnswerOf(seat));
    }
  }
  return read;
}

ComparedSeats compareSeats(const Json& codes, const Json& times, const Player& player,
                           const Clock& calendar, EpochTime now,
                           const RightAnswerOf& rightAnswerOf) {
  const SeatAnswers& device = player.prevA;
  const int seatCount = device.size();
  if (!times.isContainer()) return {};
  auto cloud = readCloudAnswers(codes, seatCount, rightAnswerOf);
  if (!cloud) return {};
  // In the comparison a seat that the list does not describe counts as answered right.
  SeatAnswers merged = cloud->stored;
  for (const int seat : cloud->undescribed) markRightAnswer(merged[seat], rightAnswerOf(seat));

  SeatLockTimes cloudTimes = readLockTimes(times, calendar, now);
  SeatLockTimes mergedTimes = cloudTimes;
  std::set<int> timedSeats;
  for (const auto& [seat, time] : times.numberedItems(mostSlotEntries)) timedSeats.insert(seat);

  bool differs = false;
  for (int seat = 1; seat <= seatCount; ++seat) {
    for (int answer = 1; answer <= answersPerQuestion; ++answer) {
      const Mark d = device[seat][answer];
      Mark& c = merged[seat][answer];
      if (d == c) continue;
      if (d == Mark::untried) {
        differs = true;  // The cloud holds a mark that the device lacks.
      } else if (c == Mark::untried) {
        c = d;  // Marks that only the device has are no reason to ask.
      }
      // A right mark against a wrong one is not counted, and the cloud's stays.
    }
    const auto deviceTime = player.prevT.find(seat);
    if (deviceTime != player.prevT.end() && deviceTime->second != EpochTime{} &&
        !timedSeats.contains(seat)) {
      mergedTimes[seat] = std::min(deviceTime->second, now);
    }
  }
  return {.verdict = differs ? Verdict::offered : Verdict::nothingToOffer,
          .merged = std::move(merged),
          .cloud = std::move(cloud->stored),
          .mergedTimes = std::move(mergedTimes),
          .cloudTimes = std::move(cloudTimes)};
}

/// The tutorial flags that the server's unlock record carries, by their keys there.
constexpr std::array<std::pair<std::string_view, TutorialFlag>, 16> cloudTutorialFlags{{
    {"hasExplainedQP1", TutorialFlag::hasExplainedQP1},
    {"hasExplainedQP2", TutorialFlag::hasExplainedQP2},
    {"hasExplainedQP3", TutorialFlag::hasExplainedQP3},
    {"hasExplainedHint1", TutorialFlag::hasExplainedHint1},
    {"hasExplainedHint2", TutorialFlag::hasExplainedHint2},
    {"hasExplainedGetZB", TutorialFlag::hasExplainedGetZB},
    {"hasSeenGetZB", TutorialFlag::hasSeenGetZB},
    {"hasExplainedFillRow", TutorialFlag::hasExplainedFillRow},
    {"hasExplainedFillBlock", TutorialFlag::hasExplainedFillBlock},
    {"hasExplainedDailyBonus", TutorialFlag::hasExplainedDailyBonus},
    {"hasExplainedWrong", TutorialFlag::hasExplainedWrong},
    {"hasExplainedWrong2", TutorialFlag::hasExplainedWrong2},
    {"hasExplainedTimeOut", TutorialFlag::hasExplainedTimeOut},
    {"hasExplainedUnder15s", TutorialFlag::hasExplainedUnder15s},
    {"hasExplainedScores", TutorialFlag::hasExplainedScores},
    {"hasExplainedUnlockBlock", TutorialFlag::hasExplainedUnlockBlock},
}};

bool isSet(const Json& record, std::string_view key) {
  return record[key].toBool() == true;
}

CloudUnlocks readCloudUnlocks(const Json& record, int seatCount) {
  CloudUnlocks unlocks;
  for (const int seat : record["pembleSeats"].ints()) {
    if (seat >= 1 && seat <= seatCount) unlocks.pembleSeats.push_back(seat);
  }
  readField(record["purchasedImages"], unlocks.purchasedImages);
  std::erase_if(unlocks.purchasedImages, [&](int seat) { return seat > seatCount; });
  unlocks.hasGivenFreeZB = isSet(record, "hasGivenFreeZB");
  unlocks.isUsingTutorials = record["isUsingTutorials"].toBool();
  for (const auto& [key, flag] : cloudTutorialFlags) {
    if (isSet(record, key)) unlocks.explained.push_back(flag);
  }
  unlocks.hasShownWinScreen = isSet(record, "hasShownWinScreen");
  unlocks.isUsingNotifications = isSet(record, "isUsingNotifications");
  unlocks.isAllowingLocalNotifications = isSet(record, "isAllowingLocalNotifications");
  return unlocks;
}

/// Here the cloud holds the better value when the two differ. Only the blocks are compared; the
/// merged record has every block open that either side has open.
Compared<CloudUnlocks> compareUnlockedBlocks(const Json& cloud, const Player& player) {
  const Json& blocks = cloud["unlockedBlocks"];
  const Numbered<bool>& device = player.progress().unlocks.unlockedBlocks;
  if (!blocks.isArray() || blocks.size() != device.size() || device.empty()) return {};
  CloudUnlocks stored = readCloudUnlocks(cloud, player.seating.venueSeatTotal());
  CloudUnlocks merged = stored;
  bool differs = false;
  for (const int block : device.numbers()) {
    const auto unlocked = blocks.item(block).toBool();
    if (!unlocked) return {};
    differs = differs || *unlocked != device[block];
    if (*unlocked) stored.unlockedBlocks.insert(block);
    if (*unlocked || device[block]) merged.unlockedBlocks.insert(block);
  }
  return {.verdict = differs ? Verdict::offered : Verdict::nothingToOffer,
          .merged = std::move(merged),
          .cloud = std::move(stored)};
}

/// Rows of [seats remaining, filled, total seats], where filled is a number above a half.
std::optional<FilledRows> readCloudRows(const Json& rows) {
  if (!rows.isArray() || rows.size() > mostSlotEntries) return {};
  FilledRows read;
  for (const Json& row : rows.items()) {
    const auto remaining = row.item(1).toInt(0, mostSlotEntries);
    const auto filled = row.item(2).toNumber();
    const auto total = row.item(3).toInt(0, mostSlotEntries);
    if (!row.isArray() || !remaining || !filled || !total) return {};
    read.append({.filled = *filled > 0.5, .totalSeats = *total, .seatsRemaining = *remaining});
  }
  return read;
}

/// Here the cloud holds the better value when the two differ.
Compared<FilledRows> compareFilledRows(const Json& rows, const FilledRows& device) {
  auto cloud = readCloudRows(rows);
  if (!cloud || cloud->size() != device.size()) return {};
  FilledRows merged = *cloud;
  bool differs = false;
  for (const int row : device.numbers()) {
    if (device[row].filled == merged[row].filled) continue;
    differs = true;
    merged[row].filled = true;
  }
  return {.verdict = differs ? Verdict::offered : Verdict::nothingToOffer,
          .merged = std::move(merged),
          .cloud = std::move(cloud)};
}

/// A version as the device writes its own, so that the two compare as text.
std::optional<std::string> readVersion(const Json& data) {
  const Json* value = slotValue(data, 8);
  if (value == nullptr) return {};
  if (value->isNumber()) {
    const double number = *value->toNumber();
    if (number == std::floor(number) && std::abs(number) < 1e9) {
      return std::to_string(static_cast<long long>(number));
    }
  }
  return value->toString();
}

}  // namespace

bool CloudComparison::offers(SyncKind kind) const {
  return std::ranges::count(kinds, kind) > 0;
}

int slotOf(SyncKind kind) {
  switch (kind) {
    case SyncKind::creditData: return 2;
    case SyncKind::achievements: return 3;
    case SyncKind::answers: return 5;  // The locks' slot, which comes last of the two.
    case SyncKind::unlockData: return 6;
    case SyncKind::filledRows: return 7;
  }
  return 0;
}

CloudComparison compareCloudSave(const Json& data, const Player& player, const Clock& calendar,
                                 EpochTime now, const RightAnswerOf& rightAnswerOf) {
  CloudComparison result;
  const auto offer = [&](Verdict verdict, SyncKind kind) {
    if (verdict != Verdict::offered) return;
    result.kinds.push_back(kind);
    result.lastSlot = slotOf(kind);
  };

  if (const Json* credits = slotValue(data, 2)) {
    auto compared = compareCreditData(*credits, player.creditData);
    offer(compared.verdict, SyncKind::creditData);
    result.merged.creditData = compared.merged;
    result.cloud.creditData = compared.cloud;
  }
  if (const Json* achievements = slotValue(data, 3)) {
    auto compared = compareAchievements(*achievements, player);
    offer(compared.verdict, SyncKind::achievements);
    result.merged.blocksFilled = std::move(compared.merged);
    result.cloud.blocksFilled = std::move(compared.cloud);
  }
  const Json* codes = slotValue(data, 4);
  const Json* times = slotValue(data, 5);
  if (codes && times) {
    auto compared = compareSeats(*codes, *times, player, calendar, now, rightAnswerOf);
    offer(compared.verdict, SyncKind::answers);
    if (compared.verdict != Verdict::notComparable) {
      result.merged.answers = std::move(compared.merged);
      result.merged.lockTimes = std::move(compared.mergedTimes);
      result.cloud.answers = std::move(compared.cloud);
      result.cloud.lockTimes = std::move(compared.cloudTimes);
    }
  }
  if (const Json* unlocks = slotValue(data, 6); unlocks && unlocks->isObject()) {
    const int seatCount = player.seating.venueSeatTotal();
    auto compared = compareUnlockedBlocks(*unlocks, player);
    offer(compared.verdict, SyncKind::unlockData);
    result.merged.unlocks = std::move(compared.merged);
    result.cloud.unlocks = std::move(compared.cloud);
    // The owned pictures join at once, whether or not the blocks compared.
    OwnedPictures pictures{.hasGivenFreeZB = isSet(*unlocks, "hasGivenFreeZB")};
    readField((*unlocks)["purchasedImages"], pictures.purchasedImages);
    std::erase_if(pictures.purchasedImages, [&](int seat) { return seat > seatCount; });
    result.pictures = std::move(pictures);
  }
  if (const Json* rows = slotValue(data, 7)) {
    auto compared = compareFilledRows(*rows, player.filledRows);
    offer(compared.verdict, SyncKind::filledRows);
    result.merged.filledRows = std::move(compared.merged);
    result.cloud.filledRows = std::move(compared.cloud);
  }
  result.serverVersion = readVersion(data);
  return result;
}

}  // namespace vantoro
