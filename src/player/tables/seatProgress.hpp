#pragma once

#include <map>
#include <string>

#include "platform/core/numbered.hpp"
#include "platform/core/time.hpp"
#include "seating/answerMarks.hpp"
#include "seating/blockLayout.hpp"

namespace vantoro {

class Clock;
class Json;

/// By seat number. This is the truth about progress: every count is derived from it.
using SeatAnswers = Numbered<AnswerMarks>;

/// By seat number, the UTC second at which the seat was locked.
using SeatLockTimes = std::map<int, EpochTime>;

/// By share code ("A" to "Z", then "AA" to "ZZ"), the name of a seat shared with friends.
using AskedSeats = std::map<std::string, std::string>;

struct FilledRow {
  bool filled = false;  ///< Its reward has been handled.
  int totalSeats = 0;
  int seatsRemaining = 0;

  friend bool operator==(const FilledRow&, const FilledRow&) = default;
};

/// By overall row number.
using FilledRows = Numbered<FilledRow>;

inline constexpr const char* answersFile = "prevAnswers.json";
inline constexpr const char* lockTimesFile = "prevTimes.json";
inline constexpr const char* askedSeatsFile = "askedSeats.json";
inline constexpr const char* filledRowsFile = "filledRows.json";
inline constexpr const char* scoresFile = "scores.json";

int countRightAnswers(const SeatAnswers& answers);

/// Gives `rows` a record for every row of the layout, and counts the seats left in each.
void recountRows(FilledRows& rows, const Layout& layout, const SeatAnswers& answers);

/// Always gives an entry for each of `seatCount` seats. An entry that is not a list is untried.
SeatAnswers readAnswers(const Json& document, int seatCount);
Json writeAnswers(const SeatAnswers& answers);

/// Also reads the date records and texts of older files. A time after `now` becomes `now`.
SeatLockTimes readLockTimes(const Json& document, const Clock& clock, EpochTime now);
Json writeLockTimes(const SeatLockTimes& times);

AskedSeats readAskedSeats(const Json& document);
Json writeAskedSeats(const AskedSeats& seats);

/// A record for every row of the layout, with the seats left counted from the answers. A row keeps
/// the stored mark of its reward; one whose mark is lost counts as paid once it is full, so that a
/// damaged file pays no row a second time.
FilledRows readFilledRows(const Json& document, const Layout& layout, const SeatAnswers& answers);
Json writeFilledRows(const FilledRows& rows);

}  // namespace vantoro
