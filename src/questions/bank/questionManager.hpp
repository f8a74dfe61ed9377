#pragma once

#include <future>
#include <map>
#include <set>
#include <string>

#include "platform/core/signal.hpp"
#include "platform/display/scope.hpp"
#include "questions/bank/questionRecord.hpp"
#include "shared/kinds/language.hpp"

namespace vantoro {

class Player;
struct Context;
struct SeatBinding;

/// The name of a language's bank, in the resources and in the documents directory.
std::string questionBankFile(Language language);

/// Binds the bank of the language in use to the venue's seats, and fetches newer banks.
class QuestionManager {
public:
  QuestionManager(Context& context, Player& player);
  ~QuestionManager();

  /// Starts reading and parsing the banks of the language in use on another thread, for the next
  /// formatQuestions() in that language to bind without the wait.
  void readAhead();
  /// Binds the stored bank or, when that is missing or unreadable, the shipped one, and stores the
  /// result. Five seconds later the seats whose question has changed lose their answer marks. With
  /// no bank at all, the list stays as it was.
  void formatQuestions();
  /// Fetches the edition's banks in the background, and binds again once all have arrived.
  void download();

  /// The bound list; empty before the first binding. A binding replaces its contents.
  const QuestionList& list() const { return list_; }
  /// One more than the number of entries.
  int getQuestionCount() const { return list_.questions.size() + 1; }

  /// A binding has been made.
  Signal<const QuestionList&> bound;
  /// Seats have lost their marks at a moment when the venue may be reloaded to show it.
  Signal<> seatsReset;

private:
  struct Reset;
  /// The stored and the shipped bank of a language, as read and parsed.
  struct Banks {
    Language language;
    std::optional<QuestionList> stored;
    std::optional<QuestionList> shipped;
  };
  Banks readBanks(Language language) const;

  /// Nothing for a document that is no bank, or that gives no seat a question.
  std::optional<SeatBinding> bind(const Json& bank, Language language) const;
  std::optional<SeatBinding> bind(const QuestionList& bank, Language language) const;
  std::vector<std::string> blockNames(const QuestionList& bank, Language language) const;
  void resetChangedSeatsSoon(Language language);
  /// The seats whose question differs from the one that the last reset recorded. With none, the
  /// new list is recorded at once.
  Reset changedSeatsOf(Language language, const QuestionList& list) const;
  void resetSeats(const Reset& reset);
  void repairAnswers();

  Context& context_;
  Player& player_;
  QuestionList list_;
  std::map<std::string, int> categoryData_;
  std::set<Language> awaitedBanks_;
  struct PendingReset {
    Task task;
    /// The list that a missing record stands for until the reset records it.
    std::optional<QuestionList> unrecorded;
  };
  std::map<Language, PendingReset> pendingResets_;
  bool hasRepairedAnswers_ = false;
  std::future<Banks> readingAhead_;
  Scope scope_;
};

}  // namespace vantoro
