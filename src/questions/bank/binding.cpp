/*
 * Lays a question bank out over numbered seats, block by block, and compares two such layouts.
 * Seat numbers run on from one block to the next, so a block's seats depend on the sizes of those
 * before it.
 */
#include "questions/bank/binding.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace vantoro {
namespace {

std::vector<QuestionRecord> questionsOfBlock(const QuestionList& bank, const std::string& name,
                                             int seatCount) {
  std::vector<QuestionRecord> taken;
  for (const QuestionRecord& record : bank.questions) {
    // The cut comes before the sort, so bank order decides which entries get in and the sort only
    // arranges them.
    if (record.cat == name && std::ssize(taken) < seatCount) taken.push_back(record);
  }
  // Stably, or equal keys could move questions under the marks that were saved for them.
  std::ranges::stable_sort(taken, {}, [](const QuestionRecord& record) {
    // Real questions precede placeholders, then higher n comes first: 3, 7, 5 become 7, 5, 3.
    return std::pair(record.isPlaceholder(), -record.n);
  });
  return taken;
}

}  // namespace

bool SeatBinding::hasQuestions() const {
  // An empty list counts as having no questions, since all_of holds for it.
  return !std::ranges::all_of(list.questions, &QuestionRecord::isPlaceholder);
}

SeatBinding bindQuestions(const QuestionList& bank, const std::vector<std::string>& blockNames,
                          const Layout& layout) {
  SeatBinding binding{.list = {.categories = blockNames, .layouts = bank.layouts}};
  Numbered<QuestionRecord>& seats = binding.list.questions;
  // Names beyond the layout's blocks, or blocks beyond the names, get no seats.
  const int blockCount = std::min(static_cast<int>(blockNames.size()), layout.size());
  for (int number = 1; number <= blockCount; ++number) {
    const BlockLayout& block = layout[number];
    const std::string& name = blockNames[number - 1];
    // Taken before the appends below change the size: after 20 seats, a block of 10 ends at 30,
    // and 7 entries leave 3 to pad.
    const int lastSeat = seats.size() + block.numSeats();
    int place = 0;
    for (QuestionRecord& record : questionsOfBlock(bank, name, block.numSeats())) {
      binding.categoryData[name] = ++place;
      // A placeholder read back from an earlier binding is numbered like any other entry.
      record.seatNum = fmt::format("{}-{}", block.section, place);
      seats.append(std::move(record));
    }
    seats.padTo(lastSeat, placeholderQuestion(name));
  }
  return binding;
}

std::vector<ChangedSeat> findChangedSeats(const QuestionList& previous,
                                          const QuestionList& current) {
  std::vector<ChangedSeat> changed;
  for (const int number : previous.questions.numbers()) {
    const QuestionRecord* now = current.questions.find(number);
    // The current list is shorter, so the remaining seats have nothing to compare.
    if (now == nullptr) break;
    const QuestionRecord& before = previous.questions[number];
    const ChangedSeat seat{.number = number,
                           .hasNewImage = now->image && now->image != before.image,
                           .hasNewVersion = now->version && now->version != before.version};
    if (seat.hasNewImage || seat.hasNewVersion) changed.push_back(seat);
  }
  return changed;
}

}  // namespace vantoro
