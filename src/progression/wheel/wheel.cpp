/*
 * Runs a prize wheel from the moment it is due to the payment of its prize. createWheel() raises
 * the blind and open() builds the Showing, whose frame task calls step() until the motion has
 * stopped; award() then stores the result, and the result's view calls close() and finish(). Two
 * records carry a wheel over a restart: wheelIsShowing_ says that one is due, and the stored
 * wheelSpin that a result is still to be paid. creditsToPay_ holds the credits of the result on
 * the screen and is emptied as they are paid.
 */
#include "progression/wheel/wheel.hpp"

#include <algorithm>

#include "overlay/blind/menuOverlay.hpp"
#include "platform/core/random.hpp"
#include "platform/device/lifecycle.hpp"
#include "platform/platform.hpp"
#include "player/player.hpp"
#include "player/tables/fields.hpp"
#include "progression/base/progressionHost.hpp"
#include "progression/cans/bonusItem.hpp"
#include "progression/wheel/wheelMotion.hpp"
#include "progression/wheel/wheelPrizes.hpp"
#include "progression/wheel/wheelView.hpp"
#include "shared/device/gameClock.hpp"
#include "shared/effects/bgFilter.hpp"
#include "shared/net/analytics.hpp"
#include "shared/state/cursorLink.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr Milliseconds blindRaisingTime = 1s;
// Of a spin by remote control, in degrees a second.
constexpr int slowestSpin = 4000;
// Both limits lie far above the 500 at which WheelMotion locks, so one press is enough for a spin
// that counts.
constexpr int fastestSpin = 6000;

}  // namespace

// Exists only while the wheel is open. The motion and the view get the same scale, so that points
// measured by the one fit the other.
struct Wheel::Showing {
  Showing(const Context& context, double scale) : motion(scale), view(context, scale) {}

  WheelMotion motion;
  WheelView view;
  std::optional<TouchId> finger;
  int wedge = 0;  ///< Under the pointer at the last click.
  std::optional<Playback> click;
  Task stepping;
};

Wheel::Wheel(const Context& context, Player& player, MenuOverlay& menuOverlay, BonusItem& bonusItem,
             ProgressionHost& host)
    : context_(context),
      player_(player),
      menuOverlay_(menuOverlay),
      bonusItem_(bonusItem),
      host_(host),
      scope_(context.scheduler) {
  player.addProfileSection(*this);
}

// Defined here because Showing must be complete where its unique_ptr is destroyed.
Wheel::~Wheel() = default;

void Wheel::readProfile(Json& profile, const Json& /*unlockData*/) {
  FieldReader{profile}("wheelIsShowing", wheelIsShowing_);
}

void Wheel::writeProfile(Json& profile) const {
  FieldWriter{profile}("wheelIsShowing", wheelIsShowing_);
}

void Wheel::earn() {
  wheelIsShowing_ = true;
  player_.saveGameData();
}

void Wheel::createWheel() {
  if (showing_ || opening_.isActive()) return;
  // Saved before the blind rises, so that a stop in the meantime leaves the wheel due.
  wheelIsShowing_ = true;
  player_.savedChalData.wheel = false;
  player_.saveGameData();

  if (menuOverlay_.getIsBlindRaised()) {
    open();
  } else {
    menuOverlay_.raiseBlind();
    opening_ = scope_.after(blindRaisingTime, [this] { open(); });
  }
}

void Wheel::createWheelIfDue() {
  if (wheelIsShowing_) createWheel();
}

void Wheel::dismiss() {
  // Comes before the return, so that a wheel still waiting for the blind is called off too.
  // wheelIsShowing_ is left alone, so that wheel stays due.
  scope_.clear();
  if (!showing_) return;
  // The wheel's claim has ended before its credits are handed over.
  showing_.reset();
  creditOutstanding();
  context_.bgFilter.finish(BgFilter::Requester::wheel);
  context_.cursor.setMiscOptions(std::nullopt);
  bonusItem_.resumeTimers();
}

void Wheel::creditOutstanding() {
  if (creditsToPay_ > 0) handOver(std::exchange(creditsToPay_, 0));
}

// At a start this has to come before createWheelIfDue(): it takes wheelIsShowing_ down, and with a
// wheel already open it would return unpaid. Hints are not given again, as award() saved them in
// the same write as the spin.
void Wheel::settleEarlierSpin() {
  const std::optional<WheelSpin> spin = player_.consumableData.wheelSpin;
  if (!spin || showing_) return;
  const WheelPrize& prize = wheelPrize(spin->wedge);
  const auto isItsLine = [&spin](const HistoryEvent& event) {
    return event.type == HistoryEventType::wheelPrize && event.time >= spin->time;
  };
  if (std::ranges::none_of(player_.playerHistory, isItsLine)) {
    player_.saveHistoryEvent(prizeHistoryEvent(prize, context_.phrases));
  }
  handOver(prize.credits);
}

