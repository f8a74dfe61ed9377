/*
 * Builds the question pop-up and the community questions over one shared set of module references,
 * and forwards the game's calls to them. The choice between the earlier and the current pop-up is
 * made once, at construction, and callers then see only the common base. The question manager is
 * built before these parts, which refer to it, and is destroyed after them.
 */
#include "questions/questions.hpp"

#include "platform/device/settings.hpp"
#include "platform/platform.hpp"
#include "player/shell.hpp"
#include "questions/community/ugcManager.hpp"
#include "questions/modules/questionModules.hpp"
#include "questions/questionPopup.hpp"
#include "questions/questionPopup_new.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"

namespace vantoro {
namespace {

/// A developer may look at the earlier pop-up in the running game, in place of the current one.
bool wantsOlderPopup(const Context& context) {
  // Both are needed: outside a debug build the setting is not even read.
  return context.config.isDebug && context.platform.settings.flag("olderQuestionPopup");
}

}  // namespace

struct Questions::Parts {
  explicit Parts(const QuestionModules& modules)
      : game(modules), ugcManager(game), scope(game.context.scheduler) {
    if (wantsOlderPopup(game.context)) {
      questionPopup = std::make_unique<QuestionPopup>(game);
    } else {
      auto current = std::make_unique<QuestionPopupNew>(game);
      // Kept before the move, as the base type has no bulk capture; `questionPopup` remains the
      // owner.
      currentPopup = current.get();
      questionPopup = std::move(current);
    }
  }

  // Must stay the first member: the pop-up and the community questions are built from this copy,
  // and it has to outlive them.
  QuestionModules game;
  std::unique_ptr<QuestionFlow> questionPopup;
  QuestionPopupNew* currentPopup = nullptr;  ///< Unless the older pop-up stands in for it.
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

// Defaulted here, where `Parts` is a complete type that the unique_ptr can delete.
Questions::~Questions() = default;

QuestionFlow& Questions::questionPopup() {
  return *parts_->questionPopup;
}

void Questions::getAssetFiles() {
  parts_->questionPopup->getAssetFiles();
}

void Questions::captureAllQuestions() {
  // Does nothing while the older pop-up stands in.
  if (parts_->currentPopup != nullptr) parts_->currentPopup->captureAllQuestions();
}

void Questions::callUGC() {
  parts_->ugcManager.open();
}

}  // namespace vantoro
