/*
 * The offset clock is the platform clock plus a number of hours kept in a file. The constructor
 * loads that number, and a stored change has no effect on the clock until loadOffset() runs again.
 */
#include "shared/device/gameClock.hpp"

#include "platform/json/json.hpp"
#include "shared/storage/jsonHandler.hpp"

namespace vantoro {
namespace {

constexpr std::string_view offsetFile = "vnTime.json";
constexpr int tuesday = 3;
/// A century either way, so that a damaged file cannot give a date that overflows.
constexpr int maxOffsetHours = 100 * 365 * 24;

}  // namespace

GameClock::GameClock(const Clock& clock, JsonHandler& jsonHandler)
    : clock_(clock), jsonHandler_(jsonHandler) {
  loadOffset();
}

EpochTime GameClock::offsetNow() const {
  return clock_.now() + offset_;
}

bool GameClock::isTuesday() const {
  return offsetDate().weekday == tuesday;
}

void GameClock::loadOffset() {
  const Json stored = jsonHandler_.loadFile(offsetFile);
  // When toInt() yields no number the offset is 0, which leaves the clock unshifted.
  offset_ = std::chrono::hours(stored["offset"].toInt(-maxOffsetHours, maxOffsetHours).value_or(0));
  // Writing back leaves a file to edit even where there was none.
  storeOffset(offset_);
}

void GameClock::storeOffset(std::chrono::hours offset) {
  jsonHandler_.saveData(Json::object({{"offset", offset.count()}}), offsetFile);
}

}  // namespace vantoro
