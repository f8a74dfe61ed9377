#include "support/onlineWorld.hpp"

#include <algorithm>

#include "app/modules/modules.hpp"
#include "platform/desktop/desktopSocialNetwork.hpp"
#include "platform/platform.hpp"
#include "platform/services/services.hpp"
#include "player/player.hpp"
#include "progression/progression.hpp"
#include "progression/strip/buttonStrip.hpp"
#include "server/server.hpp"
#include "server/social/socialLogin.hpp"
#include "shared/state/loginState.hpp"
#include "support/savedGame.hpp"
#include "support/venueDriver.hpp"

namespace vantoro {

OnlineWorld::OnlineWorld() {
  servers.graph.addPerson({.id = adaID,
                           .name = "Ada Quill",
                           .firstName = "Ada",
                           .lastName = "Quill",
                           .friends = {bramID},
                           .apps = {servers.graph.appID()}});
  servers.graph.addPerson({.id = bramID,
                           .name = "Bram Fenn",
                           .firstName = "Bram",
                           .lastName = "Fenn",
                           .friends = {adaID},
                           .apps = {servers.graph.appID()}});
}

TestOptions OnlineWorld::options(std::string device) const {
  TestOptions options{.device = std::move(device), .settings = servers.settings()};
  options.addServices = [](Platform& platform) {
    platform.services.social = makeDesktopSocialNetwork(platform);
  };
  return options;
}

std::optional<GameServerPlayer> OnlineWorld::playerOf(std::string_view socialID) const {
  for (const auto& [id, player] : servers.gameServer.data().players) {
    if (player.networkID == socialID) return player;
  }
  return std::nullopt;
}

int OnlineWorld::seatsFilledOnServer(std::string_view socialID) const {
  const auto player = playerOf(socialID);
  if (!player) return -1;
  // Codes 1 to 4 are the seats answered right at one of the four answers.
  return static_cast<int>(std::ranges::count_if(player->save["4"].items(), [](const Json& code) {
    const int value = code.intOr(0);
    return value >= 1 && value <= 4;
  }));
}

std::vector<int> OnlineWorld::postedTimes(std::string_view playerID) const {
  std::vector<int> seats;
  for (const GameServerProgressData::Time& time : servers.progress.data().times) {
    if (time.playerID == playerID) seats.push_back(time.question);
  }
  return seats;
}

const LoginState& loginOf(const GameDriver& game) {
  return game.context().login;
}

const SocialLogin& socialOf(const GameDriver& game) {
  return game.modules().server.remoteConnect->socialLogin();
}

int seatsAnsweredRight(GameDriver& game) {
  int count = 0;
  for (const SeatRecord& seat : game.player().seating.seatsTable()) {
    count += game.player().prevA[seat.number].isRight();
  }
  return count;
}

testing::AssertionResult logInFromTheStrip(GameDriver& game, SocialGraphStandIn& graph,
                                           std::string_view socialID) {
  if (!game.runUntil(
          [&] { return bool(game.modules().progression->strip.getButton(StripButtonType::login)); },
          10s)) {
    return testing::AssertionFailure() << "No log-in on the strip: " << game.describe();
  }
  game.modules().progression->strip.getButton(StripButtonType::login)->firePress();
  if (!game.runUntil([&] { return socialOf(game).codePopup().isShowing(); }, 5s)) {
    return testing::AssertionFailure() << "No code was shown: " << game.describe();
  }
  const std::string shown = socialOf(game).codePopup().userCode();
  if (!graph.approve(shown, socialID)) {
    return testing::AssertionFailure() << "The network did not take the code " << shown;
  }
  const LoginState& login = loginOf(game);
  if (!game.runUntil(
          [&] {
            return login.account.hasLoggedIn && login.social.userHasPhoto &&
                   !socialOf(game).pictures().isFetching() &&
                   socialOf(game).command() == SocialCommand::idle;
          },
          30s)) {
    return testing::AssertionFailure() << "The log-in did not end: " << game.describe();
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult comeBack(GameDriver& game, Seconds away) {
  game.restart(away);
  if (!waitForVenue(game)) return testing::AssertionFailure() << "No venue after the restart.";
  const LoginState& login = loginOf(game);
  if (!game.runUntil(
          [&] {
            return login.account.checkedInServer &&
                   !game.modules().server.remoteConnect->isCheckingIn() &&
                   !socialOf(game).pictures().isFetching();
          },
          30s)) {
    return testing::AssertionFailure() << "The check-in did not end: " << game.describe();
  }
  return testing::AssertionSuccess();
}

}  // namespace vantoro
