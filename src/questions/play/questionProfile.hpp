#pragma once

#include "player/profileSection.hpp"

namespace vantoro {

class SeatingPlan;
struct QuestionStatus;

/// Keeps the seat of the question that has not ended in the profile, so that the next start ends
/// a question that a stop cut short: a seat read back marks its question as cut short, for the
/// venue's first entry to end. A seat that the venue does not have is forgotten.
class QuestionProfile final : public ProfileSection {
public:
  QuestionProfile(QuestionStatus& status, const SeatingPlan& seating)
      : status_(status), seating_(seating) {}

  void readProfile(Json& profile, const Json& unlockData) override;
  void writeProfile(Json& profile) const override;
  /// The first question is charged as it opens once more.
  void reset(Json& profile, Json& unlockData) override;

private:
  QuestionStatus& status_;
  const SeatingPlan& seating_;
};

}  // namespace vantoro
