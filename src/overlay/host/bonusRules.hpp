#pragma once

#include <vector>

#include "platform/core/geometry.hpp"

namespace vantoro {

struct GameConfig;
struct LoginState;
struct PlayDays;

int dailyBonusReward(const PlayDays& days, const LoginState& login);
int friendBonusReward(int friends);
/// Whether the daily bonus is followed by the offer to log in, which is made once.
bool isLoginOfferDue(const PlayDays& days, const LoginState& login, const GameConfig& config);

/// Where the friend bonus's icons stand, in shares of the area that they fill. Beyond 200 friends
/// the rows go on below it.
struct FriendGrid {
  explicit FriendGrid(int friends);

  Vec2 cell;
  std::vector<Vec2> places;
};

}  // namespace vantoro
