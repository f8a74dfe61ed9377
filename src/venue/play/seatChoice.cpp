/*
 * Turns a press on the house into what happens at a seat. chooseSeatAt() finds the seat, choose()
 * turns away presses that come at the wrong time and collects the facts for decideSeat(), and
 * act() carries out the answer. A question then passes through the spotlight, the wait for the
 * host and startQuestion() before it shows, and ends in onQuestionClosed(). hasJustTappedSeat ties
 * these steps together: it holds off further presses from the moment the light starts, and
 * clearing it calls off a question that still waits for the host.
 */
#include "venue/play/seatChoice.hpp"

#include "ads/ads.hpp"
#include "overlay/overlay.hpp"
#include "platform/alerts/alerts.hpp"
#include "platform/platform.hpp"
#include "player/player.hpp"
#include "player/shell.hpp"
#include "progression/progression.hpp"
#include "questions/questions.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/storage/favourites.hpp"
#include "shared/widgets/view.hpp"
#include "venue/base/screenCovers.hpp"
#include "venue/debug/developerMarks.hpp"
#include "venue/host/blockVisits.hpp"
#include "venue/host/hostPopups.hpp"
#include "venue/theatre/theatre.hpp"

namespace vantoro {
namespace {

/// In level units, times the scale.
constexpr double blockReach = 100;
constexpr int blindTutorialSeats = 35;

}  // namespace

SeatChoice::SeatChoice(const VenueModules& game, VenueVars& vars, Theatre& theatre,
                       const ScreenCovers& covers, BlockVisits& visits, HostPopups& hostPopups)
    : game_(game),
      vars_(vars),
      theatre_(theatre),
      covers_(covers),
      visits_(visits),
      hostPopups_(hostPopups),
      scope_(game.context.scheduler) {}

// The flag lives in the shared vars, so a tap that was still in progress would otherwise block the
// seats after this object is gone.
SeatChoice::~SeatChoice() {
  vars_.hasJustTappedSeat = false;
}

std::optional<int> SeatChoice::blockAt(Vec2 contentPoint) const {
  const CameraPose& pose = theatre_.camera.model().pose;
  // The point goes to level units, while the reach follows the zoom: 100 at a scale of 1, 50 at
  // 0.5.
  return game_.player.seating.blockAt(pose.toLevel(contentPoint), blockReach * pose.scale);
}

void SeatChoice::chooseSeatAt(int block, Vec2 contentPoint, const SeatPress& press) {
  const Vec2 point = theatre_.camera.model().pose.toLevel(contentPoint);
  if (const auto* seat = game_.player.seating.seatAt(block, point, theatre_.seats.chairSize())) {
    choose(*seat, press);
  }
}

void SeatChoice::choose(const SeatRecord& seat, const SeatPress& press) {
  // canClickSeat is off during camera flights, and hasJustTappedSeat from a tap until its light or
  // question is dealt with.
  if (game_.context.debug.isEditMode || game_.context.showing.hasQuestionPopUpOpen() ||
      vars_.hasJustTappedSeat || !vars_.canClickSeat) {
    return;
  }
  // With the blind down, the press is spent on raising it, and the seat has to be pressed again.
  if (!game_.overlay.menuOverlay.getIsBlindRaised()) {
    game_.overlay.menuOverlay.raiseBlind();
    return;
  }

  // A lock that has run out since its last look goes, clock and all, as the seat opens: the clock
  // flies away only from a seat that nobody tapped.
  SeatState state = theatre_.seats.refresh(seat, SeatViews::EndedLock::clockGoes);
  // Filled in from the question list before decideSeat() is given the state.
  state.hasQuestion = game_.questions.questionManager.list().questionOf(seat.number) != nullptr;
  // A deep press marks a favourite only in a picture quiz, on a tried seat of an open block.
  // Anywhere else it goes on as an ordinary press.
  if (press.isDeepPress && game_.context.unique.isPictureQuiz && state.isBlockOpen &&
      state.marks.isTried()) {
    toggleFavourite(seat);
    return;
  }

  // A debug press sets the price to 0, so even a player without credits can afford the question.
  const Wallet wallet{.credits = game_.player.consumableData.playerCredits,
                      .creditsToAnswer = press.isDebugPress ? 0 : CreditData::creditsToAnswer,
                      .hasAdToken = game_.overlay.headerItems.payingAdToken().has_value()};
  const SeatAction action = decideSeat(state, wallet, game_.player.progress().scores.seatsFilled);
  // Counted at the decision, before the light goes on, so a developer mark that takes the place of
  // act() counts as well.
  if (action == SeatAction::openQuestion) {
    game_.player.viewedQuestion();
    --game_.player.creditData.quesTilAdvert;
  }
  if (!applyDeveloperMark(game_, vars_, seat, action, press.isRemote)) act(action, seat, press);
}

void SeatChoice::act(SeatAction action, const SeatRecord& seat, const SeatPress& press) {
  switch (action) {
    case SeatAction::nothing: break;
    case SeatAction::openQuestion: lightQuestion(seat, press); break;
    case SeatAction::reportNoQuestion:
      game_.context.platform.alerts.show(scope_,
                                         {.title = "No question assigned!", .message = " "});
      break;
    case SeatAction::offerEnergy: game_.progression.zorbitPopup.explainOrOpen(); break;
    case SeatAction::showLock: showLock(seat); break;
    case SeatAction::showBlockLock:
      game_.context.vibrate.buttonPress();
      game_.context.sound.play(Sfx::locked);
      // Passing false opens the pop-up for a block that is still locked.
      visits_.callStoredGoToBlock(seat.blockNumber, false);
      break;
  }
}

void SeatChoice::toggleFavourite(const SeatRecord& seat) {
  game_.player.toggleFavourite(seat.number);
  game_.context.sound.play(Sfx::favouriteOn);
  // Saved before the scene reloads, with seats closed so that no further press gets in between.
  game_.player.saveGameData();
  vars_.canClickSeat = false;
  game_.shell.reloadScene();
}

void SeatChoice::lightQuestion(const SeatRecord& seat, const SeatPress& press) {
  const GameConfig& config = game_.context.config;
  // Set before the fade begins, so that a second tap during it is turned away in choose().
  vars_.hasJustTappedSeat = true;
  if (config.isDebug && !press.isRemote) vars_.records.shouldShowAdTokenAd = false;
  covers_.topStrip->isHitTestable = true;

  // The ad token is looked up now, at the tap, and carried along to startQuestion(). The seat is
  // captured by reference, so its record must stay in place until the question has opened.
  theatre_.spotlight.fadeIn(
      *theatre_.groupGame, seat.point,
      [this, &seat, adToken = game_.overlay.headerItems.payingAdToken()] {
        whenHostHasGone([this, &seat, adToken] { startQuestion(seat, adToken); });
      });
  playSelectSeat(game_.context);
  game_.context.vibrate.buttonPress();
}

void SeatChoice::whenHostHasGone(std::function<void()> then) {
  InfoPopUp& host = game_.overlay.infoPopUp;
  if (!host.getIsShowing()) {
    then();
    return;
  }
  // Waits for the next close of a host pop-up and serves one question: the listener is cancelled
  // on its first call, so later closes do not start it again. The follow-up is moved into a local
  // first, because the listener owns it.
  waitForHost_ = scope_.listen(host.closed, [this, then = std::move(then)](InfoPopupKind) mutable {
    const std::function<void()> run = std::move(then);
    waitForHost_.cancel();
    if (vars_.hasJustTappedSeat) run();
  });
}

void SeatChoice::startQuestion(const SeatRecord& seat, std::optional<int> adToken) {
  // The token is redeemed here, after the light and the wait, so a question called off during the
  // wait does not cost it.
  if (adToken) {
    vars_.records.shouldShowAdTokenAd = true;
    game_.overlay.headerItems.redeemAdToken(*adToken);
  }

  const std::function<void()> open = scope_.guard([this, &seat, isAdToken = adToken.has_value()] {
    theatre_.camera.forceRemoveTouch();
    // Looks at the earlier answer before the question shows and a new one can be given.
    theatre_.gallery.noteQuestion(game_.player.prevA[seat.number].isRight());
    game_.questions.questionPopup().show(scope_.guard([this] { onQuestionClosed(); }), seat,
                                         isAdToken);
  });

  // Players who have filled a seat, or who play without tutorials, count as having had the
  // explanation. This has to come before the flag is read below, as it sends them straight to the
  // question.
  if (game_.player.progress().scores.seatsFilled > 0 || !game_.context.settings.isUsingTutorials)
    game_.player.explained(TutorialFlag::hasExplainedFirstQuestion);
  QuestionFlow& popup = game_.questions.questionPopup();
  if (game_.player.progress().tutorial.hasExplainedFirstQuestion) {
    popup.chargeAtOpening();
    open();
    return;
  }

  // The host explains the price while the first token shatters.
  popup.takePriceAhead();
  // The question opens as the callback of the pop-up, when the player closes it. Should the pop-up
  // have to wait, it keeps that callback.
  hostPopups_.callInfoPopUp(InfoPopupKind::firstQuestion, {}, {}, open);
}

void SeatChoice::onQuestionClosed() {
  game_.questions.questionPopup().stopCountdown();
  game_.context.stage.setMultitouch(true);
  game_.overlay.menuOverlay.lock(false);

  // The tutorial comes due at 35 filled seats, not at 34, and never on a TV. If another host
  // pop-up is open, the flag stays unset and the next closed question tries again.
  if (game_.player.progress().scores.seatsFilled >= blindTutorialSeats &&
      !game_.context.showing.hasInfoPopupOpen() &&
      !game_.player.progress().tutorial.blindTutorialReached && !game_.context.screen.isTV) {
    // Marked before the settings are asked, so a player without tutorials uses it up unseen. The
    // save below then records it.
    game_.player.explained(TutorialFlag::blindTutorialReached);
    if (game_.context.settings.isUsingTutorials)
      hostPopups_.callInfoPopUp(InfoPopupKind::blindTutorial);
  }
  game_.player.saveGameData();
  covers_.layOut();
}

void SeatChoice::showLock(const SeatRecord& seat) {
  vars_.hasJustTappedSeat = true;
  theatre_.spotlight.fadeIn(*theatre_.groupGame, seat.point, [this, &seat] {
    // Presses are held off only for the length of the fade, as no question follows.
    vars_.hasJustTappedSeat = false;
    game_.ads.request.aimAt(seat.number);
    TimeUnlockPopup& popup = game_.progression.timeUnlockPopup;
    if (popup.isShowing()) return;

    game_.context.vibrate.buttonPress();
    game_.context.sound.play(Sfx::locked);
    // The light stays on for as long as the pop-up needs it, and goes out here only if the pop-up
    // did not open.
    if (!popup.open(seat.number)) theatre_.spotlight.fadeOut();
  });
}

}  // namespace vantoro
