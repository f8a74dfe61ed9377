/*
 * Shows how long a seat stays locked and, where adverts can be watched, offers one to unlock it.
 * open notes the seat and its lock stamp, and layOut then builds the content and starts a
 * countdown that runs every frame. When the time is up, the pop-up says so and closes itself. The
 * tick leads to askForAdvert, which requests an advert or, in the simulator, lifts the lock after
 * a short wait.
 */
#include "progression/popups/timeUnlockPopup.hpp"

#include "ads/ads.hpp"
#include "player/player.hpp"
#include "player/shell.hpp"
#include "progression/base/progressionHost.hpp"
#include "progression/popups/popupFigures.hpp"
#include "progression/popups/popupParts.hpp"
#include "seating/seatLock.hpp"
#include "shared/device/gameClock.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/visibleArea.hpp"
#include "shared/widgets/popupBGClass.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr Milliseconds autoCloseDelay = 1s;
constexpr Milliseconds simulatedAdvertTime = 1s;

/// The wordier languages get smaller letters.
double captionScale(Language language) {
  if (language == Language::pt) return 0.75;
  return language == Language::en || language == Language::de ? 1 : 0.85;
}

}  // namespace

TimeUnlockPopup::TimeUnlockPopup(const Context& context, Player& player, Ads& ads, Shell& shell,
                                 ProgressionHost& host)
    : context_(context),
      player_(player),
      ads_(ads),
      shell_(shell),
      host_(host),
      popup_(context),
      scope_(context.scheduler) {}

bool TimeUnlockPopup::open(int seatNumber) {
  const auto stamp = player_.prevT.find(seatNumber);
  // Refuses a second opening and a seat without a lock stamp, before any state changes.
  if (isShowing() || stamp == player_.prevT.end()) return false;
  seatNumber_ = seatNumber;
  // The stamp is copied, so the countdown does not depend on the entry staying in prevT.
  lockedAt_ = stamp->second;
  return popup_.open({.name = "seatLock",
                      .onTurn = Popup::OnTurn::rebuildAndSlide,
                      .soundOnOpen = false,
                      .soundOnClose = false,
                      .layOut = [this](Group& content) { layOut(content); },
                      .onClosing =
                          [this] {
                            countdown_.cancel();
                            host_.fadeOutSpotlight();
                          }});
}

