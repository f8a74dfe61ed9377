#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/scope.hpp"
#include "questions/community/ugcFormPopup.hpp"
#include "questions/community/ugcPopups.hpp"
#include "server/client/serverTypes.hpp"

namespace vantoro {

class UgcQuestionPopup;

void alertNoNetwork(const Context& context, const std::string& message = "Please try again later.");

/// Questions written by players and kept on the game server. It leads from the offers pop-up to a
/// round of questions and its results, or to the form for writing one. Every failure ends the flow.
class UgcManager {
public:
  explicit UgcManager(const QuestionModules& game);
  ~UgcManager();

  /// Does nothing while the flow is busy.
  void open();
  bool isBusy() const { return isBusy_; }

private:
  void openPlayPopup();
  void fetchRound();
  void openQuestion();
  void postAnswers();
  void openResults(int roundScore);
  void openQuestionForm();
  void openFormSubmitted(bool isSent);
  void fail();

  const QuestionModules& game_;
  bool isBusy_ = false;
  CommunityInfo info_;
  std::vector<CommunityQuestion> roundQuestions_;
  std::vector<CommunityAnswer> answers_;
  UgcPopUp offers_;
  UgcChoicePopup choice_;
  UgcResultsPopup results_;
  UgcFormPopup form_;
  std::unique_ptr<UgcQuestionPopup> question_;
  Scope scope_;
};

}  // namespace vantoro
