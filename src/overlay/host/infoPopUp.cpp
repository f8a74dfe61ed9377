/*
 * Takes a host pop-up from its request to the last consequence of its close. open() turns the kind
 * into pages, pauses the question's countdown, opens the shell and puts a panel or a speech into
 * it; after a delay, step() drives that presentation frame by frame. When the presentation emits
 * finished, closeHostPopup() stops the frames and starts the slide-out, at whose end the shell
 * calls endClose(), which frees the pop-up's state, applies what its kind brings about and tells
 * the listeners. holdBack() is the other way out, without those consequences or events.
 */
#include "overlay/host/infoPopUp.hpp"

#include <array>

#include "overlay/base/overlayHost.hpp"
#include "overlay/blind/menuOverlay.hpp"
#include "overlay/cursor/mouseCursor.hpp"
#include "overlay/host/babble.hpp"
#include "overlay/host/bonusRules.hpp"
#include "overlay/host/dailyBonusPanel.hpp"
#include "overlay/host/friendBonusPanel.hpp"
#include "overlay/host/hostPages.hpp"
#include "overlay/host/hostSpeech.hpp"
#include "overlay/host/plainPanel.hpp"
#include "player/player.hpp"
#include "server/server.hpp"
#include "shared/effects/bgFilter.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/loginState.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/state/tutorialState.hpp"
#include "shared/widgets/screenBlocker.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

using Kind = InfoPopupKind;

// Counted from open(). It outlasts the host's fade by 250 ms, so he has come in before his text
// starts.
constexpr Milliseconds typingDelay = 750ms;
constexpr Milliseconds fadeTime = 500ms;  ///< Of the dim, and of the host as he comes in.
constexpr Milliseconds undimTime = 400ms;
constexpr Milliseconds rowRewardDelay = 500ms;
constexpr Milliseconds scoresDelay = 1s;
// Paid when takeRowReward() yields no amount of its own.
constexpr int usualRowReward = 250;
// The balance that is topped up to, not the amount given.
constexpr int freeTopUp = 800;

/// The host speaks over the bright screen when he welcomes the player and explains the scores.
bool dimsTheScreen(Kind kind) {
  return kind != Kind::welcome1 && kind != Kind::welcome2 && kind != Kind::scoresOpened;
}

// The caller owns the blocker, and input stays blocked for as long as it keeps the reference.
Ref<Rect> addBlocker(const Context& context) {
  auto blocker = addScreenBlocker(context, context.stage.root());
  blocker->name = "hostBlocker";
  return blocker;
}

}  // namespace

/// All that belongs to one pop-up, so that nothing is left over for the next.
struct InfoPopUp::HostPopup {
  // The presentation stays null here, because it is built into the shell's content and the shell
  // opens later.
  HostPopup(const Context& context, Request asked, bool hasPausedQuestion)
      : request(std::move(asked)),
        questionTimerPaused(hasPausedQuestion),
        scope(context.scheduler) {}

  Request request;
  // Whether this pop-up stopped the countdown itself. Both ways of closing resume it only then.
  bool questionTimerPaused;
  std::unique_ptr<HostPresentation> presentation;
  // Declared last and so destroyed first: the timers and the listener on finished are gone before
  // the presentation they refer to.
  Scope scope;
};

// Passes itself on as the modules' HostEvents, through which presentations and their helpers emit.
InfoPopUp::InfoPopUp(Context& context, Player& player, Server& server, HeaderItems& headerItems,
                     MenuOverlay& menuOverlay, MouseCursor& mouseCursor, OverlayHost& host)
    : game_{context, player, server, headerItems, menuOverlay, mouseCursor, *this},
      host_(host),
      babble_(std::make_unique<Babble>(context)),
      shell_(context),
      scope_(context.scheduler) {
  scope_.listen(context.screen.orientationChanged, [this](Orientation) { layOutLateBlocker(); });
}

// Defined here because the header only declares Babble and HostPopup, and unique_ptr needs the
// whole type to delete them.
InfoPopUp::~InfoPopUp() = default;

// Must be asked before open(), which does not repeat this test of the gap and the splash.
bool InfoPopUp::canCreateNew(std::optional<Kind> kind) const {
  return game_.context.showing.admitsHostPopup(kind, host_.isSplashShowing());
}

// Still names the kind during the slide-out, until endClose() empties popup_.
std::optional<Kind> InfoPopUp::shownKind() const {
  return popup_ ? std::optional(popup_->request.kind) : std::nullopt;
}

