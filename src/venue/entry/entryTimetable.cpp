/*
 * Spreads the work after an entry over about two seconds: the splash goes at 500 ms, the energy
 * bar starts at 700 ms, the connections follow at one second, and postLoad() runs at two seconds
 * unless the shell runs it sooner. afterSplash() uses up what the entry left in vars_, such as
 * canShowWheel from EntryRules::checkBlocks(). postLoad() begins the welcome on a first start-up,
 * and otherwise settles the view and explains energy, before it lets seats be chosen.
 */
#include "venue/entry/entryTimetable.hpp"

#include "overlay/overlay.hpp"
#include "player/player.hpp"
#include "player/shell.hpp"
#include "progression/progression.hpp"
#include "server/server.hpp"
#include "shared/net/analytics.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/loginState.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/state/tutorialState.hpp"
#include "shared/state/venueState.hpp"
#include "shared/widgets/spinner.hpp"
#include "shared/widgets/view.hpp"
#include "venue/camera/savedCamera.hpp"
#include "venue/entry/welcome.hpp"
#include "venue/host/blockVisits.hpp"
#include "venue/host/hostPopups.hpp"
#include "venue/play/venueRemote.hpp"
#include "venue/rules/scoreOrder.hpp"
#include "venue/theatre/theatre.hpp"

