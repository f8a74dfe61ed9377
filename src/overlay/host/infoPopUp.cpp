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
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

using Kind = InfoPopupKind;

constexpr Milliseconds typingDelay = 750ms;
constexpr Milliseconds undimTime = 400ms;
constexpr Milliseconds rowRewardDelay = 500ms;
constexpr Milliseconds scoresDelay = 1s;
constexpr int usualRowReward = 250;
constexpr int freeTopUp = 800;

/// Wide enough to cover the screen however it is turned.
Ref<Rect> addBlocker(const Context& context) {
  const double side = 2 * context.screen.Hp;
  auto blocker =
      context.stage.root().add<Rect>({.size = {side, side}, .position = context.screen.center()});
  blocker->name = "hostBlocker";
  blocker->isVisible = false;
  blocker->isHitTestable = true;
  blocker->blockTouches();
  return blocker;
}

}  // namespace

/// All that belongs to one pop-up, so that nothing is left over for the next.
struct InfoPopUp::HostPopup {
  HostPopup(const Context& context, Request asked, bool hasPausedQuestion)
      : request(std::move(asked)),
        blocker(addBlocker(context)),
        group(context.stage.root().add<Group>({.name = "infoPopUp"})),
        questionTimerPaused(hasPausedQuestion),
        scope(context.scheduler),
        life(context.scheduler) {
    context.showing.claim(life, Cover::hostPopup);
  }

  Request request;
  Owned<Rect> blocker;
  Owned<Group> group;
  bool questionTimerPaused;
  bool isClosing = false;
  std::unique_ptr<HostPresentation> presentation;
  Scope scope;
  Scope life;  ///< Ends with the pop-up, after its slide-out.
};

InfoPopUp::InfoPopUp(Context& context, Player& player, Server& server, HeaderItems& headerItems,
                     MenuOverlay& menuOverlay, MouseCursor& mouseCursor, OverlayHost& host)
    : game_{context, player, server, headerItems, menuOverlay, mouseCursor, *this},
      host_(host),
      babble_(std::make_unique<Babble>(context)),
      scope_(context.scheduler) {
  scope_.listen(context.screen.orientationChanged, [this](Orientation) { layOut(); });
}

InfoPopUp::~InfoPopUp() {
  releaseBackKey();
}

bool InfoPopUp::canCreateNew(std::optional<Kind> kind) const {
  return game_.context.showing.admitsHostPopup(kind, host_.isSplashShowing());
}

std::optional<Kind> InfoPopUp::shownKind() const {
  return popup_ ? std::optional(popup_->request.kind) : std::nullopt;
}

Ref<Group> InfoPopUp::open(Request request) {
  const Context& context = game_.context;
  const Kind kind = request.kind;
  std::vector<std::string> pages = infoPopupPages(
      kind, context.phrases,
      {.isTV = context.screen.isTV, .isVideoBuild = context.config.isVideoBuild}, request.text);
  if (popup_ || pages.empty()) return nullptr;

  popup_ = std::make_unique<HostPopup>(context, std::move(request), host_.pauseQuestionCountdown());
  // The host explains the scores over the lowered blind, which stays down for him until a while
  // after he has gone.
  if (kind == Kind::scoresOpened) blindHost_ = context.showing.claim(scope_, Cover::blindHost);
  popup_->group->alpha = 0;
  popup_->presentation = present(kind, *popup_->group, std::move(pages));
  popup_->scope.listen(popup_->presentation->finished, [this] { closeHostPopup(); });
  popup_->scope.after(typingDelay, [this] {
    popup_->scope.everyFrame([this](const FrameEvent& frame) { step(frame.delta); });
  });
  takeInput();
  return popup_->group;
}

std::unique_ptr<HostPresentation> InfoPopUp::present(Kind kind, Group& group,
                                                     std::vector<std::string> pages) {
  switch (kind) {
    case Kind::dailyBonus: return std::make_unique<DailyBonusPanel>(game_, group, pages.front());
    case Kind::friendBonus:
      return std::make_unique<FriendBonusPanel>(game_, group, pages.front(), bonusFriends());
    case Kind::filled: return std::make_unique<PlainPanel>(game_, group, pages.front());
    default: return std::make_unique<HostSpeech>(game_, *babble_, group, kind, std::move(pages));
  }
}

