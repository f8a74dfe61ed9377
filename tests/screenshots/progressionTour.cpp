/*
 * Opens the progression pop-ups, the reward strip, the prize wheel and the challenge buttons in
 * prepared games and shoots each one. Much of the work is in preparing state: player and login
 * records are changed directly, and the pop-up or button is then created so that it picks them up.
 * Pop-ups are closed between stops, because one left open would stand in the next picture.
 */
#include "ads/ads.hpp"
#include "app/modules/modules.hpp"
#include "overlay/overlay.hpp"
#include "progression/progression.hpp"
#include "screenshots/tour.hpp"
#include "shared/catalogue/catList.hpp"
#include "shared/device/gameClock.hpp"
#include "shared/state/backKey.hpp"
#include "support/ownedState.hpp"
#include "support/questionDriver.hpp"
#include "support/remoteDriver.hpp"
#include "support/savedGame.hpp"
#include "support/venueDriver.hpp"

namespace vantoro {
namespace {

TEST_P(Tour, LocksAndEnergy) {
  GameDriver& game = start();
  startSavedGame(game, {.seatsFilled = 12, .credits = 50});
  Progression& progression = *game.modules().progression;
  // The pop-up is opened in the argument, before the lambda runs, and its result arrives as
  // hasOpened. On false the name is logged and the lambda returns without shooting or pressing
  // back, and the test goes on to the next visit.
  const auto visit = [&](bool hasOpened, std::string_view name) {
    ASSERT_TRUE(hasOpened) << name;
    game.run(2s);
    shoot(name);
    game.context().backKey.press();
    game.run(1s);
  };

  // Stamping seat 13 with the current second makes its lock start now, so the pop-up has waiting
  // time left to show.
  game.player().prevT[13] = game.context().clock.utcSecond();
  visit(progression.timeUnlockPopup.open(13), "seat-lock");
  visit(progression.unlockBlockPopUp.open({4, "Around the World", 39}), "block-locked");
  visit(progression.unlockBlockPopUp.open({4, "Around the World", 39, true}), "block-unlocked");
  visit(progression.achievementPopUp.open(3), "certificate");
  if (!isTelevision()) {
    // The visit above closed the certificate, so it is opened again for the share button.
    progression.achievementPopUp.open(3);
    game.run(2s);
    game.tap("share");
    game.run(3s);
    shoot("certificate-sharing");
    // Offline the share ends in an alert, which would stand over the stops after this one.
    if (!game.alertText().empty()) game.answerAlert(1);
    progression.dismissPopups();
    game.run(1s);
  }
  visit(progression.zorbitPopup.open(), "energy");

  // From here on the player is logged in and has friends. The plain "energy" picture above needs
  // the state before this, so these lines must stay below it.
  LoginState& login = game.login();
  login.account.hasLoggedIn = true;
  login.account.userType = UserType::facebook;
  login.social.facebookID = "1";
  login.social.numberOfFriends = 3;
  energyOf(game.player()).tuesMultiplier = 3;
  game.context().catList.readProfile(Json::object({{"useTVOfferwall", true}}));
  game.player().creditData.creditRatex2 = true;
  if (isTelevision()) {
    // The inherited constructors let it be built just like the real manager; the one difference is
    // that it reports its SDK as compatible.
    struct WorkingAdverts : TvAdManager {
      using TvAdManager::TvAdManager;
      bool isSDKCompatible() const override { return true; }
    };
    Ads& ads = game.modules().ads;
    // The replacement goes in before the pop-ups are opened again, so that they are built with
    // adverts on offer.
    ads.tvAdManager = std::make_unique<WorkingAdverts>(ads.events);
    visit(progression.timeUnlockPopup.open(13), "seat-lock-advert");
    // Opened without visit, because the remote has to move to the second offer between opening and
    // shooting.
    ASSERT_TRUE(progression.zorbitPopup.open());
    game.run(2s);
    pressKeys(game, {"right"});
    game.run(1s);
    shoot("energy-second-offer");
    progression.dismissPopups();
    game.run(1s);
  }
  visit(progression.zorbitPopup.open(), "energy-friends");
}

TEST_P(Tour, Rewards) {
  GameDriver& game = start();
  startSavedGame(game, {.seatsFilled = 12, .credits = 300});
  Progression& progression = *game.modules().progression;
  progression.strip.showReconnect();
  progression.strip.createButton(StripButtonType::help);
  progression.strip.setHelpshiftBadge(2);
  progression.bonusItem.pay(170);
  game.run(2s);
  if (!isTelevision()) game.tap("rewardCan");
  game.run(300ms);
  shoot("cans");

  game.run(8s);
  progression.wheel.createWheel();
  ASSERT_TRUE(game.waitFor("UI_Wheel_Frame"));
  shoot("wheel");
  const Vec2 hub = game.find("wheelDisc")->localToContent();
  // The wheel is spun by a flick beside its hub: 800 units along y, 600 to one side, in 150 ms. A
  // slower drag would give it less speed.
  game.drag(hub + Vec2{600, -400}, hub + Vec2{600, 400}, 150ms);
  ASSERT_TRUE(game.waitFor("wheelResult"));
  game.run(1s);
  shoot("wheel-result");
  // Back closes the result, and the picture two and a half seconds later shows the prize paid.
  game.press("back");
  game.run(2500ms);
  shoot("wheel-paid");
}

TEST_P(Tour, Reconnecting) {
  GameDriver& game = start();
  startSavedGame(game, {.seatsFilled = 12, .credits = 300});
  ButtonStrip& strip = game.modules().progression->strip;
  strip.showReconnect();
  // The silent attempt is dimmed and has no badge yet; the badge is set after its picture, so the
  // order of the two halves matters.
  strip.spinReconnect(/*dim=*/true);
  game.run(300ms);
  shoot("reconnect-silent");
  strip.setReconnectBadge("3");
  strip.spinReconnect(/*dim=*/false);
  game.run(300ms);
  shoot("reconnect-asked");
}

TEST_P(Tour, DailyChallenge) {
  GameDriver& game = start();
  // The challenge is written into the save as it is made, so the game starts with it. The seats
  // are read from the player's own seating, not listed by number.
  startSavedGame(game, {.seatsFilled = 17, .adjust = [](Player& player) {
                          for (const SeatRecord& seat : player.seating.seatsOfRow(2, 2)) {
                            player.savedChalData.seats.push_back(seat.number);
                          }
                          player.savedChalData.row = 1;
                        }});
  game.run(2s);
  shoot("challenge-row");
  game.tap(game.modules().overlay->notificationBubbles.getBubbles().at(0));
  game.run(7s);
  shoot("challenge-explained");
  ASSERT_TRUE(closeHostPopup(game));

  SavedChalData& saved = game.player().savedChalData;
  Challenges& challenges = game.modules().progression->challenges;
  // The order counts: the counter is reset, the saved challenge replaced, and then the buttons are
  // made anew from it. As saved is a reference, the assignment changes the player's own record.
  // Fields a caller leaves out fall back to their defaults, so nothing of the previous challenge
  // lingers.
  const auto mark = [&](SavedChalData challenge, std::string_view name) {
    challenges.resetNumChallenges();
    saved = std::move(challenge);
    challenges.recreateButtons();
    game.run(2s);
    shoot(name);
  };
  mark({.seats = {18, 19, 20, 24, 25, 26}, .block = 6}, "challenge-block");
  mark({.seats = {18, 21, 23, 28, 31}, .random = 5}, "challenge-random");
}

TEST_P(Tour, RewardsOfThePictureEdition) {
  GameDriver& game = start(pictureEdition());
  startSavedGame(game, {.seatsFilled = 12, .credits = 50});
  Progression& progression = *game.modules().progression;
  progression.zorbitPopup.open();
  game.run(2s);
  shoot("picture-energy");
  // Dismissed after each picture, so that the certificate and the wheel do not appear over an
  // older pop-up.
  progression.dismissPopups();
  progression.achievementPopUp.open(20);
  game.run(2s);
  shoot("picture-certificate");
  progression.dismissPopups();
  progression.wheel.createWheel();
  ASSERT_TRUE(game.waitFor("UI_Wheel_Frame"));
  shoot("picture-wheel");
}

}  // namespace
}  // namespace vantoro
