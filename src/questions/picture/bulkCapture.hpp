#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/display/group.hpp"
#include "platform/display/scope.hpp"
#include "questions/bank/questionRecord.hpp"
#include "questions/picture/pictureBoard.hpp"

namespace vantoro {

/// An aid for the picture edition's authors. It shows every question for a second as a player would
/// see it, and saves it in its share frame as "q_<category>_<n>.jpg", n counting down in each
/// block.
class BulkCapture {
public:
  /// `onShow` hears the seat of each question as it is shown.
  BulkCapture(const QuestionModules& game, QuestionImageDataManager& pictures,
              std::function<void(int)> onShow);

  /// Does nothing while a run or a question is under way.
  void start();

private:
  void capture(int number);
  void finish();

  const QuestionModules& game_;
  QuestionImageDataManager& pictures_;
  std::function<void(int)> onShow_;
  Numbered<QuestionRecord> questions_;
  std::map<std::string, int> leftInCategory_;
  Owned<Group> group_;
  std::optional<PictureBoard> board_;
  Task sharing_;
  Scope scope_;
};

}  // namespace vantoro
