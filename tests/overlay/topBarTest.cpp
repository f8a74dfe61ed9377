/*
 * Tests the energy display and the rest of the top bar. The meter and the flash are first stepped
 * by hand with explicit durations. The other tests build the overlay on a simulated screen, change
 * the player's data directly and run frames until the bar has caught up, then look at which
 * pictures and texts are shown. Some changes show at once and others wait for a signal, such as a
 * landed ticket or a flag that lets the bar move.
 */
#include <gmock/gmock.h>

#include "overlay/topbar/energyFlash.hpp"
#include "overlay/topbar/energyMeter.hpp"
#include "shared/device/gameClock.hpp"
#include "support/contextDriver.hpp"
#include "support/loopbackServer.hpp"
#include "support/overlayRig.hpp"
#include "support/ownedState.hpp"

namespace vantoro {
namespace {

TEST(EnergyMeter, EasesToTheBalanceOrWalksThereUnderTheOverride) {
  EnergyMeter meter;
  meter.advance(5000, 3750ms);
  // The pace is not constant: the second step lasts twice as long but adds 2400, over three times
  // the first 703.
  EXPECT_NEAR(meter.shownCredits(), 703, 1);
  meter.advance(5000, 7500ms);
  EXPECT_NEAR(meter.shownCredits(), 3103, 1);
  // A token stands for a full hundred, so 799 gives 7.
  EXPECT_EQ(meter.tokenCount(799), 7);

  meter.jumpTo(700);
  // Under the override the meter walks evenly: 20 credits in one second, from 700 to 720. Two more
  // seconds would reach 760, but it stops at the target of 750.
  meter.setOverride(true, 0.5);
  meter.advance(750, 1s);
  EXPECT_DOUBLE_EQ(meter.shownCredits(), 720);
  meter.advance(750, 2s);
  EXPECT_EQ(meter.shownCredits(), 750);
}

TEST(EnergyFlash, RunsOncePerStepFromTheDialAlongTheTokensToTheBar) {
  EnergyFlash flash;
  flash.callFlashZB(0.98, 3);
  std::string seen;
  for (int frame = 0; frame < 200; ++frame) {
    // Called again on every frame with a slightly higher value, which must not restart the flash;
    // a second run would add more letters to the string.
    flash.callFlashZB(0.985, 3);
    flash.advance(frameDuration, 8);
    // Names the part that is lit in this frame, the dial first. Tokens 1 and 8 are the two ends of
    // the row of eight passed to advance.
    const char part = flash.isInDial()           ? 'd'
                      : flash.tokenGlow(1) > 0.9 ? '1'
                      : flash.tokenGlow(8) > 0.9 ? '8'
                      : flash.barGlow() > 0.9    ? 'b'
                                                 : '\0';
    // A letter is added only when the lit part changes, so a glow lasting many frames counts once
    // and dark frames add nothing.
    if (part != '\0' && !seen.ends_with(part)) seen += part;
  }
  EXPECT_EQ(seen, "d18b");
  EXPECT_NEAR(flash.bounce(), 0, 1e-6);
}

struct TopBarTest : testing::Test {
  // Counts the token fragments on screen by picture name; objects that are not images fail the
  // cast and are passed over.
  int shards() const {
    return static_cast<int>(std::ranges::count_if(screen.shownObjects(), [](const auto& object) {
      const auto image = std::dynamic_pointer_cast<Image>(object);
      return image && image->pictureName().find("ZBtoken-") != std::string::npos;
    }));
  }

