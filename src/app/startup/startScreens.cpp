/*
 * Chooses at most one screen to come before the game starts, and keeps the start callback until
 * that screen is finished. A reset of old saves goes before the flags, and the flags before the
 * pictures. While flags or pictures are up, `layOut` keeps them fitted to the screen.
 */
#include "app/startup/startScreens.hpp"

#include "app/modules/modules.hpp"
#include "app/modules/shellEvents.hpp"
#include "app/splash/splash.hpp"
#include "platform/alerts/alerts.hpp"
#include "platform/json/json.hpp"
#include "platform/platform.hpp"
#include "player/profile.hpp"
#include "player/progressReset.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {

StartScreens::StartScreens(Modules& game, Splash& splash)
    : game_(game), splash_(splash), scope_(game.context.scheduler) {}

void StartScreens::decide(std::function<void()> startApp) {
  Context& context = game_.context;
  // Stored before any branch, since the screens call it from callbacks after `decide` has
  // returned.
  startApp_ = std::move(startApp);
  const Json profile = loadProfile(context.jsonHandler);
  // A profile without `isFirstStartup` counts as a first start, while one that holds a `lang` does
  // not bring up the flags.
  const bool needsLanguage = context.unique.hasTranslations && !profile.has("lang") &&
                             profile["isFirstStartup"].boolOr(true);

  const PreviousVersion previous = checkPreviousVersion(context);
  if (previous.shouldFixContentScaling) game_.events.contentScalingFixDue.emit();
  if (previous.needsMigration) {
    migrate();
  } else if (needsLanguage) {
    showLanguageFlags();
  } else if (!context.images.loadingScreens.empty()) {
    showLoadingScreens();
  } else {
    startApp_();
  }
}

void StartScreens::layOut() {
  if (splash_.isStale()) {
    splash_.create();
    // The flags take their room from the splash, so they are rebuilt after it. Withdrawing first
    // takes back the old claim and buttons before new ones are offered.
    if (flags_) {
      withdrawFlags();
      showLanguageFlags();
    }
  }
  if (loadingScreens_) loadingScreens_->layOut();
}

void StartScreens::migrate() {
  Context& context = game_.context;
  resetProgress(context, game_.player, true);
  context.platform.alerts.show(scope_, {.title = "Vantoro!",
                                        .message = context.phrases("resetBeta"),
                                        .buttons = {context.phrases("ok")},
                                        .onAnswer = [this](int) { startApp_(); }});
}

void StartScreens::showLanguageFlags() {
  Context& context = game_.context;
  flags_.emplace(context, splash_.clearPanel(), [this](Language language) { choose(language); });
  if (!context.screen.isTV) return;
  // Only the remote control needs to know: it steers by them until a language is chosen.
  flagsShown_ = context.showing.claim(scope_, Cover::languageFlags);
  game_.events.flagsOffered.emit(flags_->buttons());
}

void StartScreens::withdrawFlags() {
  // Only a television makes this claim, so elsewhere the flags go without an event.
  if (flagsShown_.isActive()) {
    flagsShown_.cancel();
    game_.events.flagsWithdrawn.emit();
  }
  flags_.reset();
}

void StartScreens::choose(Language language) {
  game_.context.phrases.setLanguage(language);
  // Destroys the flags from inside their own button's callback, which they allow. `language` is a
  // copy and does not depend on them.
  withdrawFlags();
  splash_.refillPanel();
  startApp_();
}

void StartScreens::showLoadingScreens() {
  // The splash gives way to the pictures and is created anew when they end, beneath their fading
  // cover.
  splash_.remove();
  loadingScreens_.emplace(game_.context, [this] {
    startApp_();
    splash_.create();
  });
}

}  // namespace vantoro
