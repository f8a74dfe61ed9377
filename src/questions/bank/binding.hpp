#pragma once

#include <map>
#include <string>
#include <vector>

#include "questions/bank/questionRecord.hpp"
#include "seating/blockLayout.hpp"

namespace vantoro {

/// A bank laid out over the seats of a venue.
struct SeatBinding {
  QuestionList list;
  /// By block name, the number of entries that came from the bank; no key for a block with none.
  std::map<std::string, int> categoryData;

  bool hasQuestions() const;
};

/// Gives each named block as many of its questions as it has seats, the highest order key first,
/// and fills the rest with placeholders. Binding the result again changes nothing.
SeatBinding bindQuestions(const QuestionList& bank, const std::vector<std::string>& blockNames,
                          const Layout& layout);

/// A seat whose question is no longer the one that its marks were made on.
struct ChangedSeat {
  int number = 0;
  bool hasNewImage = false;
  bool hasNewVersion = false;
};

std::vector<ChangedSeat> findChangedSeats(const QuestionList& previous,
                                          const QuestionList& current);

}  // namespace vantoro
