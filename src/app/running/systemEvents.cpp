#include "app/running/systemEvents.hpp"

#include <fmt/format.h>

#include "ads/ads.hpp"
#include "app/modules/modules.hpp"
#include "app/modules/shellEvents.hpp"
#include "app/running/frameLoop.hpp"
#include "app/services/checkIn.hpp"
#include "app/services/latestVersions.hpp"
#include "app/services/noticeHandler.hpp"
#include "app/splash/splash.hpp"
#include "app/startup/deepLink.hpp"
#include "platform/alerts/activityIndicator.hpp"
#include "platform/device/lifecycle.hpp"
#include "platform/input/input.hpp"
#include "platform/platform.hpp"
#include "platform/scenes/scenes.hpp"
#include "player/dailyBonus.hpp"
#include "player/player.hpp"
#include "player/profile.hpp"
#include "player/shell.hpp"
#include "player/tables/fields.hpp"
#include "server/server.hpp"
#include "shared/device/gameClock.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/loginState.hpp"
#include "shared/state/questionState.hpp"
#include "shared/state/tutorialState.hpp"
#include "shared/state/venueState.hpp"
#include "shared/storage/jsonHandler.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr const char* suspendTimeFile = "suspendTime.json";
constexpr Seconds absenceForCheckIn = 10s;
constexpr int mostSessionAnswers = 499;

}  // namespace

SystemEvents::SystemEvents(Modules& game, Splash& splash, const FrameLoop& frameLoop,
                           NoticeHandler& notices, CheckIn& checkIn)
    : game_(game),
      context_(game.context),
      splash_(splash),
      frameLoop_(frameLoop),
      notices_(notices),
      checkIn_(checkIn),
      scope_(context_.scheduler) {}

void SystemEvents::start() {
  cancelLocalNotices(context_);
  askForLatestVersions(game_, scope_);

  Lifecycle& lifecycle = context_.platform.lifecycle;
  scope_.listen(lifecycle.opened, [this](const std::string& url) { parseLaunchUrl(url); });
  scope_.listen(lifecycle.resumed, [this] { resume(); });
  scope_.listen(lifecycle.suspended, [this] { suspend(); });
  scope_.listen(lifecycle.exiting, [this] { exit(); });
}

void SystemEvents::parseLaunchUrl(std::string_view url) {
  const std::vector<CreditGrant> grants = grantsOfLink(url);
  if (grants.empty()) return;
  game_.player.energy.queueGrants(grants);
}

void SystemEvents::onStartUp(bool isFirstEntry) {
  game_.player.energy.onStartCreditCheck();
  context_.platform.activityIndicator.setShown(false);
  countNewDay();
  if (!isFirstEntry) game_.shell.reloadScene();
}

void SystemEvents::expectBackground(BackgroundCause cause) {
  (cause == BackgroundCause::socialShare ? backgroundedByFacebook_
                                         : wasBackgroundedViaGameNetwork_) = true;
}

bool SystemEvents::isBackgroundExpected(BackgroundCause cause) const {
  return cause == BackgroundCause::socialShare ? backgroundedByFacebook_
                                               : wasBackgroundedViaGameNetwork_;
}

void SystemEvents::countNewDay() {
  const PlayDays& days = game_.player.progress().days;
  if (const DayChange change = game_.player.checkDailyBonusDay(); change != DayChange::none) {
    // Saved before the day itself, and struck off only once the bonus has paid.
    game_.player.savedChalData.dailyBonus = true;
    const char* label = change == DayChange::followsOn ? "day" : "reset day";
    game_.ads.googleAnalytics->logEvent({.category = "Daily Bonus",
                                         .label = fmt::format("{}{}", label, days.newDayCount),
                                         .action = "open",
                                         .value = std::to_string(days.dailyBonusDay)});
    game_.player.saveGameData();
  }
  if (days.newDayStarted) game_.shell.reloadScene();
}

