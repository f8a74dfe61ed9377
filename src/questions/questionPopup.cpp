/*
 * Supplies the base flow with the earlier pop-up's rules and look, both worked out from the
 * context, and passes that look to the same text view that the current pop-up builds without one.
 */
#include "questions/questionPopup.hpp"

#include "questions/bank/contentStore.hpp"
#include "questions/modules/questionModules.hpp"
#include "questions/older/olderLook.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {

QuestionPopup::QuestionPopup(const QuestionModules& game)
    : QuestionFlow(game), scope_(game.context.scheduler) {}

void QuestionPopup::getAssetFiles() {
  constexpr Milliseconds pictureTimeout = 5000ms;
  // An edition without question images starts no fetch.
  if (game().context.unique.hasQuestionImages) {
    fetchQuestionPictures(game().context, scope_, pictureTimeout);
  }
}

QuestionRules QuestionPopup::rules() const {
  return olderRules(game().context);
}

std::unique_ptr<QuestionView> QuestionPopup::newView(OpenQuestion& question) {
  return std::make_unique<TextQuestionView>(game(), question, olderLook(game().context));
}

}  // namespace vantoro
