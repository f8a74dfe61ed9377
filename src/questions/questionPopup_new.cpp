/*
 * Chooses the current pop-up's rules and view by the same flag, `isPictureQuiz`, so that a picture
 * question's longer opening, hint times and closing buttons always come with the picture view.
 */
#include "questions/questionPopup_new.hpp"

#include "questions/bank/contentStore.hpp"
#include "questions/modules/questionModules.hpp"
#include "questions/picture/pictureQuestionView.hpp"
#include "questions/text/textQuestionView.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

/// A picture takes longer to take in.
Seconds quesTimeLimit(const Context& context) {
  // A text question gets 20 s, on the simulator too; a picture question gets 15 s there and 30 s
  // elsewhere.
  if (!context.unique.isPictureQuiz) return 20s;
  return context.config.isSimulator ? 15s : 30s;
}

}  // namespace

// `bulkCapture_` is handed `pictures_` as it is built, so `pictures_` must stay declared before
// it.
QuestionPopupNew::QuestionPopupNew(const QuestionModules& game)
    : QuestionFlow(game),
      pictures_(game.context.platform),
      bulkCapture_(game, pictures_, [this](int seat) { showInCapture(seat); }),
      scope_(game.context.scheduler) {}

void QuestionPopupNew::getAssetFiles() {
  // As long as the slowest of connections needs.
  constexpr Milliseconds pictureTimeout = 5000s;
  if (game().context.unique.hasQuestionImages) {
    fetchQuestionPictures(game().context, scope_, pictureTimeout);
  }
}

QuestionRules QuestionPopupNew::rules() const {
  const Context& context = game().context;
  QuestionRules rules{.timeLimit = quesTimeLimit(context), .offersAskFriend = !context.screen.isTV};
  if (context.config.isVideoBuild) rules.drainBase = 700ms;
  if (context.unique.isPictureQuiz) {
    // Added to the opening time the rules already hold, whereas the two hint times below replace
    // theirs.
    rules.openingTime += PictureQuestionView::imageScaleTime;
    rules.hint2Time = 25s;
    rules.hint3Time = 20s;
    rules.hasPostQuestionButtons = true;
  }
  return rules;
}

std::unique_ptr<QuestionView> QuestionPopupNew::newView(OpenQuestion& question) {
  if (game().context.unique.isPictureQuiz) {
    return std::make_unique<PictureQuestionView>(game(), question, pictures_);
  }
  return std::make_unique<TextQuestionView>(game(), question);
}

}  // namespace vantoro
