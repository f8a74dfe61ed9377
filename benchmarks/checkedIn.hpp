#pragma once

#include <string>
#include <vector>

#include "app/modules/modules.hpp"
#include "server/server.hpp"
#include "support/friendsServer.hpp"

namespace vantoro {

/// For a benchmark of the game once it has checked in.
inline constexpr int checkedInFriends = 100;

/// Makes the game as it stands once it has checked in: logged in, with a hundred friends who play,
/// their photos and their rows on the score board (seedFriends()), and in the venue the heads of
/// those friends at the seats that each last played. Runs until the heads are in.
inline void checkIn(GameDriver& game) {
  seedFriends(game, {.friends = checkedInFriends});
  const int seats = game.player().seating.venueSeatTotal();
  std::vector<FriendActivity> activity;
  for (int number = 1; number <= checkedInFriends; ++number) {
    activity.push_back({.playerID = std::to_string(100 + number),
                        .facebookID = friendID(number),
                        .seatNumber = (number * 7) % seats + 1,
                        .age = Seconds(90 * number),
                        .wasRight = number % 3 != 0});
  }
  game.modules().server.events.friendsActivity.emit(activity);
  game.run(2s);
}

}  // namespace vantoro
