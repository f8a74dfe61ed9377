#include "questions/play/questionProfile.hpp"

#include "player/tables/fields.hpp"
#include "questions/play/questionStatus.hpp"
#include "seating/seatingPlan.hpp"

namespace vantoro {
namespace {

constexpr std::string_view activeQuestionKey = "currentlyActiveQuestion";

}  // namespace

void QuestionProfile::readProfile(Json& profile, const Json& /*unlockData*/) {
  std::optional<int>& seat = status_.currentlyActiveQuestion;
  FieldReader{profile}(activeQuestionKey, seat);
  if (!seating_.seatsTable().has(seat.value_or(0))) seat.reset();
  status_.forceQuitQuestion = seat.has_value();
}

void QuestionProfile::writeProfile(Json& profile) const {
  FieldWriter{profile}(activeQuestionKey, status_.currentlyActiveQuestion);
}

void QuestionProfile::reset(Json& /*profile*/, Json& /*unlockData*/) {
  status_.hasAlreadyDeductedFirstQuestion = false;
}

}  // namespace vantoro
