/*
 * Reads the stored ranking, sorts it and the new rows by the same rule, saves the new one and
 * compares the two.
 */
#include "venue/rules/scoreOrder.hpp"

#include <algorithm>
#include <tuple>

#include "platform/json/json.hpp"
#include "shared/storage/jsonHandler.hpp"

namespace vantoro {
namespace {

constexpr const char* scoreOrderFile = "scoreOrder.json";

void sortByRank(std::vector<ScoreRow>& scores) {
  std::ranges::sort(scores, [](const ScoreRow& a, const ScoreRow& b) {
    // Higher totals come first, equal ones go by id: 12 b, 30 c, 12 a becomes c, a, b.
    return std::tie(b.total, a.id) < std::tie(a.total, b.id);
  });
}

}  // namespace

bool updateScoreOrder(JsonHandler& jsonHandler, std::vector<ScoreRow> scores) {
  std::vector<ScoreRow> before;
  for (const Json& pair : jsonHandler.loadFile(scoreOrderFile).values()) {
    before.push_back({.total = pair.item(1).intOr(0), .id = pair.item(2).stringOr()});
  }
  sortByRank(before);
  sortByRank(scores);

  const auto toPair = [](const ScoreRow& row) { return Json::array({row.total, row.id}); };
  jsonHandler.saveData(Json::arrayOf(scores, toPair), scoreOrderFile);
  // Ids alone count: a total that rises without overtaking another is no change.
  return !std::ranges::equal(before, scores, {}, &ScoreRow::id, &ScoreRow::id);
}

}  // namespace vantoro