  ScreenDriver screen;
  OverlayRig rig{screen};
  HeaderItems& bar = rig.bar;
  // A reference into the player's data, so assigning to it changes the balance the bar reads on
  // its next frame.
  int& credits = rig.player.consumableData.playerCredits;
};

TEST_F(TopBarTest, SpentTokensShatterAndEarnedOnesComeBack) {
  rig.build();
  EXPECT_EQ(bar.visibleTokenCount(), 8);
  credits = 700;
  screen.step(2);
  EXPECT_EQ(bar.visibleTokenCount(), 7);
  // Going from 8 tokens to 7 breaks one token into 16 pieces, which are gone again after 1.5
  // seconds.
  EXPECT_EQ(shards(), 16);
  EXPECT_DOUBLE_EQ(bar.energyBarScale(), 700.0 / 2400);
  screen.run(1500ms);
  EXPECT_EQ(shards(), 0);

  // While this flag is off the display holds still: the balance rises to 3000 but 7 tokens remain.
  energyOf(rig.player).canUpdateZBBar = false;
  credits = 3000;
  screen.run(1s);
  EXPECT_EQ(bar.visibleTokenCount(), 7);
  energyOf(rig.player).canUpdateZBBar = true;
  screen.run(10s);
  // 3000 credits would make 30 tokens, but the row ends at 24 and the bar at its full scale, both
  // matching 2400.
  EXPECT_EQ(bar.visibleTokenCount(), 24);
  EXPECT_EQ(bar.energyBarScale(), 1);
}

TEST_F(TopBarTest, TheCounterWaitsForTheTicketAndTheVenueOpensAtOnce) {
  progressOf(rig.player).scores.seatsFilled = 9;
  rig.build();
  EXPECT_TRUE(screen.shows("9") && screen.shows("16"));
  progressOf(rig.player).scores.seatsFilled = 10;
  screen.run(1s);
  // The tenth seat changes the venue's number from 16 to 360 at once, while the count stays at 9
  // until increaseKez reports the ticket's landing.
  EXPECT_TRUE(screen.shows("9") && screen.shows("360"));
  rig.bar.increaseKez();
  screen.run(1s);
  EXPECT_TRUE(screen.shows("10") && screen.shows("360"));
  // The landing is spent: the next seat waits for its own ticket.
  progressOf(rig.player).scores.seatsFilled = 11;
  screen.run(1s);
  EXPECT_TRUE(screen.shows("10") && !screen.shows("11"));
}

TEST_F(TopBarTest, LockPanelsFollowTheUpgradesOrTheFriends) {
  CreditData& data = rig.player.creditData;
  rig.build();
  EXPECT_EQ(screen.findAll("UI_Blind_MiniLock").size(), 2);
  data.maxCreds200 = true;
  screen.step();
  EXPECT_TRUE(screen.shows("lockPanel2") && !screen.shows("lockPanel1"));

  // A second driver, because the setting is handed over when the screen is made.
  ScreenDriver friendly({.settings = Json::object({{"isUsingFriendLockPanels", true}})});
  OverlayRig withFriends(friendly);
  withFriends.build();
  // The caps fit 200 credits per friend, held between 800 and 2400: 3 friends would give 600 and
  // get 800, 8 give 1600, 11 give 2200, and 16 would give 3200 but stop at 2400. The panel asking
  // for more friends shows only below 4.
  for (const auto& [friends, cap] : {std::pair{3, 800}, {8, 1600}, {11, 2200}, {16, 2400}}) {
    // The added friends are blank entries; the number of rows is what counts.
    withFriends.login.social.quizFriendsTable.resize(friends);
    friendly.step();
    EXPECT_EQ(withFriends.player.creditData.maxCredits, cap);
    EXPECT_EQ(friendly.find("More Friends = More Zorbit") != nullptr, friends < 4);
  }
}

TEST(FriendPanels, LeadToTheLogInAndAfterItToAnInvitation) {
  struct CountedLogIns : RemoteConnect {
    using RemoteConnect::RemoteConnect;
    void logInToFacebook(bool) override { ++count; }
    int count = 0;
  };
  struct CountedInvites : Invite {
    void share(const Bounds&) override { ++count; }
    int count = 0;
  };
  // Stands in for the network on the local machine, so the probe before the log-in finds a host
  // that answers.
  const LoopbackServer network;
  ScreenDriver screen(
      {.settings = Json::object({{"socialProbeHost", fmt::format("127.0.0.1:{}", network.port())},
                                 {"isUsingFriendLockPanels", true}})});
  OverlayRig rig(screen);
  auto connect =
      std::make_unique<CountedLogIns>(rig.context, rig.server.events, rig.server.login, rig.player);
  auto invite = std::make_unique<CountedInvites>();
  // Taken before the pointers are moved. Moving a unique_ptr leaves the object where it is, so the
  // references stay valid while the rig's server owns it.
  const int& logIns = connect->count;
  const int& invites = invite->count;
  rig.server.remoteConnect = std::move(connect);
  rig.server.invite = std::move(invite);
  rig.build();

  screen.tap("More Friends = More Zorbit");
  EXPECT_TRUE(screen.runUntil([&] { return logIns == 1; }));
  // With an id set the player counts as logged in, so the next tap brings an invitation and the
  // log-in count stays at 1.
  rig.login.social.facebookID = "42";
  screen.tap(screen.findAll("FacebookGenericMale_ALPHA_128").front());
  screen.run(1s);
  EXPECT_EQ(invites, 1);
  EXPECT_EQ(logIns, 1);
  EXPECT_TRUE(rig.menu.getIsBlindRaised());
}

TEST(LitBar, FollowsTheTiltAfterARebuild) {
  ScreenDriver screen({.resources = testEdition("fenwarra")});
  OverlayRig rig(screen);
  rig.build();
  // The second build replaces the first bar; the tilt sent afterwards must reach the new one.
  rig.build();
  screen.fakes.accelerometer.measured.emit({.xGravity = 0.25});
  const Fill& fill = dynamic_cast<Image&>(*screen.find("bar")).fill();
  EXPECT_NEAR(std::get<NormalMapFill>(fill).lightDirection[0], -std::sqrt(0.5), 1e-9);
}

TEST_F(TopBarTest, AnAdTokenPaysAtItsPlaceAndThenRecharges) {
  struct Tokens : AdToken {
    std::vector<AdTokenEntry> getData() const override { return entries; }
    // The index counts from 1, hence the subtraction. The new time is stored as well as returned,
    // so the next getData reports the token as recharging.
    EpochTime redeem(int index) override { return entries.at(index - 1).time = backAt; }
    std::vector<AdTokenEntry> entries{{.pos = 99}, {.pos = 8}, {.pos = 9}};
    EpochTime backAt;
  };
  auto tokens = std::make_unique<Tokens>();
  tokens->backAt = rig.context.clock.utcSecond() + 60s;
  rig.ads.adToken = std::move(tokens);
  progressOf(rig.player).scores.seatsFilled = 24;
  rig.build();
  EXPECT_EQ(bar.payingAdToken(), std::nullopt);
  progressOf(rig.player).scores.seatsFilled = 25;
  screen.run(1s);
  EXPECT_EQ(screen.findAll("AdToken_05").size(), 1);
  // The result is a 1-based index into the entries, not a position: entry 2 is the one at position
  // 8. With 24 seats filled none paid; the 25th brings it in.
  ASSERT_EQ(bar.payingAdToken(), 2);

  bar.redeemAdToken(2);
  screen.step();
  EXPECT_EQ(shards(), 16);
  EXPECT_EQ(bar.payingAdToken(), std::nullopt);
  // One second past the 60 set above, so the recharge is over and the same token pays again.
  screen.jumpClock(61s);
  screen.step();
  EXPECT_EQ(bar.payingAdToken(), 2);
}

}  // namespace
}  // namespace vantoro
