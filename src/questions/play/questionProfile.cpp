/*
 * Carries an unfinished question across a restart: its seat, and the answer whose verdict is still
 * due. Both live in the shared status; writing copies them to the profile, and reading keeps only
 * what passes its checks.
 */
#include "questions/play/questionProfile.hpp"

#include "player/tables/creditData.hpp"
#include "player/tables/fields.hpp"
#include "questions/play/questionStatus.hpp"
#include "seating/answerMarks.hpp"
#include "seating/seatingPlan.hpp"

namespace vantoro {
namespace {

constexpr std::string_view activeQuestionKey = "currentlyActiveQuestion";
constexpr std::string_view chosenAnswerKey = "chosenAnswer";

std::optional<ChosenAnswer> readChosenAnswer(const Json& value) {
  ChosenAnswer chosen;
  const FieldReader read{value};
  read("answer", chosen.answer);
  read("correctAnswer", chosen.correctAnswer);
  read("refund", chosen.refund);
  const auto isAnswer = [](int answer) { return answer >= 1 && answer <= answersPerQuestion; };
  // The defaults of 0 fail the range check, so an answer is kept whole or not at all.
  const bool isSound = isAnswer(chosen.answer) && isAnswer(chosen.correctAnswer) &&
                       chosen.refund >= 0 && chosen.refund <= CreditData::creditsRefundedOnAnswer;
  return isSound ? std::optional(chosen) : std::nullopt;
}

}  // namespace

void QuestionProfile::readProfile(Json& profile, const Json& /*unlockData*/) {
  std::optional<int>& seat = status_.currentlyActiveQuestion;
  FieldReader{profile}(activeQuestionKey, seat);
  // An empty seat is looked up as 0 and stays empty either way.
  if (!seating_.seatsTable().has(seat.value_or(0))) seat.reset();
  status_.forceQuitQuestion = seat.has_value();
  // Without a valid seat the answer has no question to belong to.
  status_.chosenAnswer = seat ? readChosenAnswer(profile[chosenAnswerKey]) : std::nullopt;
}

void QuestionProfile::writeProfile(Json& profile) const {
  FieldWriter{profile}(activeQuestionKey, status_.currentlyActiveQuestion);
  const std::optional<ChosenAnswer>& chosen = status_.chosenAnswer;
  // Erasing keeps an old answer from being read back with a later seat.
  if (status_.currentlyActiveQuestion && chosen) {
    profile.set(chosenAnswerKey, Json::object({{"answer", chosen->answer},
                                               {"correctAnswer", chosen->correctAnswer},
                                               {"refund", chosen->refund}}));
  } else {
    profile.erase(chosenAnswerKey);
  }
}

void QuestionProfile::reset(Json& /*profile*/, Json& /*unlockData*/) {
  status_.hasAlreadyDeductedFirstQuestion = false;
}

}  // namespace vantoro
