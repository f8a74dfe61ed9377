/*
 * Puts a yes and a no button into the bubble and carries out the answer. The row makes the bubble
 * keep enough room for its buttons, and hands them to the shell in the order yes, no. A press
 * reaches the caller through onAnswer; applyAnswer() then stores a setting or asks for the advert.
 */
#include "overlay/host/yesNoRow.hpp"

#include "overlay/blind/menuOverlay.hpp"
#include "overlay/host/hostModules.hpp"
#include "overlay/host/speechBubble.hpp"
#include "player/player.hpp"
#include "server/server.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/widgets/popup.hpp"
#include "shared/widgets/popupButton.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr Vec2 buttonSize{440, 150};
constexpr double marginBelow = 45;

constexpr double usualDepth = 500;
constexpr double extraLine = 150;

/// From the bubble's top edge, as the row first appears.
double firstDepth(HostQuestion question, Language language) {
  // Notifications in another language than English start at 800, in English at 650; tutorials
  // start at 500 in any language.
  const bool isTranslationLonger = question != HostQuestion::tutorials && language != Language::en;
  return usualDepth + (question == HostQuestion::notifications ? extraLine : 0) +
         (isTranslationLonger ? extraLine : 0);
}

}  // namespace

// Keeps references to context and bubble, which must outlive the row. onAnswer is copied into each
// button's handler, so the caller's own function need not last.
YesNoRow::YesNoRow(const Context& context, Popup& shell, SpeechBubble& bubble,
                   HostQuestion question, const std::function<void(bool isYes)>& onAnswer)
    : context_(context), bubble_(bubble) {
  MiscOptions row;
  for (const bool isYes : {true, false}) {
    const char* key = isYes ? "yes" : "no";
    auto& button = buttons_.at(isYes ? 0 : 1);
    button = newPopupButton(context, bubble.group(),
                            {.position = {context.screen.Wp / (isYes ? -4 : 4), 0},
                             .size = buttonSize,
                             .label = context.phrases(key),
                             .name = key,
                             .color = context.images.logoColor});
    onButtonPress(context, *button, [onAnswer, isYes] { onAnswer(isYes); });
    row.buttons.push_back(button);
  }
  place(firstDepth(question, context.phrases.langInUse()));
  shell.setMiscOptions(std::move(row));
}

void YesNoRow::placeAfterTurn() {
  place(usualDepth + (context_.phrases.langInUse() != Language::en ? extraLine : 0));
}

void YesNoRow::place(double depth) {
  for (const auto& button : buttons_) button->y = depth;
  // Depth is the buttons' centre: at 500 the bubble must reach 500 + 75 + 45 = 620.
  bubble_.keepRoom(depth + buttonSize.y / 2 + marginBelow);
}

void applyAnswer(const HostModules& game, HostQuestion question, bool isYes) {
  const GameConfig& config = game.context.config;
  if (question == HostQuestion::advert) {
    // A declined advert changes and saves nothing, while a no to the other questions is stored
    // like a yes.
    if (!isYes) return;
    // Has to be set before the event below, whose listeners may start the advert at once.
    if (!config.isSimulator) game.server.login.skipRecheckOnReturn();
    game.events.advertWanted.emit();
    return;
  }
  game.player.setSetting(question == HostQuestion::tutorials ? Setting::isUsingTutorials
                                                             : Setting::isUsingNotifications,
                         isYes);
  game.player.saveGameData();
  game.player.saveUnlockData();
  // Comes after the setting has changed, so that the reloaded tab can show the new value.
  game.menuOverlay.reloadTab();
}

}  // namespace vantoro
