#pragma once

#include "questions/picture/bulkCapture.hpp"
#include "questions/picture/questionImageDataManager.hpp"
#include "questions/questionFlow.hpp"

namespace vantoro {

/// The game's question pop-up, with text questions or, in the picture edition, pictures.
class QuestionPopupNew final : public QuestionFlow {
public:
  explicit QuestionPopupNew(const QuestionModules& game);

  void getAssetFiles() override;
  void captureAllQuestions() { bulkCapture_.start(); }

private:
  QuestionRules rules() const override;
  std::unique_ptr<QuestionView> newView(OpenQuestion& question) override;

  QuestionImageDataManager pictures_;
  BulkCapture bulkCapture_;
  Scope scope_;
};

}  // namespace vantoro