bool InfoPopUp::open(Request request) {
  const Context& context = game_.context;
  const Kind kind = request.kind;
  std::vector<std::string> pages = infoPopupPages(
      kind, context.phrases,
      {.isTV = context.screen.isTV, .isVideoBuild = context.config.isVideoBuild}, request.text);
  // Refuses before anything has changed; the countdown is paused only below, so a refused request
  // needs no undoing.
  if (popup_ || shell_.isShowing() || pages.empty()) return false;

  // From here on kind and pages must be used, since the request has been moved away. popup_ has to
  // be filled before the shell opens, because the shell's callbacks reach through it.
  popup_ = std::make_unique<HostPopup>(context, std::move(request), host_.pauseQuestionCountdown());
  // The host explains the scores over the lowered blind, which stays down for him until a while
  // after he has gone.
  if (kind == Kind::scoresOpened) blindHost_ = context.showing.claim(scope_, Cover::blindHost);
  // The shell goes first, since present() builds into the content that this creates.
  shell_.open(shellOptions(popup_->request));
  popup_->presentation = present(kind, std::move(pages));
  popup_->scope.listen(popup_->presentation->finished, [this] { closeHostPopup(); });
  // Both the delay and the frames belong to the pop-up's scope, so a close within the first 750 ms
  // also cancels the typing.
  popup_->scope.after(typingDelay, [this] {
    popup_->scope.everyFrame([this](const FrameEvent& frame) { step(frame.delta); });
  });
  return true;
}

Popup::Options InfoPopUp::shellOptions(const Request& request) {
  const bool dims = dimsTheScreen(request.kind);
  // A panel comes in from halfway out as the other pop-ups do; the host fades in as he comes.
  const PopupSlide slideIn =
      isBonusPanel(request.kind)
          ? PopupSlide{.by = -0.5}
          : PopupSlide{.by = -1, .time = fadeTime, .easing = easing::linear, .fades = true};
  // The callbacks for turn, back key and touch use popup_ unchecked, so it must live for as long
  // as the shell can call them. onClosed is what finally frees it.
  return {.name = "infoPopUp",
          .dim = dims ? 1.0 : 0.0,
          .dimTime = dims ? fadeTime : 0ms,
          .dimFadesOut = true,
          .dimOutTime = undimTime,
          .dimEasing = easing::linear,
          .dimmer = request.dimRect,
          .holdsEmptyBackButton = true,
          .onTurn = Popup::OnTurn::arriveAndLayOutInPlace,
          .slideIn = slideIn,
          .slideOut = {.by = 1, .fades = true},
          .claim = Cover::hostPopup,
          .onTurned = [this] { layOutPresentation(); },
          .onBack = [this] { popup_->presentation->pressBack(); },
          .onBackdropTouch = [this](TouchPhase phase) { popup_->presentation->touch(phase); },
          .onClosed = [this] { endClose(); }};
}

// Needs an open shell and at least one page, both of which open() has seen to. The three panels
// show the first page alone; every other kind is spoken and gets them all.
std::unique_ptr<HostPresentation> InfoPopUp::present(Kind kind, std::vector<std::string> pages) {
  switch (kind) {
    case Kind::dailyBonus: return std::make_unique<DailyBonusPanel>(game_, shell_, pages.front());
    case Kind::friendBonus:
      return std::make_unique<FriendBonusPanel>(game_, shell_, pages.front(), bonusFriends());
    case Kind::filled: return std::make_unique<PlainPanel>(game_, *shell_.content(), pages.front());
    default: return std::make_unique<HostSpeech>(game_, *babble_, shell_, kind, std::move(pages));
  }
}

// Gives 0 without a login, in the simulator too, and then leaves the counter alone. Otherwise the
// simulator's first panel shows 1 friend, the second 2, the seventh 97 and the eighth 1 again.
int InfoPopUp::bonusFriends() {
  // The simulator goes through the shapes of the grid.
  constexpr std::array testCounts{1, 2, 3, 6, 14, 63, 97};
  const GameConfig& config = game_.context.config;
  const LoginState& login = game_.context.login;
  if (!login.account.hasLoggedIn) return 0;
  return config.isSimulator ? testCounts.at(friendPanelsShown_++ % testCounts.size())
                            : login.social.numberOfFriends;
}

void InfoPopUp::step(Milliseconds elapsed) {
  const Request& request = popup_->request;
  // Each call lifts its object above the rest, so the order of the calls makes the layers: mascot,
  // bubble, cursor on top. It is renewed every frame.
  if (isSpoken(request.kind)) {
    if (request.mascot) request.mascot->toFront();
    shell_.group()->toFront();
    if (const auto cursor = game_.mouseCursor.getCursor()) cursor->toFront();
  }
  // Comes last, as this may emit finished and so start the close.
  popup_->presentation->step(elapsed);
}

// The blocker may be removed before the delayed call runs, which is why placeLateBlocker() looks
// again.
void InfoPopUp::layOutLateBlocker() {
  // A frame later, once the bar has its new height.
  if (lateBlocker_) scope_.after(0ms, [this] { placeLateBlocker(); });
}

void InfoPopUp::layOutPresentation() {
  popup_->presentation->layOut();
  shell_.group()->toFront();
}

