/*
 * Turns a television remote's keys into movements and presses of one on-screen hand. Key events
 * pass through hear() into input_, whose `acted` signal leads to act(), while held directions are
 * read once a frame in step(). Each frame decides who has the hand, in this order: a pop-up's row,
 * an open question, the venue, and then the other modes. A row that is only on its way already
 * blocks the rest. The row outlives the cursor and is handed to the next one, but the venue's
 * handlers are dropped in remove() and have to be set again after create().
 */
#include "overlay/cursor/mouseCursor.hpp"

#include "overlay/base/overlayHost.hpp"
#include "overlay/blind/menuOverlay.hpp"
#include "overlay/cursor/cursorHand.hpp"
#include "overlay/cursor/cursorModes.hpp"
#include "overlay/cursor/keyHints.hpp"
#include "overlay/cursor/popupRow.hpp"
#include "overlay/cursor/remoteCheats.hpp"
#include "overlay/cursor/venueNavigator.hpp"
#include "platform/input/input.hpp"
#include "platform/platform.hpp"
#include "player/player.hpp"
#include "seating/unlockLimits.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/state/tutorialState.hpp"
#include "shared/widgets/spinner.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {

/// What starts afresh with each cursor.
struct MouseCursor::Cursor {
  // CursorModes keeps a reference to `game`, so this must be given something that outlives the
  // cursor: create() passes the member game_.
  Cursor(const CursorModules& game, Vec2 position) : hand(game.context, position), modes(game) {}

  CursorHand hand;
  CursorModes modes;
  // Empty on a screen that has only a row of buttons, which is what isInVenue() tests.
  std::optional<VenueNavigator> venue;
};

MouseCursor::MouseCursor(const CursorModules& game)
    : question(game.context),
      game_(game),
      input_(game.context.scheduler),
      scope_(game.context.scheduler) {
  Context& context = game.context;
  // On other devices hints_ stays null and no key or frame is listened to. So updateHints(),
  // reached only from step(), can use hints_ unchecked, while the public calls have to test it.
  if (!context.screen.isTV) return;

  context.cursor.attach(this);
  hints_ = std::make_unique<KeyHints>(context);
  scope_.listen(context.platform.input.keyEvents, [this](const KeyEvent& event) { hear(event); });
  scope_.listen(input_.acted, [this](RemoteKey key) { act(key); });
  scope_.everyFrame([this](const FrameEvent& frame) { step(frame.delta); });
}

MouseCursor::~MouseCursor() {
  game_.context.cursor.attach(nullptr);
  game_.context.backKey.backButtonFunction.release(this);
}

// ---- The cursor ----

void MouseCursor::create(Vec2 position) {
  // Set even when a cursor exists, so that a repeated call gives the venue its focus back after a
  // question.
  hasVenueFocus_ = true;
  if (cursor_) return;
  cursor_ = std::make_unique<Cursor>(game_, position);
  question.focus = {};
  input_.keys.releaseAll();
  // A row set while there was no cursor is still waiting for one.
  if (row_) takeRow(*row_);
}

void MouseCursor::create(const SeatRecord& seat) {
  if (cursor_) return;
  create(Vec2());
  cursor_->venue.emplace(game_.context, game_.player, seat.number);
  // With a row in force, create() above has already put the hand on the row's button.
  if (!row_) cursor_->hand.jumpTo(cursor_->venue->point());
}

void MouseCursor::remove() {
  // Read before the reset, as the seat goes with the cursor. A cursor that was never in the venue
  // leaves the earlier lastSeat_ alone.
  if (isInVenue()) lastSeat_ = getCurrentSeat();
  cursor_.reset();
  handlers_.clear();
  input_.keys.releaseAll();
}

Ref<DisplayObject> MouseCursor::getCursor() const {
  return cursor_ ? cursor_->hand.image() : nullptr;
}

void MouseCursor::setAlpha(double alpha, Milliseconds time) {
  if (cursor_) cursor_->hand.fadeTo(alpha, time);
}

void MouseCursor::hideForStill() {
  setAlpha(0, 0ms);
  if (hints_) hints_->hide();
}

std::optional<Bounds> MouseCursor::keyHintArea() const {
  return hints_ ? std::optional(hints_->area()) : std::nullopt;
}

std::optional<CursorMode> MouseCursor::getMode() const {
  return cursor_ ? std::optional(cursor_->modes.mode()) : std::nullopt;
}

std::optional<TabKind> MouseCursor::getPageName() const {
  return cursor_ ? cursor_->modes.pageName() : std::nullopt;
}

bool MouseCursor::isKeptOut() const {
  return game_.context.tutorial.isFirstStartup || game_.context.showing.hasInfoPopupOpen() ||
         game_.host.isBlockPopupShowing();
}

bool MouseCursor::isInVenue() const {
  return cursor_ && cursor_->venue;
}

bool MouseCursor::isSteeringVenue() const {
  return isInVenue() && getMode() == CursorMode::game && hasVenueFocus_ && !hasRow() &&
         !isKeptOut();
}

