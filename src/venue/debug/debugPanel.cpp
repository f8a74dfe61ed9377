/*
 * Builds the debug overlay from coloured squares and connects them to the debug actions, the game
 * clock, the login and the shell. One group holds it all and can be rebuilt as a whole; inside it,
 * a panel with the controls is shown or hidden as one. The invisible corners lie beside that
 * panel, not in it, so they still take touches while it is hidden. Plain buttons act on release,
 * the zoom squares for as long as they are held.
 */
#include "venue/debug/debugPanel.hpp"

#include <fmt/format.h>

#include "platform/core/log.hpp"
#include "player/shell.hpp"
#include "questions/questions.hpp"
#include "server/server.hpp"
#include "shared/device/gameClock.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/loginState.hpp"
#include "shared/widgets/view.hpp"
#include "venue/debug/debugActions.hpp"

namespace vantoro {
namespace {

constexpr Color red{1, 0, 0, 0.5};
constexpr Color green{0.2, 0.8, 0.2, 0.5};
constexpr Color blue{0, 0, 1, 0.5};
constexpr const char* dateFormat = "%d/%m/%Y %H:%M";
constexpr const char* logOutLabel = "FB Logout";
constexpr const char* logInLabel = "Login to overwrite";

bool isOver(const TouchEvent& event) {
  return event.phase == TouchPhase::ended || event.phase == TouchPhase::cancelled;
}

}  // namespace

DebugPanel::DebugPanel(const VenueModules& game, VenueVars& vars, DebugActions& actions,
                       Ref<Group> parent)
    : game_(game),
      vars_(vars),
      actions_(actions),
      parent_(std::move(parent)),
      storedOffset_(game.context.clock.vnTimeOffset()),
      scope_(game.context.scheduler) {
  createDebugGroup();
}

void DebugPanel::createDebugGroup() {
  // On the first build there is no panel yet, so it starts hidden. A rebuild keeps the state it
  // had.
  const bool wasShown = debugPanel_ && debugPanel_->isVisible;
  // The squares and corners that were being touched are about to be replaced, so a release may not
  // reach them. The running zoom and the held flag are ended here instead.
  zooming_.cancel();
  vars_.aHeld = false;

  group_ = parent_->add<Group>();
  debugPanel_ = group_->add<Group>({.name = "debugPanel"});
  debugPanel_->isVisible = wasShown;
  addControls();
  addClockBar();
  addZoomButtons();
  addSideButtons();
  addCorners();

  // The meter belongs to the shell and may be absent. It is placed half its height below the
  // visible top.
  if (const auto meter = game_.shell.performanceGroup()) {
    meter->setPosition(
        {game_.context.screen.centerX, game_.context.screen.minVisY + meter->size().y / 2});
  }
}

// The plate takes the touches, and the text laid over it is returned so that the caller can change
// the label. A larger `fontDivisor` means smaller text: with a `Wp` of 660, 55 gives 12.
Ref<Text> DebugPanel::addSquare(const Square& square, TouchHandler handler) {
  const auto plate = debugPanel_->add<Rect>(
      {.size = {square.side, square.side}, .position = square.position, .color = square.color});
  plate->name = square.label;
  plate->blockTouches();
  plate->onTouch([this, target = plate.get(), handler = std::move(handler)](const auto& event) {
    // With the focus, the plate still hears of the release after the finger has slid off it. The
    // zoom squares need that in order to stop.
    if (event.phase == TouchPhase::began) game_.context.stage.setFocus(*target, event.id);
    return handler(event);
  });
  return debugPanel_->add<Text>({.text = square.label,
                                 .fontSize = game_.context.screen.Wp / square.fontDivisor,
                                 .position = square.position,
                                 .color = square.textColor,
                                 .width = square.side,
                                 .align = TextAlign::center});
}

Ref<Text> DebugPanel::addButton(const Square& square, std::function<void()> action) {
  return addSquare(square, [action = std::move(action)](const TouchEvent& event) {
    // A cancelled touch is consumed but does not run the action.
    if (event.phase == TouchPhase::ended) action();
    return true;
  });
}

void DebugPanel::addControls() {
  const VisibleArea& screen = game_.context.screen;
  const double width = screen.Wp / 11;
  const double side = screen.Wp / 12;
  // Never shorter than its controls, which on a landscape screen run past 0.73 of its height.
  const auto plate = debugPanel_->add<Rect>({.size = {width, std::max(0.73 * screen.H, 11 * side)},
                                             .position = {screen.maxVisX, screen.minVisY},
                                             .anchor = {1, 0},
                                             .color = Color::black()});
  plate->blockTouches();

  Vec2 position{screen.maxVisX - width / 2, screen.minVisY + 1.5 * side};
  // Sets position and side, then moves down by 1.1 sides, so the order of the calls is the order
  // on the screen. With all nine squares the last centre lies at 1.5 + 8 * 1.1 = 10.3 sides and
  // its lower edge at 10.8, just within the plate's least height of 11. A tenth square would need
  // a taller plate.
  const auto add = [&](Square square, std::function<void()> action) {
    square.position = position;
    square.side = side;
    addButton(square, std::move(action));
    position.y += 1.1 * side;
  };
  const Color ink = Color::black();
  add({.label = "Next", .color = {1, 1, 0, 0.5}, .textColor = ink},
      [this] { actions_.debugUnlockNextBlock(); });
  add({.label = "Unlock", .color = {0, 1, 1, 0.5}, .textColor = ink, .fontDivisor = 55},
      [this] { actions_.debugUnlockAllSeats(); });
  add({.label = "All - 1", .color = {1, 0, 1, 0.5}, .textColor = ink, .fontDivisor = 40},
      [this] { actions_.fillAllButOne(); });
  add({.label = "Clear", .color = red, .textColor = ink}, [this] { actions_.wipeAndQuit(); });
  add({.label = "0 ZB", .color = blue}, [this] { actions_.drainEnergy(); });
  add({.label = "8 ZB", .color = blue}, [this] { actions_.topUpEnergy(); });
  add({.label = "Wheel", .color = green}, [this] { offerWheel(); });
  add({.label = "Daily", .color = green}, [this] { offerDailyBonus(); });
  if (game_.context.config.isSimulator) {
    add({.label = "Q Imgs", .color = {0.8, 0.2, 0.2, 0.5}}, [this] {
      if (!game_.context.unique.is(EditionKey::fenwarra)) return;
      // The panel is hidden before the capture starts.
      setShown(false);
      game_.questions.captureAllQuestions();
    });
  }
}

void DebugPanel::addClockBar() {
  const VisibleArea& screen = game_.context.screen;
  // Of the screen's width as it lies, unlike the controls.
  const Vec2 size{0.67 * screen.W, 0.09375 * screen.W};
  const Vec2 center{screen.centerX, screen.maxVisY - size.y / 2};
  // Puts a square flush with the end of the bar. With a `W` of 640 the bar is 428.8 by 60, so the
  // centre moves 184.4 and the square reaches 30 further, to 214.4, which is half the bar.
  const Vec2 toEnd{(size.x - size.y) / 2, 0};

  debugPanel_->add<Rect>({.size = size, .position = center, .color = Color::black()})
      ->blockTouches();
  date_ = debugPanel_->add<Text>({.fontSize = screen.W / 40, .position = center});
  addButton({.label = "Reset", .color = red, .position = center - toEnd, .side = size.y},
            [this] { shiftClock(0h, 0h); });
  // The offset goes on from the one already stored, while the counter starts at 0. From a stored 5
  // hours, two presses give an offset of 11 and the label "+6".
  addedHoursLabel_ =
      addButton({.label = "now", .color = green, .position = center + toEnd, .side = size.y},
                [this] { shiftClock(storedOffset_ + 3h, addedHours_ + 3h); });
  // Writes to both texts, so it must follow their creation.
  refreshClock();
}

// Both arguments are new totals, not steps: they replace the old values, and two zeros undo the
// shift.
void DebugPanel::shiftClock(std::chrono::hours offset, std::chrono::hours added) {
  GameClock& clock = game_.context.clock;
  storedOffset_ = offset;
  addedHours_ = added;
  clock.storeOffset(offset);
  game_.context.log.write(fmt::format(
      "Time will be: {} {}",
      clock.calendar().localDate(clock.realNow() + offset).format(dateFormat), offset.count()));
  refreshClock();
}

void DebugPanel::refreshClock() {
  date_->setText(game_.context.clock.offsetDate().format(dateFormat));
  addedHoursLabel_->setText(addedHours_ == 0h ? "now" : fmt::format("+{}", addedHours_.count()));
}

// Takes the clock's present offset as the base for the next press and stores nothing. The label
// returns to "now".
void DebugPanel::resetClockCounter() {
  storedOffset_ = game_.context.clock.vnTimeOffset();
  addedHours_ = 0h;
  refreshClock();
}

void DebugPanel::addZoomButtons() {
  const VisibleArea& screen = game_.context.screen;
  const double side = screen.Wp / 12;
  const Vec2 size{screen.Wp * (1.0 / 11 + 0.015), screen.H / 5};
  const Vec2 center{screen.minVisX + size.x / 2, screen.centerY};
  debugPanel_->add<Rect>({.size = size, .position = center, .color = Color::black()})
      ->blockTouches();

  // Here y grows downwards, so direction 1 lies 0.55 sides above the centre and -1 as far below,
  // which leaves a gap of a tenth of a side.
  for (const int direction : {1, -1}) {
    addSquare({.label = direction > 0 ? "Zoom\nIn" : "Zoom\nOut",
               .color = direction > 0 ? green : red,
               .position = center - Vec2(0, direction * 0.55 * side),
               .side = side},
              [this, direction](const TouchEvent& event) {
                // A move leaves the timer running, and any other phase stops it. Both squares
                // share the one timer, so a new touch has to cancel it before starting its own.
                if (event.phase != TouchPhase::moved) zooming_.cancel();
                if (event.phase == TouchPhase::began) {
                  zooming_ = scope_.every(5ms, [this, direction] { actions_.zoom(direction); });
                }
                return true;
              });
  }
}

void DebugPanel::addSideButtons() {
  const VisibleArea& screen = game_.context.screen;
  const LoginState& login = game_.context.login;
  const double side = screen.Wp / 7;
  // In landscape they stand beside the zoom buttons, as there is no room below them.
  const double x = screen.minVisX + side * (screen.isLandscape() ? 1.3 : 0.5);
  // Counts sides from the bottom edge up to the centre of a square, so 1.5, 2.5 and 3.5 stack the
  // squares edge to edge.
  const auto place = [&](double sidesUp) { return Vec2(x, screen.maxVisY - sidesUp * side); };

  addButton(
      {.label = "Screen\nShot", .color = Color::black(0.4), .position = place(1.5), .side = side},
      [this] { game_.events.screenShotWanted.emit(group_.ref()); });
  addButton({.label = "Edit\nMode", .color = {1, 0, 0, 0.4}, .position = place(2.5), .side = side},
            [this] { game_.shell.switchToEditMode(); });
  // A user ID of "0" counts as none. `loginLabel_` is set only here, together with the one button
  // that uses it.
  if (login.account.hasLoggedIn || (!login.account.userID.empty() && login.account.userID != "0")) {
    loginLabel_ = addButton({.label = login.account.hasLoggedIn ? logOutLabel : logInLabel,
                             .color = Color::black(0.5),
                             .position = place(3.5),
                             .side = side},
                            [this] { toggleLogin(); });
  }
}

void DebugPanel::toggleLogin() {
  const LoginState& login = game_.context.login;
  if (login.account.userType == UserType::facebook) return;

  // Chosen from the state before the call below: a user who is logged in now is offered the login
  // next.
  loginLabel_->setText(login.account.hasLoggedIn ? logInLabel : logOutLabel);
  if (login.account.hasLoggedIn) {
    game_.server.remoteConnect->logOutOfFacebook();
  } else {
    game_.server.remoteConnect->logInToFacebook(false);
  }
}

void DebugPanel::addCorners() {
  const VisibleArea& screen = game_.context.screen;
  // `anchorX` is both the share of the width and the anchor, so 0 lines the square up with the
  // left edge and 1 with the right, inside the screen both times.
  const auto addCorner = [&](double side, double anchorX, TouchHandler handler) {
    const auto corner =
        group_->add<Rect>({.size = {side, side},
                           .position = {screen.minVisX + anchorX * screen.W, screen.maxVisY},
                           .anchor = {anchorX, 1}});
    corner->isVisible = false;
    // Keeps the corner open to touches although it is not drawn.
    corner->isHitTestable = true;
    corner->onTouch([this, target = corner.get(), handler](const TouchEvent& event) {
      if (event.phase == TouchPhase::began) game_.context.stage.setFocus(*target, event.id);
      return handler(event);
    });
  };

  addCorner(screen.Wp / 12, 0, [this](const TouchEvent& event) {
    // Held from the first contact through every move. A cancelled touch clears it as a release
    // does.
    vars_.aHeld = !isOver(event);
    return true;
  });

  const double side = screen.Wp / 6;
  addCorner(side, 1, [this, &screen, side](const TouchEvent& event) {
    const bool isLow = event.position.y > screen.maxVisY - side;
    // The opening gesture starts in the bottom right corner, slides to the bottom left, which arms
    // it, and returns to be released. With a side of 100 and a left edge at 0, an x of 90 near the
    // bottom arms it.
    if (isLow && event.position.x < screen.minVisX + side) isArmed_ = true;
    if (!isOver(event)) return true;

    const bool isBack = isLow && event.position.x > screen.maxVisX - side;
    // `exchange` stands first so that each release disarms the gesture, even on a simulator, where
    // any release opens.
    const bool opens =
        (std::exchange(isArmed_, false) && isBack) || game_.context.config.isSimulator;
    // A panel that is already shown is hidden by any release of this corner, so a plain tap closes
    // it. On a hidden panel a failed gesture changes nothing.
    setShown(opens && !debugPanel_->isVisible);
    return true;
  });
}

void DebugPanel::setShown(bool isShown) {
  // The date does not run on by itself, so it is brought up to date whenever the panel is shown or
  // hidden.
  refreshClock();
  debugPanel_->isVisible = isShown;
  if (const auto meter = game_.shell.performanceGroup()) meter->isVisible = isShown;
}

void DebugPanel::offerWheel() {
  // The panel is hidden before the wheel is created.
  setShown(false);
  actions_.offerWheel();
}

void DebugPanel::offerDailyBonus() {
  setShown(false);
  actions_.offerDailyBonus();
}

}  // namespace vantoro
