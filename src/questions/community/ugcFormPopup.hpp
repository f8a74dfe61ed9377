#pragma once

#include <functional>
#include <vector>

#include "questions/community/communityPopup.hpp"

namespace vantoro {

class TextField;
struct QuestionModules;

/// The form on which a player writes a question, its right answer and three wrong ones. It stays
/// open, with what was typed, until the server has taken the question.
class UgcFormPopup : public CommunityPopup {
public:
  explicit UgcFormPopup(const QuestionModules& game);

  /// `ordinal` is the number that the question will have among the player's own.
  void open(int ordinal, std::function<void(bool isSent)> onDone);

private:
  void addField(const std::string& placeholder, int maxLength);
  void send();

  const QuestionModules& game_;
  std::function<void(bool)> onDone_;
  std::vector<Ref<TextField>> fields_;
  bool isSending_ = false;
};

}  // namespace vantoro