bool MouseCursor::isFollowingVenue() const {
  return isSteeringVenue() && !cursor_->modes.isSettling();
}

// ---- Pop-ups ----

void MouseCursor::setMiscOptions(std::optional<MiscOptions> options) {
  if (!game_.context.screen.isTV) return;
  // Each call replaces a row still on its way, so the last caller wins.
  pendingRow_.cancel();
  if (options && !options->toScores) {
    if (options->delay) setAlpha(0, 0ms);
    // The row is built now and copied into the task. Until the task runs, an older row_ stays in
    // force, and hasRow() is true either way.
    pendingRow_ = scope_.after(options->delay.value_or(0ms), [this, row = PopupRow(*options)] {
      row_ = std::make_unique<PopupRow>(row);
      takeRow(row);
    });
    return;
  }
  row_.reset();
  if (cursor_) cursor_->hand.setMirrored(false);
  // Entering the present mode again starts its settling time and checks that it still has
  // something to point at.
  if (isInVenue()) options ? cursor_->modes.enterScores() : cursor_->modes.enter(*getMode());
  if (!options || !options->overRideAlpha) setAlpha(1);
}

void MouseCursor::takeRow(const PopupRow& row) {
  if (!cursor_) return;
  // The jump comes before the mirroring, which depends on the side of the screen the hand's target
  // is on.
  if (const auto point = row.point()) cursor_->hand.jumpTo(*point);
  mirrorHandFor(row);
  if (!row.overRideAlpha()) setAlpha(1);
}

void MouseCursor::mirrorHandFor(const PopupRow& row) {
  const double x = cursor_->hand.target.x;
  cursor_->hand.setMirrored(row.mirrorsHandOnTheLeft() && x < game_.context.screen.centerX);
}

void MouseCursor::backToGame() {
  if (cursor_) cursor_->modes.enter(CursorMode::game);
}

// ---- The venue ----

std::optional<int> MouseCursor::getCurrentSeat() const {
  return isInVenue() ? std::optional(cursor_->venue->focus.seat()) : std::nullopt;
}

std::optional<int> MouseCursor::getFramedSeat() const {
  return isFollowingVenue() ? cursor_->venue->framedSeat() : std::nullopt;
}

void MouseCursor::forceSeatPosition(int block, int row, int col) {
  const SeatRecord* seat = game_.player.seating.find(block, row, col);
  if (!isInVenue() || seat == nullptr) return;
  cursor_->venue->focus.focusSeat(seat->number);
  cursor_->hand.jumpTo(cursor_->venue->point());
  // And one step of the venue's way towards the middle, as in a frame.
  if (getMode() != CursorMode::game || cursor_->modes.isSettling()) return;
  // Looser than isFollowingVenue(): a row or a pop-up does not hold this one step back. Without
  // the focus the venue is still scrolled, but not as if it were being steered.
  if (hasVenueFocus_ && !game_.context.showing.hasQuestionPopUpOpen()) {
    cursor_->venue->follow(cursor_->hand);
  } else {
    cursor_->venue->scrollTowards(cursor_->hand, /*isSteering=*/false);
  }
}

void MouseCursor::setBillBoards(const std::vector<Ref<Image>>& panels) {
  if (isInVenue()) cursor_->venue->setBillBoards(panels);
}

void MouseCursor::setGallerySigns(const std::vector<Ref<Image>>& signs) {
  if (isInVenue()) cursor_->venue->setGallerySigns(signs);
}

void MouseCursor::setButtonCallback(GameButton button, std::function<void(Vec2)> handler) {
  if (handler) handlers_[button] = std::move(handler);
}

// ---- Keys ----

void MouseCursor::hear(const KeyEvent& event) {
  const Context& context = game_.context;
  const auto key =
      remoteKeyOf(event.keyName, {.isDebug = context.config.isDebug,
                                  .isSimulator = context.config.isSimulator,
                                  .isFireTvStick = context.platform.device.isFireTvStick});
  if (!key) return;
  if (event.phase == KeyPhase::up) return input_.release(*key);
  // The press is recorded before the test below, so that the second key of the pair counts as
  // down. Releases have returned by then and cannot set it off.
  input_.press(*key);
  if (context.config.isDebug && input_.keys.isDown(RemoteKey::mediaRewind) &&
      input_.keys.isDown(RemoteKey::mediaFastForward)) {
    wipeSavesAndQuit(game_);
  }
}

void MouseCursor::act(RemoteKey key) {
  // Handled before the test for a cursor, because the privacy web view takes the back key without
  // one.
  if (key == RemoteKey::back) return pressBack();
  if (!cursor_) return;
  switch (key) {
    case RemoteKey::center: return pressCenter();
    case RemoteKey::menu: return pressMenu();
    case RemoteKey::mediaRewind: return callHandler(GameButton::rewind);
    case RemoteKey::mediaFastForward: return callHandler(GameButton::forward);
    case RemoteKey::mediaPlayPause:
    case RemoteKey::leftJoystickButton: return callHandler(GameButton::play);
    default: return runRemoteCheat(game_, key);
  }
}

