#pragma once

#include "questions/questionFlow.hpp"

namespace vantoro {

/// The earlier question pop-up, kept beside the current one behind the same calls, with the same
/// rules and fewer features: text questions only, with their pictures where the edition has them,
/// three hint buttons with ask-a-friend in its place from the start, the seat's number on a plain
/// card, answers that dim to half while one is held and stay as they are when the time runs out,
/// and the one hint sound.
///
/// The game uses it only where a debug build's settings ask for it (`olderQuestionPopup`). Its
/// look and its differences are in `older/`.
class QuestionPopup final : public QuestionFlow {
public:
  explicit QuestionPopup(const QuestionModules& game);

  void getAssetFiles() override;

private:
  QuestionRules rules() const override;
  std::unique_ptr<QuestionView> newView(OpenQuestion& question) override;

  Scope scope_;
};

}  // namespace vantoro
