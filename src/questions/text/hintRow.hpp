#pragma once

#include <functional>
#include <map>

#include "platform/display/group.hpp"
#include "platform/display/scope.hpp"
#include "questions/play/questionRules.hpp"
#include "questions/text/plate.hpp"

namespace vantoro {

class OpenQuestion;
struct ConsumableData;
struct PanelLayout;

/// The three hint plates of a text question. Each waits out of sight until it is revealed.
class HintRow {
public:
  HintRow(const Context& context, Group& parent, const OpenQuestion& question,
          const ConsumableData& held, const std::function<void(Hint)>& onTap);

  void layOut(const PanelLayout& layout);
  void slideInHint(Hint hint, Milliseconds time, Easing easing);
  /// Shows the hint's plate in its place at once, if it is offered.
  void showAtRest(Hint hint);
  /// Shows the counts, and dims the plates when they can help no more.
  void refresh();

  Group& group() const { return *group_; }
  const Plate& plate(Hint hint) const { return buttons_.at(hint).plate; }

private:
  struct HintPlate {
    Plate plate;
    Ref<Image> icon;
    Ref<Text> counter;  ///< Empty on the ask-a-friend plate.
  };

  const OpenQuestion& question_;
  const ConsumableData& held_;
  double counterDrop_;  ///< Of each count below its place, for the platform's fonts.
  Ref<Group> group_;
  std::map<Hint, HintPlate> buttons_;
  Scope scope_;
};

}  // namespace vantoro