// Several triggers may ask for the close; the test of isOpen() lets the first through and stops
// the others during the slide-out.
void InfoPopUp::closeHostPopup() {
  if (!popup_ || !shell_.isOpen()) return;

  // Refers into popup_, which endClose() frees, so the shell must not report its end before this
  // method is done.
  const Request& request = popup_->request;
  // Ends the frames and the listener on finished, so the presentation is no longer stepped while
  // it slides out.
  popup_->scope.clear();
  game_.context.bgFilter.finish(BgFilter::Requester::infopopup);
  // From here on it takes no more input.
  shell_.close();
  popup_->presentation->beginClose();
  if (request.kind == Kind::dailyBonus) offerLogin();
  closing.emit(request.kind);
}

// Hands back kind and text alone; mascot, dimRect and callback are dropped, and the callback is
// not called. It emits neither closing nor closed and starts no gap.
std::optional<InfoPopUp::Held> InfoPopUp::holdBack() {
  if (!popup_ || !shell_.isOpen()) return std::nullopt;
  Held held{.kind = popup_->request.kind, .text = popup_->request.text};
  popup_->scope.clear();
  game_.context.bgFilter.finish(BgFilter::Requester::infopopup);
  if (popup_->questionTimerPaused) host_.resumeQuestionCountdown();
  // Ends its speech, whose babble would otherwise go on asking the text that goes with it.
  popup_->presentation->beginClose();
  shell_.dismiss();
  popup_.reset();
  // The claim lives in scope_, not in the pop-up's scope, so it has to be given up separately. For
  // kinds other than scoresOpened there is nothing to give up.
  blindHost_.cancel();
  return held;
}

void InfoPopUp::offerLogin() {
  const GameConfig& config = game_.context.config;
  if (!isLoginOfferDue(game_.player.progress().days, game_.context.login, config)) return;
  game_.server.login.offeredLogin();
  game_.player.saveGameData();
  // Uses scope_ because the pop-up, with its own scope, may be gone before the delay is over.
  scope_.after(2 * config.popupTransOffTime, [this] { game_.server.loginPopup->show(); });
}

void InfoPopUp::endClose() {
  // Moved out because kind and callback are needed after popup_ is emptied. That happens first, so
  // listeners and callback find no pop-up showing.
  const Request request = std::move(popup_->request);
  const bool hasPausedQuestion = popup_->questionTimerPaused;
  popup_.reset();
  game_.context.showing.startGap();

  // The first greeting leaves the first start-up running; the close of any other kind ends it.
  if (request.kind != Kind::welcome1 && game_.context.tutorial.isFirstStartup) {
    game_.player.endFirstStartup();
    game_.mouseCursor.forceFirstSeat();
  }
  applyConsequence(request.kind);
  closed.emit(request.kind);
  // The question's clock runs again only once the pop-up's own consequences have been dealt with.
  if (hasPausedQuestion) host_.resumeQuestionCountdown();
  if (request.callback) request.callback();
}

// Runs after popup_ has been freed, so anything delayed here must use scope_.
void InfoPopUp::applyConsequence(Kind kind) {
  Player& player = game_.player;
  switch (kind) {
    case Kind::firstQuestion:
      player.explained(TutorialFlag::hasExplainedFirstQuestion);
      game_.mouseCursor.question.focus = {.currentAnswer = 1};
      game_.mouseCursor.setMiscOptions({});
      break;
    case Kind::blindTutorial:
      player.explained(TutorialFlag::blindTutorialReached);
      // Only while someone waits to take it away again.
      if (game_.menuOverlay.waitForBlindDown) lateBlocker_ = addBlocker(game_.context);
      placeLateBlocker();
      break;
    case Kind::fillFirstRow:
      scope_.after(rowRewardDelay, [this, &player] {
        rewardDue.emit(player.energy.takeRowReward().value_or(usualRowReward), {});
      });
      break;
    case Kind::scoresOpened:
      // Keeps the claim on the blind for another second and gives it up just before the listeners
      // hear that the scores are explained.
      scope_.after(scoresDelay, [this] {
        blindHost_.cancel();
        scoresExplained.emit();
      });
      break;
    case Kind::quizpowerfree:
      // With 300 credits the player gets 500; with 800 or more, none. The data is saved either
      // way.
      if (const int lack = freeTopUp - player.consumableData.playerCredits; lack > 0) {
        player.updateCredits(lack, true);
      }
      player.saveGameData();
      player.saveUnlockData();
      break;
    default: break;
  }
}

void InfoPopUp::lateRemoveTouchBlocker() {
  lateBlocker_.reset();
}

// Hangs the blocker by the middle of its top edge from the lower edge of the bar, so the bar
// itself stays free.
void InfoPopUp::placeLateBlocker() {
  if (!lateBlocker_) return;
  const VisibleArea& screen = game_.context.screen;
  lateBlocker_->anchor = {0.5, 0};
  lateBlocker_->setPosition({screen.centerX, screen.minVisY + game_.menuOverlay.getBarHeight()});
}

}  // namespace vantoro
