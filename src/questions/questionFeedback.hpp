#pragma once

#include <optional>

#include "platform/display/scope.hpp"
#include "questions/play/questionRules.hpp"
#include "shared/effects/pointer.hpp"
#include "shared/kinds/infoPopupKind.hpp"

namespace vantoro {

class DrainSound;
class OpenQuestion;
class QuestionView;
enum class QuestionOutcome;
enum class TutorialFlag;
struct QuestionModules;

/// How the rest of the game answers the open question: sounds, vibration, the top bar's refund
/// strip, the host's explanations and the achievements.
class QuestionFeedback {
public:
  QuestionFeedback(const QuestionModules& game, OpenQuestion& question, const QuestionView& view,
                   DrainSound& drainSound);
  /// Gives the energy bar its own pace back.
  ~QuestionFeedback();

private:
  double refundAtStake() const;
  void explainHints();
  /// True the first time, when it also has the host speak if tutorials are on.
  bool explainOnce(TutorialFlag flag, InfoPopupKind kind,
                   std::optional<Pointer::Options> pointer = {});
  void hintUsed(Hint hint);
  void decided(QuestionOutcome outcome);
  void answeredWrong();

  const QuestionModules& game_;
  const OpenQuestion& question_;
  const QuestionView& view_;
  bool hasShownHintTutorial_ = false;
  Scope scope_;
};

}  // namespace vantoro
