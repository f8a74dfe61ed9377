#include "questions/questions.hpp"

#include "player/shell.hpp"
#include "questions/community/ugcManager.hpp"
#include "questions/modules/questionModules.hpp"
#include "questions/questionPopup_new.hpp"
#include "shared/state/context.hpp"

namespace vantoro {

struct Questions::Parts {
  explicit Parts(const QuestionModules& modules)
      : game(modules), questionPopup(game), ugcManager(game), scope(game.context.scheduler) {}

  QuestionModules game;
  QuestionPopupNew questionPopup;
  UgcManager ugcManager;
  Scope scope;
};

Questions::Questions(Context& context, Player& player, Server& server, Ads& ads, Shell& shell,
                     Overlay& overlay, Progression& progression, QuestionHost& host,
                     QuestionCursor& cursor, QuestionSharing& sharing)
    : questionManager(context, player),
      parts_(std::make_unique<Parts>(QuestionModules{context, player, server, ads, shell, overlay,
                                                     progression, host, cursor, sharing,
                                                     questionManager})) {
  parts_->scope.listen(questionManager.seatsReset, [&shell] { shell.reloadScene(); });
}

Questions::~Questions() = default;

QuestionFlow& Questions::questionPopup() {
  return parts_->questionPopup;
}

void Questions::getAssetFiles() {
  parts_->questionPopup.getAssetFiles();
}

void Questions::captureAllQuestions() {
  parts_->questionPopup.captureAllQuestions();
}

void Questions::callUGC() {
  parts_->ugcManager.open();
}

}  // namespace vantoro
