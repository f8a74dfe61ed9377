#pragma once

#include <string>

#include "platform/display/scope.hpp"
#include "questions/play/questionRules.hpp"

namespace vantoro {

class OpenQuestion;
struct LoginState;
struct QuestionModules;

/// Logged in through the social network, where friends are.
bool isSocialPlayer(const LoginState& login);

/// Tells analytics, the game server and the social network what happens in the open question.
class QuestionReports {
public:
  QuestionReports(const QuestionModules& game, OpenQuestion& question);

private:
  void reportBlockStart() const;
  void reportVerdict(bool isRight) const;
  void reportHint(Hint hint) const;
  void postToServer() const;
  void postStories(bool isRight) const;
  void logQuestionEvent(const std::string& label, const std::string& action) const;
  bool mayPublish() const;

  const QuestionModules& game_;
  const OpenQuestion& question_;
  Scope scope_;
};

}  // namespace vantoro