void TimeUnlockPopup::layOut(Group& content) {
  const double side = PopupBGClass(context_, content).panel->height;
  const Vec2 centre = context_.screen.center();
  const FontRoles& fonts = context_.images.fontsRaw;
  const double scale = captionScale(context_.phrases.langInUse());
  // Only where an advert can be watched: a desktop has none, and the simulator pretends.
  const bool offersAdvert = context_.screen.isTV
                                ? ads_.tvAdManager->isSDKCompatible()
                                : ads_.offersHandheldVideos(context_.config.isSimulator);
  // Without an advert the content moves towards the middle to fill the space.
  const double drop = offersAdvert ? 0 : 20 * layoutUnit;
  const auto addCaption = [&](std::string text, double y) {
    return addLabel(content, {.text = std::move(text),
                              .font = fonts.OSReg,
                              .size = side / 13 * scale,
                              .position = {centre.x, y},
                              .maxWidth = 0.9 * side});
  };

  // The title sits low enough to clear the top of a television, and the advert line, often two
  // lines long, halfway between the divider and the buttons, where it covers neither.
  const double titleY = centre.y - 0.41 * side + drop;
  const double captionY = titleY + 0.13 * side;
  // The drop counts twice here, once through titleY. With a side of 1000 and the centre at y 0,
  // the time stands at -130 with an advert and at 70 without.
  const double timeY = captionY + 0.15 * side + drop;
  addLockedTitle(context_, content, side / 8, titleY);
  addCaption(context_.phrases("unlockIn"), captionY);
  time_ = addLabel(content, {.font = fonts.OSSemiBold,
                             .size = side / 6,
                             .position = {centre.x, timeY},
                             .face = PopupLabel::Face::gold});
  double dividerY = centre.y;
  if (auto ending = context_.phrases.find("unlockIn2")) {
    dividerY += addCaption(std::move(*ending), timeY + 40 * layoutUnit)->size().y / 2;
  }

  const Vec2 buttonRow{centre.x, centre.y + 0.385 * side - drop};
  // With no tick beside it, the cross stands in the middle.
  const Vec2 spread{offersAdvert ? side / 5.5 : 0, 0};
  MiscOptions cursorRow;
  // A turn of the screen runs layOut again, and a label from the previous content must not be kept
  // when no new one is made.
  cost_.reset();
  if (offersAdvert) {
    addDivider(context_, content, side, dividerY);
    // The subtracted 0.065 is half of the 0.13 that panelButtonSize uses for the height, which
    // gives the buttons' top edge. With a side of 1000, the centre at y 0 and the divider there
    // too, the buttons start at 320 and the text is centred at 160.
    cost_ = addLabel(content, {.text = context_.phrases.findOr(
                                   "unlockAd", "Watch advert to unlock this question?"),
                               .font = fonts.OSSemiBold,
                               .size = side / 16 * std::max(scale, 0.85),
                               .position = {centre.x, (dividerY + buttonRow.y - 0.065 * side) / 2},
                               .wrapWidth = 0.9 * side});
    const auto unlock =
        addPanelButton(context_, content, PanelButton::tick, side, buttonRow - spread);
    popup_.closeOnPress(*unlock, [this] { askForAdvert(); });
    cursorRow.buttons.push_back(unlock);
  }
  const auto cancel =
      addPanelButton(context_, content, PanelButton::cross, side, buttonRow + spread);
  popup_.closeOnPress(*cancel);
  cursorRow.buttons.push_back(cancel);
  popup_.setMiscOptions(std::move(cursorRow));

  // Assigned before the first showTimeLeft, which cancels countdown_ if the lock has already run
  // out. That direct call also fills in the time without waiting for a frame.
  countdown_ = popup_.layoutScope().everyFrame([this](const FrameEvent&) { showTimeLeft(); });
  showTimeLeft();
}

Seconds TimeUnlockPopup::remainingTime() const {
  // Worked out afresh from the clock at each call, so slow or skipped frames add no error.
  return lockTimeLeft(lockedAt_, context_.clock.utcSecond(),
                      lockoutSeconds(player_.creditData.halfLockoutTime));
}

void TimeUnlockPopup::showTimeLeft() {
  if (const Seconds timeLeft = remainingTime(); timeLeft > 0s) {
    time_->setText(lockTimeText(timeLeft));
    return;
  }
  time_->setText(context_.phrases("seatUnlocked"));
  time_->shrinkToWidth(0.9 * context_.screen.popupSize);
  if (cost_) cost_->setText("");
  // Without this, each further frame would schedule another close.
  countdown_.cancel();
  popup_.layoutScope().after(autoCloseDelay, [this] { close(); });
}

void TimeUnlockPopup::askForAdvert() {
  // The lock can run out while the question is still on show, and then no advert is needed.
  if (remainingTime() <= 0s) return;
  if (context_.config.isSimulator) {
    // The wait runs on the object's own scope, not on that of the layout being closed. The seat is
    // captured by value because another open could change seatNumber_ meanwhile.
    scope_.after(simulatedAdvertTime, [this, seat = seatNumber_] { liftLock(seat); });
    return;
  }
  // The request is given its seat before the advert is shown.
  ads_.request.aimAt(seatNumber_);
  shell_.showAd(AdType::locked);
}

void TimeUnlockPopup::liftLock(int seatNumber) {
  // Erased before the save, so that the stored game no longer holds the lock.
  player_.prevT.erase(seatNumber);
  ads_.request.lockLifted(seatNumber);
  player_.saveGameData();
}

}  // namespace vantoro
