/*
 * Runs one question from its opening to the reloaded venue. `show` marks the seat as active and
 * builds a Showing, which `update` advances frame by frame. The question's end, the back key or a
 * dismissed view lead to `close`, which clears the active seat and slides the view out; `cleanUp`
 * then destroys the Showing and reloads the scene. The profile stores part of the shared
 * `status_`, so a seat still active when the game stops is found at the next start.
 * `takeChosenEnding` must then be asked before `takeAbandonedQuestion`, which discards the chosen
 * answer.
 */
#include "questions/questionFlow.hpp"

#include "overlay/overlay.hpp"
#include "platform/alerts/alerts.hpp"
#include "platform/device/lifecycle.hpp"
#include "platform/platform.hpp"
#include "player/player.hpp"
#include "player/shell.hpp"
#include "progression/progression.hpp"
#include "questions/bank/questionManager.hpp"
#include "questions/modules/questionHost.hpp"
#include "questions/modules/questionModules.hpp"
#include "questions/modules/questionSharing.hpp"
#include "questions/play/openQuestion.hpp"
#include "questions/play/questionReports.hpp"
#include "questions/questionFeedback.hpp"
#include "questions/remoteControl.hpp"
#include "questions/share/shareCapture.hpp"
#include "questions/view/questionLook.hpp"
#include "questions/view/questionView.hpp"
#include "server/server.hpp"
#include "shared/catalogue/catList.hpp"
#include "shared/net/connectivity.hpp"
#include "shared/state/backKey.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/gameGroups.hpp"
#include "shared/state/loginState.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/widgets/popup.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr Milliseconds ratingDelay = 500ms;
// Alert buttons count from one, so this is Exit, the first of the two.
constexpr int exitButton = 1;
constexpr Color dimmerAfterCapture = Color::black(0.5);

}  // namespace

/// Everything that lasts as long as one question does.
struct QuestionFlow::Showing {
  Showing(QuestionFlow& flow, const SeatRecord& seat, const QuestionRecord& record)
      : question(flow.game_.context, flow.game_.player, flow.status_, flow.rules(), seat, record),
        view(flow.newView(question)),
        reports(flow.game_, question),
        feedback(flow.game_, question, *view, flow.drainSound_),
        remote(flow.game_, question, *view),
        capture(flow.game_.context),
        scope(flow.game_.context.scheduler),
        claim(flow.game_.context.scheduler) {}

  // Members are built in this order and destroyed in reverse, so the question comes first: the
  // view, reports, feedback and remote are all built on it and must go before it does.
  OpenQuestion question;
  std::unique_ptr<QuestionView> view;
  QuestionReports reports;
  QuestionFeedback feedback;
  RemoteControl remote;
  ShareCapture capture;
  std::function<void()> onClose;
  // Between `close` and `cleanUp` the view is still sliding out: `showing_` exists, but `isOpen`
  // is already false.
  bool isClosingQuestion = false;
  Task exitAlert;
  Scope scope;  ///< Cleared as the close begins.
  Scope claim;  ///< Holds the pop-up's cover over the venue until the close is over.
};

QuestionFlow::QuestionFlow(const QuestionModules& game)
    : game_(game),
      profile_(status_, game.player.seating),
      drainSound_(game.context),
      scope_(game.context.scheduler) {
  game.player.addProfileSection(profile_);
  scope_.listen(game.context.screen.orientationChanged, [this](Orientation) { layOut(); });
  // Heard before the shell saves and puts up its cover, behind which nothing is saved.
  scope_.listen(game.context.platform.lifecycle.suspended, [this] { settle(); });
  scope_.listen(game.context.platform.lifecycle.exiting, [this] { settle(); });
}

// Defaulted here, where Showing is complete, because deleting it through its unique_ptr needs the
// full type.
QuestionFlow::~QuestionFlow() = default;

bool QuestionFlow::isOpen() const {
  return showing_ && !showing_->isClosingQuestion;
}

const OpenQuestion* QuestionFlow::openQuestion() const {
  // Unlike `isOpen`, this still answers while the view slides out.
  return showing_ ? &showing_->question : nullptr;
}

void QuestionFlow::forgetLastCorrectAnswer() {
  status_.didJustAnswerQuestionCorrectly = false;
  status_.correctlyAnsweredSeatName.clear();
}

