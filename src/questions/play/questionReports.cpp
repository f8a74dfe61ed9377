/*
 * Listens to the open question and passes on what happens to analytics, the game server and the
 * social network. The start of the block is reported at once in the constructor; verdicts and
 * hints follow as the question signals them. A verdict on an answer is logged whether it was given
 * by touch or by remote, `postToServer` runs only for a right first try, and stories need a touch
 * answer and a player who allows publishing.
 */
#include "questions/play/questionReports.hpp"

#include <fmt/format.h>

#include "ads/ads.hpp"
#include "platform/core/random.hpp"
#include "player/player.hpp"
#include "player/socialActions.hpp"
#include "questions/modules/questionModules.hpp"
#include "questions/play/openQuestion.hpp"
#include "server/server.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/net/analytics.hpp"
#include "shared/net/connectivity.hpp"
#include "shared/state/context.hpp"
#include "shared/state/loginState.hpp"
#include "shared/util/text.hpp"

namespace vantoro {
namespace {

// Instant win shares the final return, so the function also has a result for a value outside the
// enum.
std::string hintName(Hint hint) {
  switch (hint) {
    case Hint::askFriend: return "Ask";
    case Hint::fiftyFifty: return "-1";
    case Hint::instantWin: break;
  }
  return "I win";
}

}  // namespace

bool isSocialPlayer(const LoginState& login) {
  return login.account.hasLoggedIn && login.account.userType == UserType::facebook;
}

QuestionReports::QuestionReports(const QuestionModules& game, OpenQuestion& question)
    : game_(game), question_(question), scope_(game.context.scheduler) {
  reportBlockStart();
  scope_.listen(question.decided, [this](QuestionOutcome outcome) {
    // An instant win, a timeout and leaving are not verdicts on an answer, so they pass unreported
    // here.
    if (outcome == QuestionOutcome::right || outcome == QuestionOutcome::wrong) {
      reportVerdict(outcome == QuestionOutcome::right);
    }
  });
  scope_.listen(question.hintUsed, [this](Hint hint, QuestionControl control) {
    if (control == QuestionControl::touch) reportHint(hint);
  });
}

bool QuestionReports::mayPublish() const {
  const LoginState& login = game_.context.login;
  return isSocialPlayer(login) && login.social.facebookPublishActions.granted;
}

void QuestionReports::reportBlockStart() const {
  const SeatRecord& seat = question_.seat();
  // Called ahead of the publishing check, so it runs for each question that opens; a false result
  // ends the report.
  if (!game_.server.login.notePostedStart(seat.blockNumber)) return;
  if (!mayPublish()) return;
  socialActions::postAction("start", "start_section_story",
                            {{"block_name", game_.player.seating.category(seat)},
                             {"image_name", std::to_string(seat.blockNumber)},
                             {"object_type", "section"}});
}

void QuestionReports::reportVerdict(bool isRight) const {
  // A first try is logged twice, as an event of its own and under a first-answer label; later
  // tries get the label alone.
  if (question_.isFirstTry()) {
    game_.context.analytics.logEvent("FirstAnswer",
                                     {{"question", std::to_string(question_.seat().number)},
                                      {"correct", isRight ? "true" : "false"}});
    logQuestionEvent(isRight ? "First Answer Correct" : "First Answer Wrong", "answer");
    if (isRight) postToServer();
  } else {
    logQuestionEvent(isRight ? "Answer Correct" : "Wrong again", "answer");
  }
  if (mayPublish() && question_.control() == QuestionControl::touch) postStories(isRight);
}

// The edition's score needs no login, while the time goes out only for a Facebook login with
// internet.
void QuestionReports::postToServer() const {
  const Context& context = game_.context;
  RemoteConnect& server = *game_.server.remoteConnect;
  if (context.unique.is(EditionKey::corrandel)) {
    server.postStat({.name = "corrandelScores", .id = 1, .value = 1, .params = {"correct"}});
  }
  if (isSocialPlayer(context.login) && context.connectivity.hasInternet()) {
    server.postTime({.score = question_.countdown().secondsUsed(),
                     .question = question_.seat().number,
                     .seatName = question_.seat().name});
  }
}

void QuestionReports::postStories(bool isRight) const {
  const SeatRecord& seat = question_.seat();
  const std::string& category = game_.player.seating.category(seat);
  const FilledRow* row = game_.player.filledRows.find(seat.overallRowNumber);
  // A row missing from the table counts as not filled, and a filled one gets its story ahead of
  // the answer's.
  if (row != nullptr && row->seatsRemaining < 1) {
    socialActions::postAction("fill", "block_row",
                              {{"block_name", category},
                               {"q_num", std::to_string(row->totalSeats)},
                               {"q_attempt", std::to_string(seat.row)},
                               {"image_name", std::to_string(game_.context.random.between(1, 4))},
                               {"object_type", "row"}});
  }
  // Category "Sea Life" with section number 7 gives "q_Sea_Life_7_crop".
  const auto picture =
      fmt::format("q_{}_{}_crop", replaceAll(category, " ", "_"), seat.sectionNumber);
  socialActions::postAction(
      "answer", "answer_question",
      {{"block_name", category},
       {"q_num", std::to_string(seat.sectionNumber)},
       {"image_name", picture},
       {"question_state", isRight ? "CORRECT" : "WRONG"},
       // It counts the right answers so far, and a filled seat is never judged again.
       {"q_attempt", "1st"},
       {"object_type", "question"}});
}

void QuestionReports::reportHint(Hint hint) const {
  // Only an instant win is also logged to `analytics`; each hint reported here gets the label
  // below.
  if (hint == Hint::instantWin) {
    game_.context.analytics.logEvent(
        "HintUsed", {{"question", question_.seat().name}, {"item", hintName(hint)}});
  }
  logQuestionEvent("Hint used: " + hintName(hint), "click");
}

// The seat number serves as both value and screen name, so seat 12 is logged with "12" and
// "Question: 12".
void QuestionReports::logQuestionEvent(const std::string& label, const std::string& action) const {
  const std::string number = std::to_string(question_.seat().number);
  game_.ads.googleAnalytics->logEvent({.category = "Questions",
                                       .label = label,
                                       .action = action,
                                       .value = number,
                                       .screen = "Question: " + number});
}

}  // namespace vantoro
