#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/core/time.hpp"

namespace vantoro {

/// A date and a time of day, in no particular zone. When one is turned into a moment its fields may
/// lie outside their ranges (day 32, hour -1) and the last two are ignored.
struct DateTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int weekday = 0;    ///< From 1, Sunday, to 7.
  int dayOfYear = 0;  ///< From 1.

  /// As strftime does, with English names.
  std::string format(const char* pattern) const;

  friend bool operator==(const DateTime&, const DateTime&) = default;
};

DateTime utcDateOf(EpochTime time);
EpochTime fromUtcDate(const DateTime& date);

/// Epoch seconds, as files and requests hold them.
constexpr std::int64_t toEpochSeconds(EpochTime time) {
  return time.time_since_epoch().count();
}
constexpr EpochTime fromEpochSeconds(std::int64_t seconds) {
  return EpochTime(Seconds(seconds));
}

/// The calendar clock and the time zone. Unlike game time it runs on while the game is suspended,
/// and it jumps when the player sets it.
class Clock {
public:
  using PreciseTime = std::chrono::sys_time<Milliseconds>;

  virtual ~Clock() = default;

  virtual PreciseTime preciseNow() const = 0;
  /// How far local time is ahead of UTC at that moment.
  virtual Seconds utcOffset(EpochTime time) const = 0;

  EpochTime now() const { return std::chrono::floor<Seconds>(preciseNow()); }
  DateTime localDate() const { return localDate(now()); }
  DateTime localDate(EpochTime time) const { return utcDateOf(time + utcOffset(time)); }
  DateTime utcDate() const { return utcDateOf(now()); }
  EpochTime fromLocalDate(const DateTime& date) const;
};

/// The machine's own clock and zone.
class SystemClock : public Clock {
public:
  PreciseTime preciseNow() const override;
  Seconds utcOffset(EpochTime time) const override;
};

/// A clock that moves only when it is told to.
class VirtualClock : public Clock {
public:
  explicit VirtualClock(EpochTime start, Seconds zone = {}) : start_(start), zone_(zone) {}

  void advance(Milliseconds span) { elapsed_ += span; }
  void set(EpochTime time) {
    start_ = time;
    elapsed_ = {};
  }

  PreciseTime preciseNow() const override { return start_ + (elapsed_ + timeTolerance * 10); }
  Seconds utcOffset(EpochTime) const override { return zone_; }

private:
  EpochTime start_;
  Milliseconds elapsed_{};  // Kept apart from the start, whose size would swallow the fractions.
  Seconds zone_;
};

}  // namespace vantoro
