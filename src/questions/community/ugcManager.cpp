/*
 * Drives the flow through the community questions as a chain of callbacks, each step opening the
 * next pop-up or asking the server. isBusy_ is taken in open() and given back wherever the flow
 * ends, so a new ending has to clear it too. In a round, the number of entries in answers_ is also
 * the index of the current question. The player's counts are fetched before the choice is offered
 * and kept in info_ for the form and the results.
 */
#include "questions/community/ugcManager.hpp"

#include "platform/alerts/alerts.hpp"
#include "platform/platform.hpp"
#include "player/shell.hpp"
#include "questions/community/ugcQuestionPopup.hpp"
#include "questions/modules/questionModules.hpp"
#include "server/server.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"

namespace vantoro {
namespace {

constexpr Milliseconds pauseBetweenSteps = 300ms;

}  // namespace

void alertNoNetwork(const Context& context, const std::string& message) {
  context.platform.alerts.show({.title = "No network", .message = message, .buttons = {"Ok"}});
}

// scope_ is declared last and so is destroyed first, which ends its pending callbacks while the
// pop-ups they use still exist.
UgcManager::UgcManager(const QuestionModules& game)
    : game_(game),
      offers_(game),
      choice_(game.context),
      results_(game.context),
      form_(game),
      scope_(game.context.scheduler) {}

// Defined here because the header only declares UgcQuestionPopup, and the unique_ptr needs the
// whole type to delete it.
UgcManager::~UgcManager() = default;

void UgcManager::open() {
  // Marks the flow busy and tests the old value in one step, so a second call finds it taken even
  // before the pop-up is up.
  if (std::exchange(isBusy_, true)) return;
  offers_.open([this](bool wantsCommunity) {
    // False comes from a dismissal and from the advert; both end the flow here.
    isBusy_ = wantsCommunity;
    if (wantsCommunity) openPlayPopup();
  });
}

void UgcManager::fail() {
  isBusy_ = false;
  alertNoNetwork(game_.context);
}

void UgcManager::openPlayPopup() {
  const auto onChoice = [this](UgcChoice choice) {
    switch (choice) {
      case UgcChoice::round: fetchRound(); break;
      case UgcChoice::submit: openQuestionForm(); break;
      case UgcChoice::none: isBusy_ = false; break;
    }
  };
  game_.server.remoteConnect->getInfoUGC(
      scope_.guard([this, onChoice](std::optional<CommunityInfo> info) {
        if (!info) return fail();
        info_ = *info;
        choice_.open(onChoice, info_);
      }));
}

void UgcManager::fetchRound() {
  game_.server.remoteConnect->getUGC(
      scope_.guard([this](std::optional<std::vector<CommunityQuestion>> questions) {
        const auto hasRightAnswer = [](const CommunityQuestion& question) {
          return answerOfLetter(question.a).has_value();
        };
        // The null test has to come first, as the others read the list. The empty test still
        // matters if the configured length is 0, since openQuestion() reads an entry at once. A
        // question without a valid answer letter could not be marked, so it rejects the whole
        // round.
        if (!questions || questions->empty() ||
            std::ssize(*questions) != game_.context.config.ugcRoundLength ||
            !std::ranges::all_of(*questions, hasRightAnswer)) {
          return fail();
        }
        roundQuestions_ = std::move(*questions);
        // Answers left from an earlier round would make openQuestion() start part of the way in.
        answers_.clear();
        openQuestion();
      }));
}

void UgcManager::openQuestion() {
  // With two answers given, this is index 2, shown as position 3. The reference stays valid
  // because the list is not changed during a round.
  const CommunityQuestion& question = roundQuestions_[answers_.size()];
  const int position = static_cast<int>(answers_.size()) + 1;
  // The one before has stayed, out of sight, so that the venue took no touch in between.
  question_.reset();
  // Assigning alone would build the new pop-up before destroying the old one, hence the separate
  // reset.
  question_ = std::make_unique<UgcQuestionPopup>(
      game_, question, position, [this, qid = question.qid](bool isRight) {
        answers_.push_back({.qid = qid, .correct = isRight});
        if (answers_.size() == roundQuestions_.size()) return postAnswers();
        // openQuestion() destroys the pop-up that this callback belongs to, so it is run later and
        // not from inside the call.
        scope_.after(pauseBetweenSteps, [this] { openQuestion(); });
      });
}

void UgcManager::postAnswers() {
  const int roundScore =
      static_cast<int>(std::ranges::count_if(answers_, &CommunityAnswer::correct));
  const auto onReply = scope_.guard([this, roundScore](bool isPosted) {
    if (isPosted) {
      // The local total is raised only once the server has the answers, so the results show it
      // without another fetch.
      info_.correct += roundScore;
    } else {
      // The flow is over, though its results still show.
      isBusy_ = false;
      alertNoNetwork(game_.context, "Score update failed.");
    }
    // The results open after a failed post too, then with the total unchanged.
    scope_.after(pauseBetweenSteps, [this, roundScore] { openResults(roundScore); });
  });
  game_.server.remoteConnect->postUGCAnswer(onReply, answers_);
}

void UgcManager::openResults(int roundScore) {
  question_.reset();
  const auto onClose = [this](bool /*isConfirmed*/) {
    // A dismissal and the button end the flow in the same way.
    isBusy_ = false;
    game_.shell.reloadScene();
  };
  results_.open(onClose, info_.correct, roundScore);
}

void UgcManager::openQuestionForm() {
  // With 4 questions submitted so far, the form is titled "Your Question 5".
  form_.open(info_.submitted + 1, [this](bool isSent) { openFormSubmitted(isSent); });
}

void UgcManager::openFormSubmitted(bool isSent) {
  // The count in info_ can stay as it is, because openPlayPopup() fetches it again before the next
  // choice.
  isBusy_ = false;
  if (!isSent) return;
  game_.context.platform.alerts.show(
      {.title = "Question Submitted",
       .message = "Excellent, we will review your question shortly. Come back later to see if it's "
                  "been approved. Thanks.",
       .buttons = {"Ok"}});
}

}  // namespace vantoro
