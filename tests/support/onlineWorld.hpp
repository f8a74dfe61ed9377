#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/time.hpp"
#include "support/gameDriver.hpp"
#include "support/standIns.hpp"

namespace vantoro {

class SocialLogin;

inline constexpr const char* adaID = "1001";
inline constexpr const char* bramID = "1002";

/// Ada and Bram, friends on the social network, where both have the game; neither has played.
struct OnlineWorld {
  OnlineWorld();

  /// A device of that kind, with the desktop's social log-in, pointed at every stand-in.
  TestOptions options(std::string device) const;

  /// The player whom the game server knows by that social id.
  std::optional<GameServerPlayer> playerOf(std::string_view socialID) const;
  /// The right answers that the player's last save on the server holds.
  int seatsFilledOnServer(std::string_view socialID) const;
  /// The times that the player posted, by seat; each seat answered right once has one.
  std::vector<int> postedTimes(std::string_view playerID) const;

  StandIns servers;
};

const LoginState& loginOf(const GameDriver& game);
const SocialLogin& socialOf(const GameDriver& game);

/// The seats that the player has answered right, as the venue draws them.
int seatsAnsweredRight(GameDriver& game);

/// The player presses the strip's log-in button, reads the code that the game shows and enters it
/// on the network's page as the person; then waits until the log-in has ended with the pictures.
testing::AssertionResult logInFromTheStrip(GameDriver& game, SocialGraphStandIn& graph,
                                           std::string_view socialID);

/// Restarts the game after some time away and waits for its check-in and the friends it brings.
testing::AssertionResult comeBack(GameDriver& game, Seconds away);

}  // namespace vantoro