int InfoPopUp::bonusFriends() {
  // The simulator goes through the shapes of the grid.
  constexpr std::array testCounts{1, 2, 3, 6, 14, 63, 97};
  const GameConfig& config = game_.context.config;
  const LoginState& login = game_.context.login;
  if (!login.account.hasLoggedIn) return 0;
  return config.isSimulator ? testCounts.at(friendPanelsShown_++ % testCounts.size())
                            : login.social.numberOfFriends;
}

void InfoPopUp::takeInput() {
  popup_->blocker->onTouch([this](const TouchEvent& event) {
    if (!popup_->isClosing) popup_->presentation->touch(event.phase);
    return true;
  });
  BackKey& backKey = game_.context.backKey;
  backKey.pressPopupBackKey.set([this] { popup_->presentation->pressBack(); }, this);
  // A question under the pop-up keeps its own handler for afterwards.
  if (!backKey.backButtonFunction) backKey.backButtonFunction.set([] {}, this);
}

void InfoPopUp::releaseBackKey() {
  game_.context.backKey.pressPopupBackKey.release(this);
  game_.context.backKey.backButtonFunction.release(this);
}

void InfoPopUp::step(Milliseconds elapsed) {
  const Request& request = popup_->request;
  if (isSpoken(request.kind)) {
    if (request.mascot) request.mascot->toFront();
    popup_->group->toFront();
    if (const auto cursor = game_.mouseCursor.getCursor()) cursor->toFront();
  }
  popup_->presentation->step(elapsed);
}

void InfoPopUp::layOut() {
  // A frame later, once the bar has its new height.
  if (lateBlocker_) scope_.after(0ms, [this] { placeLateBlocker(); });
  if (!popup_ || popup_->isClosing) return;

  Group& group = *popup_->group;
  group.cancelTransitions();
  group.x = 0;
  group.alpha = 1;
  popup_->presentation->layOut();
  popup_->blocker->setPosition(game_.context.screen.center());
  popup_->blocker->toFront();
  group.toFront();
}

void InfoPopUp::closeHostPopup() {
  if (!popup_ || std::exchange(popup_->isClosing, true)) return;

  const Context& context = game_.context;
  const Request& request = popup_->request;
  popup_->scope.clear();
  context.bgFilter.finish(BgFilter::Requester::infopopup);
  releaseBackKey();
  popup_->presentation->beginClose();
  if (request.kind == Kind::dailyBonus) offerLogin();
  closing.emit(request.kind);

  context.sound.play(Sfx::popupSlide, {.volume = 0.1});
  if (request.dimRect) request.dimRect->cancelTransitions();
  scope_.transition(request.dimRect, {.alpha = 0, .time = undimTime});
  popup_->group->cancelTransitions();
  popup_->scope.transition(popup_->group, {.x = context.screen.W,
                                           .alpha = 0,
                                           .time = context.config.popupTransOffTime,
                                           .easing = context.config.popupTransOffEasing,
                                           .onComplete = [this] { endClose(); }});
}

void InfoPopUp::offerLogin() {
  const GameConfig& config = game_.context.config;
  if (!isLoginOfferDue(game_.player.progress().days, game_.context.login, config)) return;
  game_.server.login.offeredLogin();
  game_.player.saveGameData();
  scope_.after(2 * config.popupTransOffTime, [this] { game_.server.loginPopup->show(); });
}

void InfoPopUp::endClose() {
  Globals& globals = game_.context.globals;
  const Request request = std::move(popup_->request);
  if (popup_->questionTimerPaused) host_.resumeQuestionCountdown();
  popup_.reset();
  game_.context.showing.startGap();

  if (request.kind != Kind::welcome1 && std::exchange(globals.isFirstStartup, false)) {
    game_.mouseCursor.forceFirstSeat();
  }
  applyConsequence(request.kind);
  closed.emit(request.kind);
  if (request.callback) request.callback();
}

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
      scope_.after(scoresDelay, [this] {
        blindHost_.cancel();
        scoresExplained.emit();
      });
      break;
    case Kind::quizpowerfree:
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

void InfoPopUp::placeLateBlocker() {
  if (!lateBlocker_) return;
  const VisibleArea& screen = game_.context.screen;
  lateBlocker_->anchor = {0.5, 0};
  lateBlocker_->setPosition({screen.centerX, screen.minVisY + game_.menuOverlay.getBarHeight()});
}

}  // namespace vantoro
