#include "progression/rewardsGame.hpp"
#include "server/server.hpp"

namespace vantoro {
namespace {

using testing::ElementsAre;

std::vector<std::string> buttonNames(const RewardsGame& game) {
  std::vector<std::string> names;
  for (const auto& button : game.progression().strip.getButtons()) names.push_back(button->name);
  return names;
}

TEST(ButtonStrip, ButtonsKeepTheirSlotsAsOthersComeAndGo) {
  RewardsGame game({.credits = 100});
  ButtonStrip& strip = game.progression().strip;
  strip.createButton(StripButtonType::help);
  ASSERT_THAT(buttonNames(game), ElementsAre("getZB", "login", "gameNetwork", "help"));
  const Bounds helpPlace = game.find("help")->contentBounds();

  strip.setHelpshiftBadge(3);
  EXPECT_TRUE(game.shows("helpBadge"));
  strip.setHelpshiftBadge(0);
  EXPECT_FALSE(game.find("helpBadge"));

  strip.removeGameNetwork(/*immediately=*/false);
  game.player().updateCredits(1000);
  game.run(1500ms);
  EXPECT_THAT(buttonNames(game), ElementsAre("login", "help"));
  EXPECT_EQ(game.find("help")->contentBounds(), helpPlace);
}

TEST(ButtonStrip, TheNetworkSlotFollowsTheLogIn) {
  struct WorkingServer : RemoteConnect {
    using RemoteConnect::RemoteConnect;
    void authenticate(std::function<void()>, std::function<void()> onDone, bool) override {
      onDone();
    }
  };
  RewardsGame game;
  game.tap("login");
  game.run(100ms);
  EXPECT_THAT(game.alertText(), testing::HasSubstr(game.phrase("fbUnreachable")));
  game.answerAlert(1);

  Server& server = game.modules().server;
  server.events.checkInFailed.emit();
  game.tap("reconnect");
  game.run(100ms);
  EXPECT_THAT(game.alertText(), testing::HasSubstr(game.phrase("noInternet")));
  game.answerAlert(1);

  server.remoteConnect =
      std::make_unique<WorkingServer>(game.context(), server.events, server.login, game.player());
  game.tap("reconnect");
  EXPECT_THAT(buttonNames(game), ElementsAre("invite", "gameNetwork"));
}

/// The incentive page's log-in probes the network before it looks for the strip's button, so an
/// offline player hears why even when the strip offers no log-in.
TEST(ButtonStrip, ALogInFromElsewhereSaysWhenOfflineWithoutTheStripsButton) {
  RewardsGame game;
  game.progression().strip.changeLogin();
  ASSERT_FALSE(game.find("login"));
  game.progression().logInToSocial();
  game.run(100ms);
  EXPECT_THAT(game.alertText(), testing::HasSubstr(game.phrase("fbUnreachable")));
}

/// A desktop, like a tablet without the game service, has no game network: the button says so
/// instead of doing nothing, and opens the network where there is one.
TEST(ButtonStrip, TheGameNetworkButtonSaysWhenTheDeviceHasNone) {
  RewardsGame game;
  const FakeGameNetwork& network = game.fakes.playGames;
  const auto attempts = [&network] { return network.initCount + network.signInCount; };
  const int unbidden = attempts();  // The start tried it once.
  game.tap("gameNetwork");
  game.run(100ms);
  EXPECT_THAT(game.alertText(), testing::HasSubstr(game.phrase("noGameNetwork")));
  EXPECT_EQ(attempts(), unbidden);
  game.answerAlert(1);

  game.fakes.playGames.available = true;
  game.tap("gameNetwork");
  game.run(100ms);
  EXPECT_THAT(game.alertText(), testing::Not(testing::HasSubstr(game.phrase("noGameNetwork"))));
  EXPECT_GT(attempts(), unbidden);
}

}  // namespace
}  // namespace vantoro
