#include "questions/bank/questionManager.hpp"

#include <fmt/format.h>

#include "platform/core/random.hpp"
#include "platform/files/files.hpp"
#include "platform/json/json.hpp"
#include "platform/platform.hpp"
#include "player/player.hpp"
#include "questions/bank/binding.hpp"
#include "questions/bank/contentStore.hpp"
#include "shared/catalogue/catList.hpp"
#include "shared/catalogue/downloads.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/state/context.hpp"
#include "shared/state/questionState.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/state/venueState.hpp"
#include "shared/storage/jsonHandler.hpp"
#include "shared/util/debugLog.hpp"

namespace vantoro {
namespace {

constexpr Milliseconds resetDelay = 5s;
constexpr Milliseconds resetRetryDelay = 1s;
constexpr Milliseconds downloadTimeout = 3s;
constexpr int repairCredits = 300;

std::string previousBindingFile(Language language) {
  return fmt::format("questionsData_prev_{}.json", toText(language));
}

Json readJson(const Context& context, const std::string& file, Directory directory) {
  return Json::parseOrNull(context.platform.files.read(file, directory).value_or(""));
}

}  // namespace

/// The seats that a binding has changed, with the binding to record once they are reset.
struct QuestionManager::Reset {
  Language language;
  std::vector<ChangedSeat> seats;
  Json boundList;
};

std::string questionBankFile(Language language) {
  return fmt::format("questionsData_{}.json", toText(language));
}

QuestionManager::QuestionManager(Context& context, Player& player)
    : context_(context), player_(player), scope_(context.scheduler) {}

QuestionManager::~QuestionManager() {
  if (readingAhead_.valid()) readingAhead_.wait();
}

void QuestionManager::readAhead() {
  if (readingAhead_.valid()) return;
  readingAhead_ = std::async(std::launch::async, &QuestionManager::readBanks, this,
                             context_.phrases.langInUse());
}

QuestionManager::Banks QuestionManager::readBanks(Language language) const {
  // Reading goes to the files alone, which may be read from any thread.
  const std::string file = questionBankFile(language);
  return {.language = language,
          .stored = readQuestionList(readJson(context_, file, Directory::documents)),
          .shipped = readQuestionList(readJson(context_, file, Directory::resources))};
}

void QuestionManager::formatQuestions() {
  const Language language = context_.phrases.langInUse();
  const std::string file = questionBankFile(language);
  // The banks read ahead hold for the first binding alone: later ones follow a download.
  std::optional<Banks> ahead;
  if (readingAhead_.valid()) ahead = readingAhead_.get();
  if (ahead && ahead->language != language) ahead.reset();
  const auto stored = ahead ? std::move(ahead->stored)
                            : readQuestionList(readJson(context_, file, Directory::documents));
  auto binding = stored ? bind(*stored, language) : std::nullopt;
  if (!binding && ahead && ahead->shipped) binding = bind(*ahead->shipped, language);
  if (!binding && !ahead) binding = bind(readJson(context_, file, Directory::resources), language);
  if (!binding) return;

  // Binding the stored list, which is the one bound last time, mostly changes nothing, and then
  // writing it again would only weigh on the frame.
  const bool isStoredAsBound = stored && binding->list == *stored;
  list_ = std::move(binding->list);
  categoryData_ = std::move(binding->categoryData);
  if (!isStoredAsBound) context_.jsonHandler.saveData(writeQuestionList(list_), file);
  if (!std::exchange(hasRepairedAnswers_, true)) repairAnswers();
  bound.emit(list_);
  resetChangedSeatsSoon(language);
}

std::optional<SeatBinding> QuestionManager::bind(const Json& bank, Language language) const {
  const auto list = readQuestionList(bank);
  return list ? bind(*list, language) : std::nullopt;
}

std::optional<SeatBinding> QuestionManager::bind(const QuestionList& bank,
                                                 Language language) const {
  auto binding = bindQuestions(bank, blockNames(bank, language), player_.seating.editPolyTable());
  if (!binding.hasQuestions()) return std::nullopt;
  return binding;
}

std::vector<std::string> QuestionManager::blockNames(const QuestionList& bank,
                                                     Language language) const {
  if (bank.categories) return *bank.categories;
  const auto& translated = context_.catList.ownEntry().in(language).blocks;
  const auto& names = translated.empty() ? context_.unique.categories : translated;
  return {names.begin(), names.end()};
}

void QuestionManager::resetChangedSeatsSoon(Language language) {
  // The record is read when the time comes, so that the frame of the binding need not. Without a
  // record, the first list of the run changes no seat and becomes the record then; a binding that
  // comes before must be compared with that list, which is recorded first.
  PendingReset& pending = pendingResets_[language];
  if (!context_.platform.files.exists(previousBindingFile(language), Directory::documents)) {
    if (!pending.task.isActive()) {
      pending.unrecorded = list_;
    } else if (pending.unrecorded) {
      context_.jsonHandler.saveData(writeQuestionList(*pending.unrecorded),
                                    previousBindingFile(language));
      pending.unrecorded.reset();
    }
  }
  // An earlier reset that still waits was found against the same record, so this one covers it.
  pending.task.cancel();
  pending.task = scope_.after(resetDelay, [this, language, list = list_] {
    pendingResets_[language].unrecorded.reset();
    resetSeats(changedSeatsOf(language, list));
  });
}

QuestionManager::Reset QuestionManager::changedSeatsOf(Language language,
                                                       const QuestionList& list) const {
  const std::string file = previousBindingFile(language);
  const auto previous = readQuestionList(readJson(context_, file, Directory::documents));
  Reset reset{.language = language, .seats = findChangedSeats(previous.value_or(list), list)};
  for (const ChangedSeat& seat : reset.seats) {
    constexpr const char* mismatch = "{} mismatch on question {}, resetting answer data";
    if (seat.hasNewImage) context_.dprnt(fmt::format(mismatch, "image", seat.number));
    if (seat.hasNewVersion) context_.dprnt(fmt::format(mismatch, "version", seat.number));
  }
  // While seats wait for their reset the old record must stand, or quitting now would lose it.
  if (reset.seats.empty()) {
    context_.jsonHandler.saveData(writeQuestionList(list), file);
  } else {
    reset.boundList = writeQuestionList(list);
  }
  return reset;
}

void QuestionManager::resetSeats(const Reset& reset) {
  if (player_.isSavingHeld()) {
    pendingResets_[reset.language].task =
        scope_.after(resetRetryDelay, [this, reset] { resetSeats(reset); });
    return;
  }
  for (const ChangedSeat& seat : reset.seats) {
    if (AnswerMarks* marks = player_.prevA.find(seat.number)) *marks = {};
  }
  player_.saveGameData();
  if (reset.seats.empty()) return;

  context_.jsonHandler.saveData(reset.boundList, previousBindingFile(reset.language));
  if (!context_.venue.build.isCreatingGameScene && !context_.question.startedQuestionTimer() &&
      !context_.showing.hasQuestionPopUpOpen()) {
    seatsReset.emit();
  }
}

/// A seat with every answer marked wrong could never be filled, so it is given, with amends.
void QuestionManager::repairAnswers() {
  for (const int seat : list_.questions.numbers()) {
    AnswerMarks* marks = player_.prevA.find(seat);
    if (marks == nullptr || marks->count(Mark::wrong) < answersPerQuestion) continue;
    player_.updateCredits(repairCredits, /*allowOverMax=*/true);
    (*marks)[list_.questions[seat].a] = Mark::right;
  }
  player_.saveAnswers();
}

void QuestionManager::download() {
  if (context_.catList.startUp().cancelQuestionsDownload) return;

  awaitedBanks_ = {Language::en};
  if (context_.unique.is(EditionKey::corrandel)) {
    for (const Language language : allOf<Language>()) awaitedBanks_.insert(language);
  }
  // The banks are asked for together, under one query.
  const std::string query = context_.downloads.freshQuery();
  for (const Language language : awaitedBanks_ | std::views::reverse) {
    const std::string file = questionBankFile(language);
    const std::string url = context_.downloads.contentUrl(questionDataPath(context_, file));
    if (url.empty()) continue;
    context_.downloads.fetchJson(
        scope_, {.url = url + query, .file = file, .timeout = downloadTimeout},
        [this, language](bool isSaved) {
          if (isSaved && awaitedBanks_.erase(language) > 0 && awaitedBanks_.empty()) {
            formatQuestions();
          }
        },
        [this, language](const Json& bank) { return bind(bank, language).has_value(); });
  }
}

}  // namespace vantoro