void QuestionFlow::show(std::function<void()> onClose, const SeatRecord& seat, bool isAdToken) {
  const QuestionRecord* record = game_.questionManager.list().questions.find(seat.number);
  // A refused call changes nothing and never runs `onClose`.
  if (showing_ || game_.context.showing.hasQuestionPopUpOpen() || record == nullptr) return;

  status_.isAdTokenQuestion = isAdToken;
  // An answer left from an earlier question must go before the new seat is set, or a save could
  // pair the two.
  status_.chosenAnswer.reset();
  takeOverVenue(seat);
  releaseAskedSeat(seat);
  showing_ = std::make_unique<Showing>(*this, seat, *record);
  showing_->onClose = std::move(onClose);
  game_.context.showing.claimQuestion(showing_->claim, seat.number);
  const OpenQuestion& question = showing_->question;
  // Remembered in a member, so that `close` brings the middle back only if it was taken away.
  hasClearedTopBar_ = question.rules().clearsTopBarMiddle && !question.wasAlreadyRight();
  if (hasClearedTopBar_) game_.overlay.menuOverlay.showCentralObjects(false);
  // The profile holds the seat open from now on, so that the next start ends a question that a
  // stop cuts short.
  game_.player.requestSave({SavedFile::profile});
  game_.cursor.setTargets(showing_->view->targets());
  takeBackKey();
  followQuestion();
  requestFriendsTimes();
}

/// The venue undoes all this when it is told of the close, and as it is reloaded.
void QuestionFlow::takeOverVenue(const SeatRecord& seat) {
  status_.currentlyActiveQuestion = seat.number;
  game_.player.openedQuestionAt(seat.number);
  status_.currentQuestion = seat.number;
  game_.progression.bonusItem.pauseTimers();
  game_.overlay.menuOverlay.lock(true);
  game_.context.stage.setMultitouch(false);
  if (const auto venue = game_.context.gameGroups.getMainGameGroup()) venue->onTouch(nullptr);
  covers_.layOut(game_);
}

void QuestionFlow::releaseAskedSeat(const SeatRecord& seat) {
  AskedSeats& asked = game_.player.askedSeats;
  const auto entry = std::ranges::find(asked, seat.name, &AskedSeats::value_type::second);
  if (entry == asked.end()) return;
  asked.erase(entry);
  game_.host.removeSeatBadge(seat.name);
  game_.player.saveGameData();
}

void QuestionFlow::followQuestion() {
  Scope& scope = showing_->scope;
  // These listeners sit in the showing's scope, so clearing it in `close` cuts them off together.
  scope.listen(showing_->question.finished, [this] { returnToGame(); });
  scope.listen(showing_->question.hintUsed, [this](Hint hint, QuestionControl) {
    if (hint == Hint::askFriend) askFriend();
  });
  // Forced, because otherwise a question with post-question buttons would show them instead of
  // closing.
  scope.listen(showing_->view->dismissed, [this] { returnToGame({.forceClose = true}); });
  scope.listen(showing_->view->shareWanted, [this] { shareAfterQuestion(); });
}

/// An answer that has been given stands, even if the game never comes back.
void QuestionFlow::settle() {
  if (!isOpen() || game_.context.debug.shouldWipeSandbox) return;
  OpenQuestion& question = showing_->question;
  question.settle();
  // A question that has its outcome must not count as abandoned too. A picture question waits for
  // the player, and is left marked so that coming back closes it.
  if (question.outcome() != QuestionOutcome::none && !question.rules().hasPostQuestionButtons) {
    status_.currentlyActiveQuestion.reset();
  }
}

void QuestionFlow::update(Milliseconds frameTime) {
  // A host pop-up restarts the countdown as it closes, even one that has ended meanwhile.
  if (!isOpen() || showing_->question.phase() != QuestionPhase::running) {
    status_.startedQuestionTimer = false;
  }
  if (!isOpen()) return;
  // A pop-up that lay over the question leaves the slot empty.
  if (!game_.context.backKey.backButtonFunction) takeBackKey();
  showing_->question.advance(frameTime);
}

void QuestionFlow::tapCenterButton() {
  if (isOpen()) showing_->remote.tapCenterButton();
}

void QuestionFlow::requestFriendsTimes() {
  if (!isSocialPlayer(game_.context.login) || !game_.context.connectivity.hasInternet()) return;
  const OpenQuestion& question = showing_->question;
  // The reply may come after the question has closed, when `showing_` is empty; the guard ties the
  // callback to the showing's scope.
  game_.server.remoteConnect->getFriendsTime(
      question.seat().number, question.wasAlreadyRight(),
      showing_->scope.guard([this](std::optional<std::vector<FriendTimeRow>> rows) {
        if (rows) showing_->view->drawFriendMarkers(*rows);
      }));
}

