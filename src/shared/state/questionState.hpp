#pragma once

#include <optional>
#include <string>

#include "platform/core/signal.hpp"
#include "platform/display/scope.hpp"
#include "shared/kinds/questionOutcome.hpp"

namespace vantoro {

/// What the rest of the game may know of the question pop-up. The question flow owns that state
/// and alone changes it; everyone else asks these queries through `const QuestionState&` and
/// follows the signals. Whether the pop-up is showing, and for which seat, is the showing gate's
/// `hasQuestionPopUpOpen()`, which the pop-up claims.
class QuestionState {
public:
  QuestionState() = default;
  QuestionState(const QuestionState&) = delete;
  QuestionState& operator=(const QuestionState&) = delete;
  virtual ~QuestionState() = default;

  /// The seat of the open question, or of the last one.
  virtual std::optional<int> currentQuestion() const = 0;
  /// The seat whose question has not ended yet; the profile keeps it, so that the next start can
  /// end a question that a stop cut short.
  virtual std::optional<int> currentlyActiveQuestion() const = 0;
  /// The countdown runs and takes answers and hints.
  virtual bool startedQuestionTimer() const = 0;
  /// The question was paid for with an advert token.
  virtual bool isAdTokenQuestion() const = 0;
  /// A seat has just been answered right, and the venue has yet to celebrate it after its rebuild.
  virtual bool didJustAnswerQuestionCorrectly() const = 0;
  virtual const std::string& correctlyAnsweredSeatName() const = 0;
  /// The seat answered right last.
  virtual std::optional<int> lastCorrectAnswer() const = 0;

  // Heard through a const view as well, since hearing changes nothing.

  mutable Signal<int> opened;                  ///< A seat's question is showing.
  mutable Signal<int, QuestionOutcome> ended;  ///< And what it leaves behind has been recorded.
  mutable Signal<> closed;                     ///< The pop-up has gone.
  mutable Signal<bool> countdownRunning;       ///< startedQuestionTimer() has changed.
};

/// No question, ever: the state of a game whose question flow has not been built.
class NoQuestion final : public QuestionState {
public:
  std::optional<int> currentQuestion() const override { return std::nullopt; }
  std::optional<int> currentlyActiveQuestion() const override { return std::nullopt; }
  bool startedQuestionTimer() const override { return false; }
  bool isAdTokenQuestion() const override { return false; }
  bool didJustAnswerQuestionCorrectly() const override { return false; }
  const std::string& correctlyAnsweredSeatName() const override { return noName_; }
  std::optional<int> lastCorrectAnswer() const override { return std::nullopt; }

private:
  std::string noName_;
};

/// The question state that Context hands out. It answers as its source does, and passes on the
/// source's signals; without a source it answers as NoQuestion.
class QuestionLink final : public QuestionState {
public:
  explicit QuestionLink(Scheduler& scheduler) : relays_(scheduler) {}

  /// Follows `source` from now on, or no question with nullptr. Attach nullptr before the source
  /// is destroyed.
  void attach(const QuestionState* source);

  std::optional<int> currentQuestion() const override { return source().currentQuestion(); }
  std::optional<int> currentlyActiveQuestion() const override {
    return source().currentlyActiveQuestion();
  }
  bool startedQuestionTimer() const override { return source().startedQuestionTimer(); }
  bool isAdTokenQuestion() const override { return source().isAdTokenQuestion(); }
  bool didJustAnswerQuestionCorrectly() const override {
    return source().didJustAnswerQuestionCorrectly();
  }
  const std::string& correctlyAnsweredSeatName() const override {
    return source().correctlyAnsweredSeatName();
  }
  std::optional<int> lastCorrectAnswer() const override { return source().lastCorrectAnswer(); }

private:
  const QuestionState& source() const { return source_ != nullptr ? *source_ : none_; }

  NoQuestion none_;
  const QuestionState* source_ = nullptr;
  Scope relays_;
};

}  // namespace vantoro