void SystemEvents::resume() {
  Platform& platform = context_.platform;
  notices_.cameToFront();
  platform.input.setKeyboardFocus(nullptr);
  platform.lifecycle.keepsScreenAwake = true;
  context_.clock.loadOffset();
  // For every player, not only one who logs in: a clock left where the suspend stopped it would
  // set due times in the past, and the next catch-up would pay for that time once more.
  game_.player.energy.resetRechargeClock();
  checkIn_.resumed();
  splash_.setTracer(0);
  game_.player.beginSession();

  // Until the first build is over, the start's own timetable is still to do these.
  if (context_.venue.build.gameFullyLoaded) {
    checkInAfterAbsence();
    endOpenQuestion();
    if (!context_.tutorial.isFirstStartup) catchUpAfterAbsence();
  }
  if (const VenueBuild& build = context_.venue.build;
      frameLoop_.hasLoaded() && !build.isCreatingGameScene && !build.isEnteringGameScene) {
    game_.player.energy.activateZBBar();
    game_.shell.removeSplashItems();
  }

  scope_.after(1s, [this] { backgroundedByFacebook_ = false; });
  wasBackgroundedViaGameNetwork_ = false;
  if (isShowingMediaBrix_) setIsShowingMediabrix(false);
  game_.events.resumed.emit();
  // A venue about to be built again fetches the news as it opens.
  if (!platform.scenes.isReloadWaiting()) game_.server.serverMessages->getMessages();
}

void SystemEvents::checkInAfterAbsence() {
  if (wasBackgroundedViaGameNetwork_ || isShowingAd_) return;
  // The alert that asks which save to keep is still up; the choice settles the saves.
  if (game_.server.remoteConnect->isChoosingSave()) return;
  if (!loadProfile(context_.jsonHandler)["hasLoggedIn"].boolOr(false)) return;

  EpochTime suspendedAt{};
  readField(context_.jsonHandler.loadFile(suspendTimeFile)["seconds"], suspendedAt);
  if (std::chrono::abs(context_.clock.offsetNow() - suspendedAt) >= absenceForCheckIn)
    checkIn_.checkInAgain();
}

/// Leaving the game to look the answer up counts as a wrong answer.
void SystemEvents::endOpenQuestion() {
  if (!context_.question.currentlyActiveQuestion()) return;
  game_.events.questionInterrupted.emit();
  if (context_.unique.isPictureQuiz) {
    game_.events.questionForceQuit.emit();
  } else {
    game_.shell.reloadScene();
  }
}

void SystemEvents::catchUpAfterAbsence() {
  askForLatestVersions(game_, scope_);
  if (game_.context.login.account.hasLoggedIn) {
    // The check-in may be slow or skipped, and the recharge would meanwhile move the due time on.
    game_.player.energy.onStartCreditCheck();
    countNewDay();
    game_.events.syncingStatus.emit(true);
  } else {
    onStartUp(false);
  }
}

void SystemEvents::suspend() {
  const int answers = game_.player.session().sessionAnswersRight;
  if (answers >= 1 && answers <= mostSessionAnswers) {
    game_.player.saveHistoryEvent({.name = applicationEventName,
                                   .value = context_.phrases.fill("endedSession", answers),
                                   .type = HistoryEventType::endedSession,
                                   .id = answers});
  }
  context_.jsonHandler.saveData(Json::object({{"seconds", writeField(context_.clock.offsetNow())}}),
                                suspendTimeFile);
  saveAndRest();
}

void SystemEvents::exit() {
  game_.events.questionInterrupted.emit();
  saveAndRest();
}

void SystemEvents::saveAndRest() {
  // Until the progress is read, the reminders' own rules would read its defaults.
  if (frameLoop_.hasLoaded()) notices_.scheduleReminders();
  context_.platform.lifecycle.keepsScreenAwake = false;
  if (!context_.debug.shouldWipeSandbox) {
    game_.player.saveGameData();
    game_.player.energy.save();
  }
  // The game may never come back to the front.
  game_.player.saveNow();
  // Only now, as nothing is saved behind the splash.
  if (splash_.shouldShowSplash() && !context_.config.isSimulator) splash_.create();

  game_.player.energy.deactivateZBBar();
  game_.ads.googleAnalytics->cancelCacheDump();
  game_.ads.googleAnalytics->saveCache();
}

}  // namespace vantoro