namespace vantoro {
namespace {

/// The host first speaks of energy once the player has less than this.
constexpr int lowCredits = 450;
constexpr Milliseconds seatPauseForAdvert = 3s;

}  // namespace

EntryTimetable::EntryTimetable(const VenueModules& game, VenueRecords& records, VenueVars& vars,
                               Theatre& theatre, HostPopups& hostPopups, BlockVisits& visits,
                               VenueRemote& remote, Welcome& welcome)
    : game_(game),
      records_(records),
      vars_(vars),
      theatre_(theatre),
      hostPopups_(hostPopups),
      visits_(visits),
      remote_(remote),
      welcome_(welcome),
      scope_(game.context.scheduler) {}

void EntryTimetable::arm(bool isFreshLoad) {
  // The |= keeps the sound due when another entry, not a fresh one, arrives before postLoad() has
  // run.
  isStartSoundDue_ |= isFreshLoad;
  // gameFullyLoaded is set only when the task runs, so until then the active task is what keeps a
  // second entry from starting up twice.
  if (!records_.build.gameFullyLoaded && !startUp_.isActive()) {
    startUp_ = scope_.after(500ms, [this] {
      game_.shell.onStartUp(true);
      records_.build.gameFullyLoaded = true;
    });
  }
  scope_.after(500ms, [this] { afterSplash(); });
  scope_.after(700ms, [this] { game_.player.energy.activateZBBar(); });
  scope_.after(1s, [this] {
    records_.build.shouldBlockTabSpinner = false;
    game_.shell.postLoadConnections();
  });

  game_.shell.setPostLoadCallback(scope_.guard([this] { postLoad(); }));
  // One timer waits at a time, so the two seconds count from the latest entry. postLoad() cancels
  // it too, for when the shell has run the callback first.
  postLoadTimer_.cancel();
  postLoadTimer_ = scope_.after(2s, [this] { game_.shell.runPostLoadCallback(); });
}

void EntryTimetable::afterSplash() {
  askForBestScores();
  game_.shell.removeSplashItems();
  game_.shell.releaseOrientationChange();
  welcome_.setLevelPosition();

  game_.progression.settleLastRun();
  if (vars_.canShowWheel) offerWheel();
  game_.progression.achievements.checkCorrectWrongInRow();
  // A stored unlock is replayed only with a clear view. The test comes after the wheel's offer,
  // which may itself have called a pop-up.
  if (hostPopups_.isScreenFree() && game_.overlay.menuOverlay.getIsBlindRaised() &&
      !game_.context.showing.hasQuestionPopUpOpen() &&
      !game_.progression.unlockBlockPopUp.getIsShowing()) {
    visits_.replayStoredUnlock();
  }
  // Cleared whether or not the wheel came up, so the next offer needs a new finding from
  // checkBlocks().
  vars_.canShowWheel = false;

  showAdTokenAd();
  game_.player.saveGameData();
  game_.player.saveUnlockData();
  game_.overlay.notificationBubbles.checkForBubbles();
}

void EntryTimetable::askForBestScores() {
  const GameConfig& config = game_.context.config;
  const LoginState& login = game_.context.login;
  if (!config.canUseFacebookSDK || login.social.facebookID.empty()) return;

  game_.server.remoteConnect->getBestScores(
      "total", scope_.guard([this](const std::optional<std::vector<ScoreRow>>& scores) {
        // A reply without scores is handled as an empty list. It can arrive after afterSplash()
        // has checked the bubbles, so it checks them again itself.
        if (updateScoreOrder(game_.context.jsonHandler, scores.value_or(std::vector<ScoreRow>()))) {
          game_.overlay.notificationBubbles.queue(BubbleId::highscores());
          game_.overlay.notificationBubbles.checkForBubbles();
        }
      }));
}

// If the pop-up of an earlier entry is still up, nothing happens here, since its close opens the
// wheel.
void EntryTimetable::offerWheel() {
  if (!game_.player.explained(TutorialFlag::hasExplainedFillBlock) &&
      game_.context.settings.isUsingTutorials) {
    hostPopups_.callInfoPopUp(InfoPopupKind::fillFirstBlock);  // Its close opens the wheel.
  } else if (game_.overlay.infoPopUp.shownKind() != InfoPopupKind::fillFirstBlock) {
    game_.progression.wheel.createWheelIfDue();
  }
}

void EntryTimetable::showAdTokenAd() {
  // Reads and clears the request in one step, so it brings one ad at most. With the share view
  // open it is used up without an ad, and seats stay free.
  if (!std::exchange(vars_.records.shouldShowAdTokenAd, false)) return;

  const bool isLookingAtShare = game_.context.showing.isLookingAtShare();
  vars_.shouldBlockSeatTouchForAd = !isLookingAtShare;
  if (isLookingAtShare) return;

  scope_.after(seatPauseForAdvert, [this] { vars_.shouldBlockSeatTouchForAd = false; });
  game_.shell.showAd(AdType::question);
  game_.context.analytics.logEvent("adTokenQuestion", {{"watchedAd", "true"}});
}

void EntryTimetable::postLoad() {
  const GameConfig& config = game_.context.config;
  postLoadTimer_.cancel();
  game_.context.spinner.hide();
  if (!config.isSimulator && std::exchange(isStartSoundDue_, false)) {
    scope_.after(1s, [this] { game_.context.sound.play(Sfx::gameStart); });
  }

  if (game_.context.tutorial.isFirstStartup) {
    welcome_.begin();
  } else {
    fixContentScaling();
    explainEnergy();
    theatre_.showLabelsForZoom();
    theatre_.seats.fadeByUnlockState();
    remote_.showCursor();
  }
  vars_.canClickSeat = true;

  if (config.isDebug && !config.isVideoBuild && !config.isSimulator) {
    game_.overlay.headerItems.addServerMessagesToTicker("debug mode test message", 1, {1, 0.3, 1});
  }
}

void EntryTimetable::fixContentScaling() {
  if (!records_.savedCamera.takeContentScalingFix()) return;
  const Camera& camera = theatre_.camera.model();
  theatre_.camera.jumpTo(camera.isStarter() ? camera.blockOneFraming() : camera.wholeVenueView());
}

// At most one pop-up comes from a call, as the first branch that fits wins. With 449 credits the
// first talk comes if it is still due; with 450 it does not, and creditsToAnswer decides whether
// there is anything to say. The pop-up about free energy does not depend on the tutorial setting.
void EntryTimetable::explainEnergy() {
  const int credits = game_.player.consumableData.playerCredits;
  if (credits < lowCredits && !game_.player.progress().tutorial.hasExplainedQP1 &&
      game_.context.settings.isUsingTutorials) {
    game_.player.explained(TutorialFlag::hasExplainedQP1);
    hostPopups_.callInfoPopUp(InfoPopupKind::quizpower1);
    game_.player.saveGameData();
  } else if (credits >= CreditData::creditsToAnswer) {
    return;
  } else if (!game_.player.giveFreeZB()) {
    hostPopups_.callInfoPopUp(InfoPopupKind::quizpowerfree);
  } else if (!game_.player.explained(TutorialFlag::hasExplainedQP3)) {
    if (game_.context.settings.isUsingTutorials)
      hostPopups_.callInfoPopUp(InfoPopupKind::quizpower3);
    game_.player.saveGameData();
  }
}

}  // namespace vantoro