void Wheel::open() {
  bonusItem_.pauseTimers();
  // Has to come before the Showing is made, or the cursor would be in the captured picture.
  aboutToOpen.emit();
  showing_ =
      std::make_unique<Showing>(context_, context_.screen.isTV ? wheelSize::televisionScale : 1);

  showing_->view.dragCircle().onTouch([this](const TouchEvent& event) { return drag(event); });
  context_.cursor.setMiscOptions(
      MiscOptions{.centerPress = scope_.guard([this] { spinByRemote(); }), .overRideAlpha = true});
  showing_->stepping = scope_.everyFrame([this](const FrameEvent&) { step(); });
  // The end of a touch that the game was left in never arrives.
  scope_.listen(context_.platform.lifecycle.resumed, [this] {
    if (showing_->finger) drag({.phase = TouchPhase::cancelled, .id = *showing_->finger});
  });
  context_.bgFilter.start(BgFilter::Requester::wheel);
}

// Only the touch that took hold can move or release the wheel; further fingers are swallowed,
// because an empty `finger` equals no id and a set one only its own. A cancelled touch needs no
// position, as release() takes no point.
bool Wheel::drag(const TouchEvent& event) {
  Showing& wheel = *showing_;
  const Vec2 point = wheel.view.fromCentre(event.position);
  if (event.phase == TouchPhase::began && !wheel.finger) {
    wheel.finger = event.id;
    context_.stage.setFocus(wheel.view.dragCircle(), event.id);
    wheel.motion.grab(point);
  } else if (event.id == wheel.finger && event.phase == TouchPhase::moved) {
    wheel.motion.dragTo(point);
  } else if (event.id == wheel.finger && event.phase != TouchPhase::began) {
    wheel.finger.reset();
    context_.stage.releaseFocus(event.id);
    wheel.motion.release();
  }
  return true;
}

void Wheel::spinByRemote() {
  const int direction = context_.random.fraction() >= 0.5 ? -1 : 1;
  showing_->motion.spin(direction * context_.random.between(slowestSpin, fastestSpin));
}

void Wheel::step() {
  using enum WheelMotion::State;
  Showing& wheel = *showing_;
  const bool wasFree = wheel.motion.state() == free;
  wheel.motion.step();
  wheel.view.turnTo(wheel.motion.rotation());

  const int wedge = wedgeUnderPointer(wheel.motion.rotation());
  if (std::exchange(wheel.wedge, wedge) != wedge) {
    if (wheel.click) context_.platform.audio.stop(*wheel.click);
    wheel.click = context_.sound.play(Sfx::wheelClicks);
    context_.vibrate.wheelSpin();
  }
  // The motion never goes back to free, so this runs once for each wheel.
  if (wasFree && wheel.motion.state() == spinLocked) {
    context_.analytics.logEvent("wheelSpun");
    wheel.view.hideSpinHint();
  }
  if (wheel.motion.state() == stopped) {
    // Cancelled first, so that a later frame cannot award the prize again.
    wheel.stepping.cancel();
    award(wedge);
  }
}

// Wedge 2 leaves 300 in creditsToPay_ for finish(). Wedge 5 has no credits, so its two instant
// wins are added here and handOver(0) ends the spin at once.
void Wheel::award(int wedge) {
  const WheelPrize& prize = wheelPrize(wedge);
  context_.sound.play(prize.isNothing() ? Sfx::wheelNoBonus : Sfx::wheelBonus);

  // The spin is settled by this one write, together with the hints it won. Whatever a stop leaves
  // undone after it, the next start finishes (settleEarlierSpin).
  player_.consumableData.instantWins += prize.instantWins;
  player_.consumableData.fiftyfifties += prize.fiftyfifties;
  player_.consumableData.wheelSpin = WheelSpin{.wedge = wedge, .time = context_.clock.realNow()};
  player_.energy.save();
  if (prize.instantWins + prize.fiftyfifties > 0) hintsChanged.emit();
  player_.saveHistoryEvent(prizeHistoryEvent(prize, context_.phrases));

  // Cans wait for the venue to come back; any other prize is settled here.
  creditsToPay_ = prize.credits;
  if (prize.credits == 0) handOver(0);

  showing_->view.showResult(resultMessage(prize, context_.phrases),
                            scope_.guard([this] { close(); }), scope_.guard([this] { finish(); }));
}

// The press that closed the result has given its feedback.
void Wheel::close() {
  markDone();
  context_.bgFilter.finish(BgFilter::Requester::wheel);
  showing_->view.slideOut();
}

void Wheel::finish() {
  // Handed from the spin to the cans in one write.
  player_.consumableData.wheelSpin.reset();
  // Emptied here, so that the creditOutstanding() inside dismiss() has nothing left to pay.
  bonusItem_.pay(std::exchange(creditsToPay_, 0));
  dismiss();
  if (!context_.showing.unlockPopupExists()) host_.replayStoredUnlock();
}

void Wheel::handOver(int credits) {
  // The flag goes down first. A stop after that still finds wheelSpin and pays it, whereas a flag
  // left up without a spin would bring a second wheel.
  markDone();
  player_.consumableData.wheelSpin.reset();
  player_.updateCredits(credits, /*allowOverMax=*/true, /*skipFriendsRefresh=*/true);
}

void Wheel::markDone() {
  wheelIsShowing_ = false;
  player_.saveGameData();
}

}  // namespace vantoro
