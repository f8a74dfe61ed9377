/*
 * Reads and writes what is known of the seats: the marks on their answers, their lock times, the
 * asked seats and the state of the rows. The answers are the source for the row counts, which
 * recountRows works out from the venue's layout. Answers must therefore be read before
 * readFilledRows is called, and recountRows run again once they change.
 */
#include "player/tables/seatProgress.hpp"

#include <algorithm>

#include "platform/core/clock.hpp"
#include "player/tables/fields.hpp"

namespace vantoro {
namespace {

/// The length of a new list of answers, which every edition's venue fits in.
constexpr int newAnswerCount = 600;

// 1 is right and -1 wrong; any other value leaves that answer unmarked. [-1, 1] marks the first
// answer wrong and the second right.
AnswerMarks readMarks(const Json& entry) {
  AnswerMarks marks;
  for (const auto& [answer, value] : entry.numberedItems(answersPerQuestion)) {
    if (value.toNumber() == 1) marks[answer] = Mark::right;
    if (value.toNumber() == -1) marks[answer] = Mark::wrong;
  }
  return marks;
}

// Accepts two forms: an object with a local calendar date, known by its year, or plain epoch
// seconds. Missing parts of a date fall back to the start of their range, so a year alone means
// midnight on 1 January.
std::optional<EpochTime> readLockTime(const Json& value, const Clock& clock) {
  if (const auto year = value["year"].toInt(1970, 9999)) {
    return clock.fromLocalDate({.year = *year,
                                .month = value["month"].toInt(1, 12).value_or(1),
                                .day = value["day"].toInt(1, 31).value_or(1),
                                .hour = value["hour"].toInt(0, 23).value_or(0),
                                .minute = value["min"].toInt(0, 59).value_or(0),
                                .second = value["sec"].toInt(0, 60).value_or(0)});
  }
  EpochTime time{};
  readField(value, time);
  // The start of the epoch doubles as the sign that nothing was read, so a saved 0 also counts as
  // no lock time.
  return time == EpochTime{} ? std::nullopt : std::optional(time);
}

void rowFields(auto& row, auto field) {
  field("filled", row.filled);
  field("totalSeats", row.totalSeats);
  field("seatsRemaining", row.seatsRemaining);
}

}  // namespace

int countRightAnswers(const SeatAnswers& answers) {
  return static_cast<int>(std::ranges::count_if(answers, &AnswerMarks::isRight));
}

// Seats and rows are numbered on through the whole venue, not per block. With blocks of rows {3,
// 2} and {4}, row 3 holds seats 6 to 9. `filled` is left untouched for the caller to decide.
void recountRows(FilledRows& rows, const Layout& layout, const SeatAnswers& answers) {
  int rowNumber = 0;
  int seat = 0;
  for (const BlockLayout& block : layout) {
    for (const int seatsInRow : block.rowSeats) {
      rows.padTo(++rowNumber);
      FilledRow& row = rows[rowNumber];
      // Starting from the full row makes the recount repeatable: earlier subtractions are
      // forgotten.
      row.totalSeats = row.seatsRemaining = seatsInRow;
      for (int place = 0; place < seatsInRow; ++place) {
        const AnswerMarks* marks = answers.find(++seat);
        // A seat beyond the end of the answers has no marks and counts as remaining.
        if (marks != nullptr && marks->isRight()) --row.seatsRemaining;
      }
    }
  }
}

SeatAnswers readAnswers(const Json& document, int seatCount) {
  SeatAnswers answers;
  for (const auto& [seat, entry] : document.numberedItems(mostSavedSeats)) {
    // The list must reach the seat before it is indexed; seats that the record skips get empty
    // marks.
    answers.padTo(seat);
    answers[seat] = readMarks(entry);
  }
  // Only a record without any answers gets this length. For a venue of 450 seats it gives 600
  // entries, while a saved list of 300 grows to 450 on the next line.
  if (answers.empty()) answers.padTo(newAnswerCount);
  answers.padTo(seatCount);
  return answers;
}

Json writeAnswers(const SeatAnswers& answers) {
  return Json::arrayOf(answers, [](const AnswerMarks& seat) {
    return Json::arrayOf(seat.marks, [](Mark mark) { return static_cast<int>(mark); });
  });
}

SeatLockTimes readLockTimes(const Json& document, const Clock& clock, EpochTime now) {
  SeatLockTimes times;
  for (const auto& [seat, value] : document.numberedItems(mostSavedSeats)) {
    // A lock time later than `now` is brought back to `now`. Seats without a readable time get no
    // entry.
    if (const auto time = readLockTime(value, clock)) times[seat] = std::min(*time, now);
  }
  return times;
}

// Keyed by seat number, since not all seats have a time. Times go out as epoch seconds, so one
// read from a calendar date is saved in the shorter form.
Json writeLockTimes(const SeatLockTimes& times) {
  std::vector<Json::Member> members;
  members.reserve(times.size());
  for (const auto& [seat, time] : times)
    members.push_back({std::to_string(seat), writeField(time)});
  return Json::objectOf(std::move(members));
}

AskedSeats readAskedSeats(const Json& document) {
  AskedSeats seats;
  for (const auto& [code, seatName] : document.members()) {
    if (seatName.isString()) seats[code] = seatName.stringOr();
  }
  return seats;
}

Json writeAskedSeats(const AskedSeats& seats) {
  Json document = Json::object();
  for (const auto& [code, seatName] : seats) document.set(code, seatName);
  return document;
}

FilledRows readFilledRows(const Json& document, const Layout& layout, const SeatAnswers& answers) {
  FilledRows rows;
  // Comes first because it creates the rows and the counts used below. Rows in the file that the
  // layout lacks are ignored.
  recountRows(rows, layout, answers);
  for (const int number : rows.numbers()) {
    FilledRow& row = rows[number];
    // A saved flag wins over the count: a row saved as filled stays so with 2 seats remaining.
    // Without a flag, the row is filled when no seat remains.
    row.filled = document.item(number)["filled"].toBool().value_or(row.seatsRemaining == 0);
  }
  return rows;
}

// Both seat counts are written too, though readFilledRows takes back just `filled` and counts the
// seats afresh.
Json writeFilledRows(const FilledRows& rows) {
  return Json::arrayOf(rows, [](const FilledRow& row) {
    Json entry;
    rowFields(row, FieldWriter{entry});
    return entry;
  });
}

}  // namespace vantoro
