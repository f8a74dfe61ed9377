/*
 * Decides for each requested pop-up whether it opens now, waits or is dropped, and carries that
 * out. callInfoPopUp() gathers the facts for decidePopup(), and releaseStoredPopup() sends the
 * first waiting one through the same decision again. open() shows the pop-up, brings the mascot in
 * and may move the camera to the challenge block. The tutorial hand is a single pointer_, normally
 * created when a pop-up closes. While menuOverlay.waitForBlindDown is set, it also tells the other
 * methods that the hand belongs to the blind.
 */
#include "venue/host/hostPopups.hpp"

#include <fmt/format.h>

#include "overlay/host/hostPages.hpp"
#include "overlay/overlay.hpp"
#include "player/player.hpp"
#include "progression/progression.hpp"
#include "questions/questions.hpp"
#include "seating/unlockLimits.hpp"
#include "server/server.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/questionState.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/util/debugLog.hpp"
#include "shared/widgets/view.hpp"
#include "venue/base/screenCovers.hpp"
#include "venue/host/blockVisits.hpp"
#include "venue/host/pemble.hpp"

namespace vantoro {
namespace {

using Kind = InfoPopupKind;

constexpr Milliseconds pointerMoveTime = 600ms;
constexpr int fiftyFiftyHint = 2;

// Bonus panels and the filled and unlocked kinds appear without him.
bool needsMascot(Kind kind) {
  return !isBonusPanel(kind) && kind != Kind::filled && kind != Kind::unlocked;
}

}  // namespace

HostPopups::HostPopups(const VenueModules& game, const VenueVars& vars, const ScreenCovers& covers,
                       BlockVisits& visits, Pemble& pemble)
    : game_(game),
      vars_(vars),
      covers_(covers),
      visits_(visits),
      pemble_(pemble),
      scope_(game.context.scheduler) {}

// The callback in waitForBlindDown captures this object but is held by the overlay, so it has to
// be cleared before the object goes.
HostPopups::~HostPopups() {
  game_.overlay.menuOverlay.waitForBlindDown.clear();
  game_.overlay.infoPopUp.lateRemoveTouchBlocker();
}

bool HostPopups::isScreenFree(std::optional<Kind> kind) const {
  const ShowingGate& showing = game_.context.showing;
  // The wheel blocks a pop-up in two ways: once it exists, and already while canShowWheel is set.
  return game_.overlay.infoPopUp.canCreateNew(kind) && !showing.unlockPopupExists() &&
         !showing.isLookingAtShare() && !showing.wheelExists() && !vars_.canShowWheel;
}

void HostPopups::callInfoPopUp(Kind kind, std::string text, std::optional<Pointer::Options> pointer,
                               std::function<void()> callback) {
  // Runs ahead of the decision, so the settings are updated even if the pop-up then waits or is
  // dropped.
  if (kind == Kind::gameWin) game_.server.remoteConnect->updatePushsettings();

  StoredPopup popup{.cat = kind, .t = std::move(text), .callback = std::move(callback)};
  switch (decidePopup(kind, {.seatsFilled = game_.player.progress().scores.seatsFilled,
                             .totalQuestions = game_.player.totalQuestions(),
                             .isScreenFree = isScreenFree(kind),
                             .isCountingDown = game_.context.question.startedQuestionTimer()})) {
    case PopupFate::open: open(std::move(popup), pointer); break;
    case PopupFate::queue:
      game_.context.dprnt(fmt::format("{} {}", toText(kind),
                                      storedPopups_.add(std::move(popup))
                                          ? "has been added to storedPopups"
                                          : "storedPopups already exists"));
      break;
    case PopupFate::drop: game_.context.dprnt("popup cancelled due to completion"); break;
  }
}

void HostPopups::releaseStoredPopup() {
  // Asked without a kind, this is a first test that leaves the queue untouched. callInfoPopUp()
  // then asks again for the actual kind, so a pop-up taken out here can still go back into the
  // queue or be dropped.
  if (storedPopups_.empty() || !isScreenFree()) return;
  StoredPopup popup = *storedPopups_.takeFirst();
  callInfoPopUp(popup.cat, std::move(popup.t), {}, std::move(popup.callback));
}

void HostPopups::open(StoredPopup popup, std::optional<Pointer::Options> pointer) {
  const Kind kind = popup.cat;
  // The blind's tutorial brings its own hand and replaces any pointer that was passed in.
  if (kind == Kind::blindTutorial) pointer = waitForBlindDown();
  // A callback from the caller wins, and the pointer then goes unused. The pointer is copied into
  // the default callback because that runs at the close, long after this call has returned.
  if (!popup.callback) {
    popup.callback = scope_.guard([this, pointer] {
      if (pointer) {
        point(*pointer);
      } else {
        game_.context.dprnt("[G] - no pointer param");
      }
    });
  }

  if (!game_.overlay.infoPopUp.open({.kind = kind,
                                     .text = std::move(popup.t),
                                     .mascot = pemble_.group(),
                                     .dimRect = covers_.dimmer,
                                     .callback = std::move(popup.callback)})) {
    game_.context.dprnt("popup cancelled due to completion");
    return;
  }
  // He comes in once the pop-up has opened, and with every one: he leaves as each closes, so a
  // pop-up opened soon after the last would speak without him, and one that failed to open would
  // leave him standing with nothing to send him off.
  if (needsMascot(kind)) pemble_.slideIn();

  // The camera moves without the category sound and without a follow-up, so seats can be chosen
  // again on arrival. In the starter phase it stays where it is.
  const bool isAboutABlock = kind == Kind::challengerow || kind == Kind::challengeblock;
  const auto block = game_.progression.challenges.getBlockWithCurrentChallenge();
  if (isAboutABlock && block && !isStarterPhase(game_.player.progress().scores.seatsFilled)) {
    visits_.zoomToBlock(*block, false);
  }
}

Pointer::Options HostPopups::waitForBlindDown() {
  MenuOverlay& blind = game_.overlay.menuOverlay;
  // Once the blind comes down, the hand goes, the touch blocker is lifted and the callback clears
  // itself. Until then removeTutorialPointer() leaves the hand alone, and replacePointer() knows
  // where to put it.
  blind.waitForBlindDown.set([this, &blind] {
    pointer_.reset();
    game_.overlay.infoPopUp.lateRemoveTouchBlocker();
    blind.waitForBlindDown.clear();
  });
  return blindPointer();
}

// Worked out afresh from the current screen at each call, which lets replacePointer() use it after
// a turn. With minVisX and minVisY at 0, a blind 400 wide and a bar 60 high, the hand points at
// (110, 60).
Pointer::Options HostPopups::blindPointer() const {
  const MenuOverlay& blind = game_.overlay.menuOverlay;
  const VisibleArea& screen = game_.context.screen;
  return {.position = {screen.minVisX + blind.getWidth() / 2 - 90,
                       screen.minVisY + blind.getBarHeight()},
          .offset = 30,
          .direction = Pointer::Direction::up,
          .time = pointerMoveTime};
}

void HostPopups::point(const Pointer::Options& options) {
  // emplace() destroys the previous hand before it builds the new one, so two never show together.
  pointer_.emplace(game_.context, game_.context.stage.root(), options);
}

void HostPopups::removeTutorialPointer() {
  // The blind's tutorial begins as a question closes, and its hand stays until it is obeyed.
  if (!game_.overlay.menuOverlay.waitForBlindDown) pointer_.reset();
}

void HostPopups::replacePointer() {
  if (!pointer_) return;
  // A frame later, once everything has found its new place.
  scope_.after(0ms, [this] {
    // The hand may have been removed during the frame in between, and must not come back.
    if (!pointer_) return;
    const Numbered<Bounds> hints = game_.questions.questionPopup().getHintRects();
    // A hint on the question goes before the blind. If neither applies, the hand stays where it
    // was.
    if (const Bounds* hint = hints.find(fiftyFiftyHint)) {
      point({.position = hint->center(), .offset = 20, .time = pointerMoveTime});
    } else if (game_.overlay.menuOverlay.waitForBlindDown) {
      point(blindPointer());
    }
  });
}

}  // namespace vantoro
