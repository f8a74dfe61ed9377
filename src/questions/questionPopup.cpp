#include "questions/questionPopup.hpp"

#include "questions/modules/questionModules.hpp"
#include "questions/older/olderLook.hpp"

namespace vantoro {

QuestionRules QuestionPopup::rules() const {
  return olderRules(game().context);
}

std::unique_ptr<QuestionView> QuestionPopup::newView(OpenQuestion& question) {
  return std::make_unique<TextQuestionView>(game(), question, olderLook(game().context));
}

}  // namespace vantoro
