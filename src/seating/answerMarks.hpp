#pragma once

#include <algorithm>
#include <array>

namespace vantoro {

inline constexpr int answersPerQuestion = 4;

/// What is known about one answer of a seat's question. The values are those of the saved file.
enum class Mark {
  wrong = -1,  ///< Chosen and wrong, or taken away by a fifty-fifty.
  untried = 0,
  right = 1,
};

/// The marks of one seat's answers, numbered 1 to 4 for A to D.
struct AnswerMarks {
  std::array<Mark, answersPerQuestion> marks{};

  Mark& operator[](int answer) { return marks.at(answer - 1); }
  Mark operator[](int answer) const { return marks.at(answer - 1); }

  /// The seat is filled.
  bool isRight() const { return count(Mark::right) > 0; }
  bool isTried() const { return count(Mark::untried) < answersPerQuestion; }
  int count(Mark mark) const { return static_cast<int>(std::ranges::count(marks, mark)); }

  /// A right answer wipes out the wrong tries before it.
  void markRight(int answer) {
    marks = {};
    (*this)[answer] = Mark::right;
  }

  friend bool operator==(const AnswerMarks&, const AnswerMarks&) = default;
};

}  // namespace vantoro
