#pragma once

#include <chrono>

#include "platform/core/clock.hpp"

namespace vantoro {

class JsonHandler;

/// The game's three calendar clocks. A tester can move the first by whole hours, through
/// "vnTime.json".
class GameClock {
public:
  /// Loads the offset.
  GameClock(const Clock& clock, JsonHandler& jsonHandler);

  /// The offset clock, for energy, days and Tuesdays.
  EpochTime offsetNow() const;
  /// Its local date and time.
  DateTime offsetDate() const { return clock_.localDate(offsetNow()); }
  bool isTuesday() const;

  /// The real clock, for the times of events and the delays of notices.
  EpochTime realNow() const { return clock_.now(); }

  /// The UTC date and time read as if it were local, for seat locks and advert tokens. It differs
  /// from the real clock by the time zone.
  EpochTime utcSecond() const { return clock_.fromLocalDate(clock_.utcDate()); }

  /// For dates of other moments, which are never shifted.
  const Clock& calendar() const { return clock_; }

  std::chrono::hours vnTimeOffset() const { return offset_; }
  /// Reads the offset and writes the file back; again at every resume.
  void loadOffset();
  /// Changes only the file, so it takes effect at the next loadOffset().
  void storeOffset(std::chrono::hours offset);

private:
  const Clock& clock_;
  JsonHandler& jsonHandler_;
  std::chrono::hours offset_{};
};

}  // namespace vantoro
