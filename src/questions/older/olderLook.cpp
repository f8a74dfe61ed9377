#include "questions/older/olderLook.hpp"

#include <fmt/format.h>

#include "questions/older/olderLayout.hpp"
#include "questions/play/openQuestion.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {

QuestionRules olderRules(const Context& context) {
  constexpr double dimmedOpacity = 0.5;
  constexpr Milliseconds videoDrainBase = 700ms;
  QuestionRules rules{.offersAskFriend = !context.screen.isTV,
                      .dimmedOpacity = dimmedOpacity,
                      .hasFiftyFiftySound = false};
  if (context.config.isVideoBuild) rules.drainBase = videoDrainBase;
  return rules;
}

TextQuestionLook olderLook(const Context& context) {
  return {.layOut = [](const Context& context) { return olderPanelLayout(context); },
          .label =
              [&context](const OpenQuestion& question) {
                return fmt::format("{} {}", context.phrases("question"), question.seat().number);
              },
          .slidesInAskFriend = false,
          .dimsAnswersAtTimeOut = false,
          .closesOnTouchAfterInstantWin = true};
}

}  // namespace vantoro
