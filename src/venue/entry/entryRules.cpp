/*
 * Turns the player's recorded answers into what an entry of the venue must show or do: the count
 * of filled seats, the opening, unlocked blocks, new challenges and the win. The two settle
 * methods record the ending of a question that a stop cut short, so they belong before
 * countAnswers(), which works from the recorded marks. checkBlocks() leaves its finding about the
 * wheel in the shared vars_, and EntryTimetable acts on it after the splash.
 */
#include "venue/entry/entryRules.hpp"

#include "ads/ads.hpp"
#include "overlay/overlay.hpp"
#include "platform/platform.hpp"
#include "platform/services/notices.hpp"
#include "platform/services/services.hpp"
#include "player/player.hpp"
#include "player/questionEnding.hpp"
#include "progression/progression.hpp"
#include "questions/questions.hpp"
#include "seating/unlockLimits.hpp"
#include "shared/net/analytics.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/questionState.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/state/tutorialState.hpp"
#include "shared/state/venueState.hpp"
#include "shared/widgets/view.hpp"
#include "venue/host/hostPopups.hpp"
#include "venue/play/venueRemote.hpp"
#include "venue/theatre/theatre.hpp"

namespace vantoro {
namespace {

constexpr Milliseconds venueOpeningTime = 3s;

}  // namespace

// Apart from patterns_, the members are references, so whatever is passed in must outlive this
// object.
EntryRules::EntryRules(const VenueModules& game, VenueVars& vars, Theatre& theatre,
                       HostPopups& hostPopups, VenueRemote& remote)
    : game_(game),
      vars_(vars),
      theatre_(theatre),
      hostPopups_(hostPopups),
      remote_(remote),
      patterns_(game.context.jsonHandler, game.context.log, game.player) {}

void EntryRules::countAnswers() {
  int right = 0;
  int wrong = 0;
  for (const int seat : game_.player.seating.seatsTable().numbers()) {
    right += game_.player.prevA[seat].isRight() ? 1 : 0;
    // A seat adds one for each wrong mark, but at most one to the right count. Two wrong tries at
    // a single seat make this 2, which is enough for both flags below.
    wrong += game_.player.prevA[seat].count(Mark::wrong);
  }

  if (right > 0 && hostPopups_.dropIntroductions()) skipIntroduction();
  // Answers given before the flags were saved have been explained all the same.
  if (wrong > 0) game_.player.explained(TutorialFlag::hasExplainedWrong);
  if (wrong > 1) game_.player.explained(TutorialFlag::hasExplainedWrong2);
  if (game_.context.venue.build.isCreatingGameScene) game_.overlay.headerItems.increaseKez();
  game_.player.bindQuestions(game_.questions.questionManager.getQuestionCount() - 1);

  // The venue opens on the crossing, not on each later entry. With the limit at ten seats, going
  // from 9 to 10 opens it, as does 7 to 12, but 10 to 11 does not.
  const int before = game_.player.countSeatsFilled(right);
  if (isStarterPhase(before) && !isStarterPhase(right)) openVenue();
  theatre_.gallery.activate(right);
}

void EntryRules::skipIntroduction() {
  game_.player.endFirstStartup();
  for (const TutorialFlag flag :
       {TutorialFlag::hasExplainedFirstQuestion, TutorialFlag::hasExplainedFillRow,
        TutorialFlag::hasExplainedScores, TutorialFlag::blindTutorialReached,
        TutorialFlag::hasExplainedGetZB}) {
    game_.player.explained(flag);
  }
}

// On a server reload the camera stays where it is and the pop-up is left out, while the saves go
// ahead.
void EntryRules::openVenue() {
  const bool isServerReload = game_.context.venue.build.serverSceneReload;
  const GameConfig& config = game_.context.config;
  if (!config.isIOS()) game_.ads.fbAudienceManager->registerOutstandingImpressions();

  if (!isServerReload) {
    if (game_.context.screen.isTV) {
      remote_.zoomOutSoon(venueOpeningTime);
    } else {
      theatre_.camera.glideTo(theatre_.camera.model().wholeVenueView(), venueOpeningTime);
    }
  }
  // explained() stands first, so it is called even with tutorials off or on a server reload, when
  // no pop-up follows.
  if (!game_.player.explained(TutorialFlag::hasExplainedUnlockBlock) &&
      game_.context.settings.isUsingTutorials && !isServerReload) {
    hostPopups_.callInfoPopUp(InfoPopupKind::unlockFirstBlock);
  }
  game_.player.saveGameData();
  game_.player.saveUnlockData();
}

void EntryRules::checkBlocks(bool bypassUnlockPopups) {
  Player& player = game_.player;
  Numbered<int> filledPerBlock(player.seating.numBlocks());
  Numbered<int> seatsPerBlock(player.seating.numBlocks());
  for (const SeatRecord& seat : player.seating.seatsTable()) {
    ++seatsPerBlock[seat.blockNumber];
    if (player.prevA[seat.number].isRight()) ++filledPerBlock[seat.blockNumber];
  }
  // The |= keeps a true that an earlier check has left, and still makes both calls.
  // EntryTimetable::afterSplash() clears the flag after using it.
  vars_.canShowWheel |=
      game_.progression.achievements.checkBlocksFilled(filledPerBlock, seatsPerBlock);
  vars_.canShowWheel |= game_.progression.wheel.wheelIsShowing();

  const BlockUnlocks::Pass pass = theatre_.unlocks.runUnlockPass(bypassUnlockPopups);
  if (pass.openedSecondBlock) game_.context.sound.play(Sfx::unlock);
  if (pass.reachedLaterBlock) game_.overlay.menuOverlay.raiseBlind();
  if (pass.openedSecondBlock || pass.reachedLaterBlock) player.saveUnlockData();
  theatre_.labels.removeReachedUnlockLabels();
  player.updateCredits(0);

  // During the first start-up the seats are left alone here, as Welcome::arrive() fades them once
  // the camera has reached the first block.
  if (!game_.context.tutorial.isFirstStartup) theatre_.seats.fadeByUnlockState();
}

void EntryRules::setUpChallenge() {
  Challenges& challenges = game_.progression.challenges;
  if (game_.player.savedChalData.startup) {
    challenges.recreateButtons();
    game_.player.savedChalData.startup = false;
  }
  if (game_.player.settleDefaultTab()) game_.overlay.menuOverlay.reloadDefault();
  // Without a new day the method ends here, and the patterns and today's challenges stay as they
  // are.
  if (!game_.player.settleNewDay()) return;

  patterns_.rebuild();
  challenges.setBlockWithCurrentChallenge(std::nullopt);
  challenges.resetNumChallenges();
  game_.progression.strip.removeAllButtonsButLogin();
  challenges.setTodaysChallenges();
}

void EntryRules::payFilledRows() {
  Player& player = game_.player;
  recountRows(player.filledRows, player.seating.editPolyTable(), player.prevA);
  game_.progression.achievements.checkRowsFilled();
}

// Both parts can run in one call. After a right answer that seat is dropped from the patterns and
// the answer forgotten, so that the next entry does not drop it again; a fresh load then rebuilds
// the whole set.
void EntryRules::pruneChallengePatterns(bool isFreshLoad) {
  const QuestionState& question = game_.context.question;
  if (question.didJustAnswerQuestionCorrectly()) {
    patterns_.dropSeat(question.correctlyAnsweredSeatName());
    game_.questions.questionPopup().forgetLastCorrectAnswer();
  }
  if (isFreshLoad) patterns_.rebuild();
}

void EntryRules::checkWin() {
  const Player& player = game_.player;
  const int total = player.totalQuestions();
  // Without the test for zero, a venue with no questions would count as won, since 0 filled seats
  // are as many as 0 questions.
  const bool isWon = total > 0 && player.progress().scores.seatsFilled >= total;
  if (!isWon || game_.player.showedWinScreen()) return;

  theatre_.celebrations.startWinFireworks();  // First, so that the host stands in front.
  hostPopups_.callInfoPopUp(InfoPopupKind::gameWin);
  game_.player.saveGameData();
  game_.context.platform.services.localNotices->cancelAll();
}

void EntryRules::settleChosenAnswer() {
  QuestionFlow& popup = game_.questions.questionPopup();
  const std::optional<QuestionEnding> ending = popup.takeChosenEnding();
  if (!ending) return;
  // The pop-up is told of a right answer only if recordEnding() accepted it, so a refused ending
  // is not passed on as a new one.
  const bool isRecorded = game_.player.recordEnding(*ending);
  if (isRecorded && ending->outcome == QuestionOutcome::right) {
    popup.markAnsweredRight(game_.player.seating.seat(ending->seat));
  }
  // The answers first, even behind the splash, and the rest with the next save.
  game_.player.saveAnswers();
  game_.player.saveGameData();
}

void EntryRules::settleOpenQuestion() {
  QuestionFlow& popup = game_.questions.questionPopup();
  const std::optional<int> abandoned = popup.takeAbandonedQuestion();
  if (!abandoned) return;

  const int seat = *abandoned;
  // The marks are read before the wrong ending is recorded below. A seat without marks, or one
  // already right, sends no event, but its ending still goes to recordEnding().
  const AnswerMarks* marks = game_.player.prevA.find(seat);
  if (marks != nullptr && !marks->isRight()) {
    const std::string number = std::to_string(seat);
    game_.context.analytics.logEvent("SuspendedQuestion", {{"question", number}});
    game_.ads.googleAnalytics->logEvent({.category = "Questions",
                                         .label = "SuspendedQuestion",
                                         .action = "forcequit",
                                         .value = number,
                                         .screen = "Question: " + number,
                                         .skiplistener = true});
  }
  // It counts as a wrong answer, unless it ended before the stop.
  game_.player.recordEnding({.seat = seat, .outcome = QuestionOutcome::wrong});

  if (game_.context.showing.hasQuestionPopUpOpen()) popup.returnToGame({.forceClose = true});
  game_.events.questionAbandoned.emit();
  game_.player.saveGameData();
}

}  // namespace vantoro
