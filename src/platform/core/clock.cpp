#include "platform/core/clock.hpp"

#include <algorithm>
#include <array>
#include <ctime>

namespace vantoro {
namespace {

constexpr int firstYearOfTm = 1900;

/// A damaged save can hold any number; this keeps it within the years 1 to 9999.
std::time_t toTimeT(EpochTime time) {
  return std::clamp<std::int64_t>(toEpochSeconds(time), -62'135'596'800, 253'402'300'799);
}

std::tm toTm(const DateTime& date) {
  return {.tm_sec = date.second,
          .tm_min = date.minute,
          .tm_hour = date.hour,
          .tm_mday = date.day,
          .tm_mon = date.month - 1,
          .tm_year = date.year - firstYearOfTm};
}

}  // namespace

std::string DateTime::format(const char* pattern) const {
  std::tm fields = toTm(*this);
  timegm(&fields);  // Fills in the weekday.
  std::array<char, 128> text{};
  return {text.data(), std::strftime(text.data(), text.size(), pattern, &fields)};
}

DateTime utcDateOf(EpochTime time) {
  const std::time_t seconds = toTimeT(time);
  std::tm fields{};
  gmtime_r(&seconds, &fields);
  return {.year = fields.tm_year + firstYearOfTm,
          .month = fields.tm_mon + 1,
          .day = fields.tm_mday,
          .hour = fields.tm_hour,
          .minute = fields.tm_min,
          .second = fields.tm_sec,
          .weekday = fields.tm_wday + 1,
          .dayOfYear = fields.tm_yday + 1};
}

EpochTime fromUtcDate(const DateTime& date) {
  std::tm fields = toTm(date);
  return fromEpochSeconds(timegm(&fields));
}

EpochTime Clock::fromLocalDate(const DateTime& date) const {
  // The offset depends on the moment that is sought; the second round settles it near a change.
  const EpochTime asUtc = fromUtcDate(date);
  return asUtc - utcOffset(asUtc - utcOffset(asUtc));
}

Clock::PreciseTime SystemClock::preciseNow() const {
  return std::chrono::system_clock::now();
}

Seconds SystemClock::utcOffset(EpochTime time) const {
  const std::time_t seconds = toTimeT(time);
  std::tm fields{};
  localtime_r(&seconds, &fields);
  return Seconds(fields.tm_gmtoff);
}

}  // namespace vantoro
