#include "questions/questionPopup_new.hpp"

#include "questions/bank/contentStore.hpp"
#include "questions/modules/questionModules.hpp"
#include "questions/picture/pictureQuestionView.hpp"
#include "questions/text/textQuestionView.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {

QuestionPopupNew::QuestionPopupNew(const QuestionModules& game)
    : QuestionFlow(game),
      pictures_(game.context.platform),
      bulkCapture_(game, pictures_),
      scope_(game.context.scheduler) {
  Globals& globals = game.context.globals;
  if (game.context.unique.isPictureQuiz) globals.quesTimeLimit = globals.isSimulator ? 15s : 30s;
}

void QuestionPopupNew::getAssetFiles() {
  if (game().context.unique.hasQuestionImages) fetchQuestionPictures(game().context, scope_);
}

QuestionRules QuestionPopupNew::rules() const {
  const Context& context = game().context;
  QuestionRules rules{.timeLimit = context.globals.quesTimeLimit,
                      .offersAskFriend = !context.screen.isTV};
  if (context.globals.isVideoBuild) rules.drainBase = 700ms;
  if (context.unique.isPictureQuiz) {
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
