#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/numbered.hpp"
#include "seating/answerMarks.hpp"

namespace vantoro {

class Json;

/// One multiple-choice question, under the names that the bank file uses.
struct QuestionRecord {
  std::string q;
  std::array<std::string, answersPerQuestion> o;
  int a = 1;        ///< The right answer: 1 to 4 for the file's "A" to "D".
  std::string cat;  ///< The name of its block.
  double n = 1;     ///< Within a block the higher takes the earlier seat.
  std::optional<std::string> d;
  std::optional<std::string> image;    ///< Always a plain picture name.
  std::optional<std::string> version;  ///< A change resets the seat's answer marks.
  std::optional<std::string> author;
  std::optional<std::string> seatNum;  ///< Written by the binding, for those who read the file.

  /// It only fills a seat that has no question.
  bool isPlaceholder() const { return q == "X"; }
  const std::string& option(int answer) const { return o.at(answer - 1); }

  friend bool operator==(const QuestionRecord&, const QuestionRecord&) = default;
};

QuestionRecord placeholderQuestion(std::string blockName);

/// A bank of questions. Once it is bound, entry k is the question of seat k.
struct QuestionList {
  Numbered<QuestionRecord> questions;
  std::optional<std::vector<std::string>> categories;  ///< The block names, in block order.
  /// By picture name, how far down the picture its caption lies.
  std::map<std::string, double> layouts;

  /// Null for a seat with a placeholder, or with no entry.
  const QuestionRecord* questionOf(int seatNumber) const;

  friend bool operator==(const QuestionList&, const QuestionList&) = default;
};

/// 1 to 4 for "A" to "D".
std::optional<int> answerOfLetter(std::string_view letter);
std::string letterOfAnswer(int answer);

/// Reads an array of records, or an object keyed "1", "2", ... Gives nothing when there is no
/// record or one is unusable, as skipping it would move the later questions to other seats.
std::optional<QuestionList> readQuestionList(const Json& document);
Json writeQuestionList(const QuestionList& list);

}  // namespace vantoro