void MouseCursor::pressCenter() {
  const GameConfig& config = game_.context.config;
  if (bubbleLock_.isActive() || game_.context.showing.privacyWebview()) return;
  // Returns at once, since the press may have destroyed the row.
  if (row_) return row_->press();
  // With row_ ruled out above, hasRow() here means a row on its way. The centre handler is
  // required in the menu's modes too, so no press counts there until one is set.
  if (hasRow() || isKeptOut() || !isInVenue() || !handlers_.contains(GameButton::center)) return;

  if (getMode() == CursorMode::achievements) {
    // Ignores further centre presses for a little longer than a pop-up takes to appear: with a
    // popupTransOnTime of 500 ms, for 550 ms.
    bubbleLock_ = scope_.after(config.popupTransOnTime * 1.1, [] {});
  }
  if (getMode() != CursorMode::game) {
    // Tells the modes whether the hand can be seen at all, as its alpha may be 0.
    cursor_->modes.press(cursor_->hand.image()->alpha > 0);
  } else if (game_.context.showing.hasQuestionPopUpOpen() || !cursor_->venue->pressPicture()) {
    callHandler(GameButton::center);
  }
}

void MouseCursor::callHandler(GameButton button) {
  const auto found = handlers_.find(button);
  if (found == handlers_.end() || !isInVenue() || getMode() != CursorMode::game || hasRow()) return;
  // Where the hand is heading, so that a press straight after a move takes the new seat.
  const auto handler = found->second;
  handler(cursor_->venue->point());
}

void MouseCursor::pressMenu() {
  if (!isInVenue() || hasRow() || isKeptOut() || game_.context.showing.hasQuestionPopUpOpen())
    return;
  cursor_->modes.enter(modeAfter(cursor_->modes.mode()));
}

void MouseCursor::pressBack() {
  HandlerSlot& backButtonFunction = game_.context.backKey.backButtonFunction;
  if (game_.context.showing.privacyWebview() && backButtonFunction.call()) return;
  if (!cursor_) return;

  if (!hasRow() && !isKeptOut() && cursor_->modes.goBack()) {
    // One press too many on the way out of the menu must not ask whether to leave.
    backButtonFunction.set([] {}, this);
    return;
  }
  // The empty handler set on the way out of the menu is let go only after the signal, so it covers
  // this press and not the next.
  backPressed.emit();
  backButtonFunction.release(this);
}

// ---- Each frame ----

void MouseCursor::step(Milliseconds dt) {
  input_.keys.beginFrame(dt);
  // With a new row on its way only the old one is dropped, as setMiscOptions({}) would cancel the
  // new one too.
  if (row_ && row_->isGone()) pendingRow_.isActive() ? row_.reset() : setMiscOptions({});
  // Stays false after the question has closed, until resetAnswer() or create() sets it again.
  if (game_.context.showing.hasQuestionPopUpOpen()) hasVenueFocus_ = false;
  if (cursor_) navigate(dt);
  updateHints();
  if (cursor_) moveHand();
}

void MouseCursor::navigate(Milliseconds dt) {
  CursorHand& hand = cursor_->hand;
  // A row shows the hand even while the cursor is kept out, since its pop-up may be the very thing
  // that keeps it out.
  hand.image()->isVisible = row_ || !isKeptOut();
  if (row_) {
    row_->step(input_.keys);
    hand.target = row_->point().value_or(hand.target);
    mirrorHandFor(*row_);
  } else if (hasRow() || isKeptOut()) {
    return;
  } else if (getMode() == CursorMode::game && game_.context.showing.hasQuestionPopUpOpen()) {
    question.step(input_.keys, hand);
  } else if (isSteeringVenue()) {
    cursor_->venue->step(input_.keys, dt);
    hand.target = cursor_->venue->point();
    // In the game's mode this only watches the blind, but if that changes the mode, the new mode
    // is stepped in this same frame.
    cursor_->modes.step(input_.keys, dt, true);
  } else {
    cursor_->modes.step(input_.keys, dt, hand.image()->alpha > 0);
    // Where the mode has no point, as in the game's, the hand keeps its last target.
    hand.target = cursor_->modes.point().value_or(hand.target);
  }
}

void MouseCursor::moveHand() {
  const Context& context = game_.context;
  // The hand stands still under a spinner, except while flags are showing.
  if (context.spinner.isActive() && !context.showing.showingFlags()) return;
  if (isFollowingVenue()) {
    cursor_->venue->follow(cursor_->hand);
  } else {
    cursor_->hand.glide();
  }
  cursor_->hand.image()->toFront();
}

void MouseCursor::updateHints() {
  const bool isInPlay =
      isInVenue() && hasVenueFocus_ && !hasRow() && !isKeptOut() && !game_.host.isSplashShowing();
  hints_->update({.isInPlay = isInPlay,
                  .canZoomOut = isSteeringVenue() &&
                                cursor_->venue->scale() > VenueFocus::closeUpScale &&
                                !isStarterPhase(game_.player.progress().scores.seatsFilled),
                  .isBlindLowered = game_.menuOverlay.getIsBlindLowered()});
}

}  // namespace vantoro