void QuestionFlow::askFriend() {
  // The still is taken first, then the dimmer changes and the sharing opens with it; when that is
  // done, `returnToGame` ends the question. `close` cancels a capture that is still waiting.
  showing_->capture.captureQuestionScreenshot(
      *showing_->view, /*withFlash=*/true,
      [this](Ref<Image> still) {
        if (covers_.dimmer) covers_.dimmer->color = dimmerAfterCapture;
        const OpenQuestion& question = showing_->question;
        game_.sharing.askFriend(question.record().q, question.seat().name, std::move(still),
                                showing_->scope.guard([this] { returnToGame(); }));
      },
      showing_->question.rules().askFriendDelay);
}

void QuestionFlow::shareAfterQuestion() {
  if (game_.sharing.isChooserShowing()) return;
  const auto openChooser = [this](Ref<Image> still) {
    if (covers_.dimmer) covers_.dimmer->color = dimmerAfterCapture;
    game_.sharing.openChooser(std::move(still));
  };
  showing_->capture.captureQuestionScreenshot(*showing_->view, /*withFlash=*/false, openChooser);
}

void QuestionFlow::takeBackKey() {
  showing_->view->popup().takeBackKey(Popup::BackSlot::backButtonFunction, [this] { pressBack(); });
}

// The cases run from least to most at stake: a seat answered right earlier or a question that is
// over closes at once, a stopped picture question closes too, and only a question still in play
// asks first.
void QuestionFlow::pressBack() {
  if (!isOpen() || showing_->view->isIntroRunning()) return;
  const Context& context = game_.context;
  OpenQuestion& question = showing_->question;
  if (question.wasAlreadyRight()) context.sound.play(Sfx::cancel);
  if (question.wasAlreadyRight() || question.phase() == QuestionPhase::over) return close();
  // A picture question whose countdown has stopped has nothing left to lose.
  if (question.rules().hasPostQuestionButtons && !question.isRunning()) {
    return returnToGame({.forceClose = true});
  }
  if (showing_->exitAlert.isActive()) return;
  // Here the key press is swallowed, and the question goes on to its own end.
  if (!question.rules().asksToLeaveOnceRight && question.marks().isRight()) return;

  // Until an answer is chosen, leaving locks the seat without one; after, the close gives the
  // answer's verdict at once.
  const auto onAnswer = [this, &question](int button) {
    if (button != exitButton) return;
    // A question with post-question buttons does not close here but goes on to show them.
    question.leave();
    returnToGame();
  };
  showing_->exitAlert =
      context.platform.alerts.show(showing_->scope, {.title = "Exit Question?",
                                                     .message = context.phrases("areSureExit"),
                                                     .buttons = {"Exit", "Cancel"},
                                                     .onAnswer = onAnswer});
}

void QuestionFlow::forceQuitQuestion() {
  if (!isOpen()) return;
  showing_->question.leave();
  close();
}

void QuestionFlow::abandon() {
  // Only leaves the mark; the seat stays in `status_` for whoever collects the question.
  status_.startedQuestionTimer = false;
  status_.forceQuitQuestion = true;
}

std::optional<int> QuestionFlow::takeAbandonedQuestion() {
  // The exchange clears the mark, so a question is handed over once.
  if (!std::exchange(status_.forceQuitQuestion, false)) return std::nullopt;
  status_.chosenAnswer.reset();
  return std::exchange(status_.currentlyActiveQuestion, std::nullopt);
}

std::optional<QuestionEnding> QuestionFlow::takeChosenEnding() {
  // Nothing is changed unless all the conditions hold, so a question without an answer stays for
  // `takeAbandonedQuestion`. While a Showing exists, the question can still end by itself.
  if (showing_ || !status_.forceQuitQuestion || !status_.currentlyActiveQuestion ||
      !status_.chosenAnswer) {
    return std::nullopt;
  }
  const ChosenAnswer chosen = *std::exchange(status_.chosenAnswer, std::nullopt);
  status_.forceQuitQuestion = false;
  const int seat = *std::exchange(status_.currentlyActiveQuestion, std::nullopt);
  // Answer 2 against correct answer 2 is right, against 3 wrong; the refund is passed on in both
  // cases.
  const bool isRight = chosen.answer == chosen.correctAnswer;
  return QuestionEnding{.seat = seat,
                        .outcome = isRight ? QuestionOutcome::right : QuestionOutcome::wrong,
                        .answer = chosen.answer,
                        .correctAnswer = chosen.correctAnswer,
                        .refund = chosen.refund};
}

bool QuestionFlow::pauseCountdown() {
  // The result says whether the countdown was running, so the caller can tell if there is anything
  // to resume.
  return std::exchange(status_.startedQuestionTimer, false);
}

