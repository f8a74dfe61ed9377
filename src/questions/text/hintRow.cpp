/*
 * Builds a plate with an icon for each hint, and a count on those other than the ask-a-friend one,
 * all hidden at first. The constructor gives them no size or place, so layOut has to run before a
 * plate is revealed by slideInHint or showAtRest. The question and the held consumables are kept
 * by reference and read anew at each reveal or refresh, so both must outlive the row.
 */
#include "questions/text/hintRow.hpp"

#include "questions/play/openQuestion.hpp"
#include "questions/text/panelLayout.hpp"
#include "questions/view/questionLook.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr double iconAspect = 2.3408;
constexpr double iconHeightShare = 0.9;
// From the middle of the icon's foot, in sizes of the icon; then a little lower, and 2 more on iOS.
constexpr Vec2 counterPlace{0.365, -0.87};
constexpr double iosCounterDrop = 2;
constexpr double waitingDrop = 1.5;  // In heights of a plate.
constexpr double shadowDrop = 15;  // A hint's face stands higher over its shadow than an answer's.

std::string_view iconOf(Hint hint) {
  switch (hint) {
    case Hint::askFriend: return "UI_Helpers_Ask";
    case Hint::fiftyFifty: return "UI_Helpers_HintHint";
    case Hint::instantWin: break;
  }
  return "UI_Helpers_Win";
}

}  // namespace

HintRow::HintRow(const Context& context, Group& parent, const OpenQuestion& question,
                 const ConsumableData& held, const std::function<void(Hint)>& onTap)
    : question_(question),
      held_(held),
      counterDrop_(VisibleArea::newTextOffset + (context.config.isIOS() ? iosCounterDrop : 0)),
      group_(parent.add<Group>()),
      scope_(context.scheduler) {
  for (const Hint hint : allHints) {
    HintPlate button{.plate = Plate(context, *group_, hintButtonName(hint))};
    Group& group = *button.plate.group;
    group.isVisible = false;
    // Replaces the drop set by the Plate constructor. Plate::place leaves the y of the layers
    // alone, so this lasts through every layOut.
    button.plate.shadow->y = shadowDrop;
    button.icon =
        group.add<Image>({.frame = context.mainSheet.frame(iconOf(hint)), .anchor = {0.5, 1}});
    if (hint != Hint::askFriend) {
      button.counter = group.add<Text>(
          {.font = context.images.fontsRaw.OSReg, .fontSize = 50, .color = Color::black()});
    }
    // Captures a copy of onTap, because the parameter is only a reference and taps come after the
    // constructor has returned.
    button.plate.face->onTap([onTap, hint](const TapEvent&) {
      onTap(hint);
      return true;
    });
    buttons_.emplace(hint, std::move(button));
  }
  refresh();
}

void HintRow::layOut(const PanelLayout& layout) {
  for (const auto& [hint, button] : buttons_) {
    const Bounds& place = layout.hints[static_cast<int>(hint)];
    // A slide still under way aims at the y of the former layout, and would pull the plate off its
    // new place.
    button.plate.group->cancelTransitions();
    button.plate.place(place, layout.cornerRadius);

    // The tighter of the two limits wins: a place of 300 by 200 gives min(180, 128.2), so the icon
    // is 128.2 high and fills the width of 300.
    const double height = std::min(iconHeightShare * place.height(), place.width() / iconAspect);
    button.icon->setSize({height * iconAspect, height});
    button.icon->y = place.height() / 2;
    if (button.counter) {
      button.counter->setPosition({counterPlace.x * button.icon->width,
                                   button.icon->y + counterPlace.y * height + counterDrop_});
    }
  }
}

void HintRow::slideInHint(Hint hint, Milliseconds time, Easing easing) {
  const Plate& plate = buttons_.at(hint).plate;
  // Whatever y the plate has now becomes the end of the slide, so it must be in its place when
  // this is called. A face 200 high then starts 300 below it.
  const double restingY = plate.group->y;
  plate.group->isVisible = question_.isOffered(hint);
  plate.group->y += waitingDrop * plate.face->height;
  scope_.transition(plate.group, {.y = restingY, .time = time, .easing = easing});
}

void HintRow::showAtRest(Hint hint) {
  buttons_.at(hint).plate.group->isVisible = question_.isOffered(hint);
}

void HintRow::refresh() {
  group_->alpha = question_.candidates().empty() ? spentHintOpacity : 1;
  for (const auto& [hint, button] : buttons_) {
    if (button.counter) button.counter->setText(std::to_string(hintCount(held_, hint)));
  }
}

}  // namespace vantoro
