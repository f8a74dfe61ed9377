/*
 * Creates the screens from the shared modules and enters them in `game` on construction; `connect`
 * then ties events to them. Traffic runs both ways: the closing blind and new history events reach
 * the screens, while the score screen and the settings reach the venue and the questions.
 */
#include "app/modules/shellEvents.hpp"
#include "app/wiring/wiring.hpp"
#include "player/player.hpp"
#include "questions/questions.hpp"
#include "screens/screens.hpp"
#include "venue/venue.hpp"

namespace vantoro {
namespace {

class ScreensWiring final : public Wiring {
public:
  explicit ScreensWiring(Modules& modules)
      : Wiring(modules),
        screens_(game.context, game.player, game.server, game.ads, game.shell, *game.overlay,
                 *game.progression) {
    game.screens = &screens_;
  }

  void connect() override {
    scope.listen(game.events.blindClosing, [this] { screens_.dismissPopups(); });
    scope.listen(game.player.historyEventAdded, [this](const HistoryEvent& event) {
      screens_.historyScreen.addPlayerHistory(event);
    });
    scope.listen(screens_.highscoresScreen.explanationWanted,
                 [this] { game.venue->callInfoPopUp(InfoPopupKind::scoresOpened); });
    SettingsActions& settings = screens_.settingsActions;
    scope.listen(settings.languageChanged,
                 [this] { game.questions->questionManager.formatQuestions(); });
    // The friends' bubbles go on a Facebook logout alone; for another network the handler does
    // nothing.
    scope.listen(settings.loggingOut, [this](UserType network) {
      if (network == UserType::facebook) game.venue->removeFriendBubbles();
    });
  }

private:
  Screens screens_;
};

}  // namespace

std::unique_ptr<Wiring> wireScreens(Modules& modules) {
  return std::make_unique<ScreensWiring>(modules);
}

}  // namespace vantoro