void QuestionFlow::resumeCountdown() {
  // The question may have been ended meanwhile, by a suspend.
  if (game_.context.showing.hasQuestionPopUpOpen()) status_.startedQuestionTimer = true;
}

void QuestionFlow::takePriceAhead() {
  // The exchange makes repeated calls charge once, until the flag is cleared.
  if (!std::exchange(status_.hasAlreadyDeductedFirstQuestion, true)) {
    game_.player.updateCredits(-CreditData::creditsToAnswer, /*allowOverMax=*/false,
                               /*skipFriendsRefresh=*/true);
  }
}

void QuestionFlow::returnToGame(CloseOptions options) {
  if (!isOpen()) return;
  if (options.forceClose || !showing_->question.rules().hasPostQuestionButtons) return close();
  if (showing_->view->isIntroRunning()) return;
  // The question stays on screen, but there is nothing to leave any more, so an open exit alert
  // goes.
  showing_->exitAlert.cancel();
  showing_->question.stop();
  showing_->view->showPostQuestionButtons();
}

void QuestionFlow::close() {
  // Callers have checked `isOpen`, so `showing_` is set. Marking the close and clearing the scope
  // come before `stop`, so a signal sent by stopping cannot start a second close; reports and
  // feedback listen through scopes of their own and can still hear it.
  Showing& showing = *showing_;
  showing.isClosingQuestion = true;
  showing.scope.clear();
  showing.capture.cancel();
  showing.question.stop();
  showing.view->slideOut();
  if (std::exchange(hasClearedTopBar_, false)) game_.overlay.menuOverlay.showCentralObjects(true);
  game_.cursor.fadeOut();
  status_.isAdTokenQuestion = false;
  // Now, since sharing sends the game to the background in mid-close.
  status_.currentlyActiveQuestion.reset();
  // Waits in the flow's own scope, since the showing's has just been cleared and is destroyed by
  // this very step.
  scope_.after(QuestionView::slideOutTime, [this] { cleanUp(); });
  game_.host.removeTutorialPointer();
  if (showing.onClose) showing.onClose();
}

void QuestionFlow::cleanUp() {
  const Context& context = game_.context;
  if (context.unique.isPictureQuiz && showing_->question.outcome() == QuestionOutcome::wrong) {
    context.sound.play(Sfx::boo);
  }
  // The targets come from the view, so the cursor lets go of them before the view is destroyed.
  game_.cursor.setTargets({});
  showing_.reset();

  // A question abandoned while it was open has now ended here, and must not be ended again when
  // the venue is entered.
  status_.forceQuitQuestion = false;
  game_.progression.bonusItem.resumeTimers();
  game_.cursor.resetAnswer();
  game_.shell.reloadScene();
  scope_.after(ratingDelay, [this] { checkRating(); });
}

void QuestionFlow::checkRating() {
  // The check uses up the chance to ask, so the save comes before the pop-up.
  if (!game_.player.takeDueRating(game_.context.catList.disableRatings())) return;
  game_.player.saveGameData();
  // Without the support desk two of the rating pop-up's three answers would lead nowhere, so
  // both pop-ups then ask with the native alert.
  if (game_.context.screen.isTV || !game_.context.config.canUseHelpshift) {
    game_.server.remoteConnect->callRateMePopup();
  } else {
    game_.sharing.openRateGamePopup();
  }
}

void QuestionFlow::setDisplayObjects(const Ref<Rect>& dimmer, const Ref<Rect>& topBlocker) {
  covers_ = {dimmer, topBlocker};
}

void QuestionFlow::layOut() {
  covers_.layOut(game_);
  if (!isOpen()) return;
  showing_->view->layOut();
  game_.cursor.setTargets(showing_->view->targets());
  // A picture question has been built anew, without its markers.
  if (game_.context.unique.isPictureQuiz) requestFriendsTimes();
}

Numbered<Bounds> QuestionFlow::getHintRects() const {
  // The calls from here on test `showing_` rather than `isOpen`, so they still reach a view that
  // is sliding out; without one they do nothing, and here the result is empty.
  return showing_ ? showing_->view->getHintRects() : Numbered<Bounds>();
}

void QuestionFlow::updateHintBadges() {
  if (showing_) showing_->view->updateHintBadges();
}

void QuestionFlow::setHintIcon(ButtonKind name, const std::string& file, Vec2 size) {
  if (showing_) showing_->view->setHintIcon(name, file, size);
}

void QuestionFlow::refreshImage() {
  if (showing_) showing_->view->refreshImage();
}

}  // namespace vantoro
