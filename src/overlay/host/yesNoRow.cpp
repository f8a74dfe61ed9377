#include "overlay/host/yesNoRow.hpp"

#include "overlay/blind/menuOverlay.hpp"
#include "overlay/host/hostModules.hpp"
#include "overlay/host/speechBubble.hpp"
#include "player/player.hpp"
#include "shared/state/cursorLink.hpp"
#include "shared/view.hpp"
#include "shared/widgets/popupButton.hpp"

namespace vantoro {
namespace {

constexpr Vec2 buttonSize{440, 150};
constexpr double marginBelow = 45;

/// From the bubble's top edge.
double rowDepth(HostQuestion question, Language language) {
  constexpr double usualDepth = 485;
  constexpr double extraLine = 150;
  const bool isTranslationLonger = question != HostQuestion::tutorials && language != Language::en;
  return usualDepth + (question == HostQuestion::notifications ? extraLine : 0) +
         (isTranslationLonger ? extraLine : 0);
}

}  // namespace

void addYesNoRow(const Context& context, SpeechBubble& bubble, HostQuestion question,
                 const std::function<void(bool isYes)>& onAnswer) {
  const double depth = rowDepth(question, context.phrases.langInUse());
  bubble.keepRoom(depth + buttonSize.y / 2 + marginBelow);
  MiscOptions row;
  for (const bool isYes : {true, false}) {
    const char* key = isYes ? "yes" : "no";
    const auto button = newPopupButton(context, bubble.group(),
                                       {.position = {context.screen.Wp / (isYes ? -4 : 4), depth},
                                        .size = buttonSize,
                                        .label = context.phrases(key),
                                        .name = key,
                                        .color = context.images.logoColor});
    onButtonPress(context, *button, [onAnswer, isYes] { onAnswer(isYes); });
    row.buttons.push_back(button);
  }
  context.cursor.setMiscOptions(std::move(row));
}

void applyAnswer(const HostModules& game, HostQuestion question, bool isYes) {
  Globals& globals = game.context.globals;
  if (question == HostQuestion::advert) {
    if (!isYes) return;
    globals.adType = AdType::zorbit;
    if (!globals.isSimulator) globals.canRecheckServerData = false;
    game.events.advertWanted.emit();
    return;
  }
  (question == HostQuestion::tutorials ? globals.isUsingTutorials : globals.isUsingNotifications) =
      isYes;
  game.player.saveGameData();
  game.player.saveUnlockData();
  game.menuOverlay.reloadTab();
}

}  // namespace vantoro
