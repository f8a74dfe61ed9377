/*
 * Works out the bonus amounts, whether the login offer is due and where the friend icons stand,
 * from nothing but the values passed in.
 */
#include "overlay/host/bonusRules.hpp"

#include <array>
#include <limits>

#include "player/tables/playDays.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/loginState.hpp"

namespace vantoro {
namespace {

constexpr int creditsPerDay = 50;
constexpr int creditsPerBeatenFriend = 20;
constexpr int creditsPerFriend = 10;
constexpr int loginOfferDay = 3;

struct GridShape {
  int mostFriends;
  int perRow;
  int rows;
};
// Kept in rising order of mostFriends, because the first shape that fits is taken. The last one
// fits every count, so the search never comes back empty-handed.
constexpr std::array<GridShape, 6> gridShapes{{{3, 3, 1},
                                               {8, 4, 2},
                                               {15, 5, 3},
                                               {28, 7, 4},
                                               {66, 11, 6},
                                               {std::numeric_limits<int>::max(), 20, 10}}};

}  // namespace

int dailyBonusReward(const PlayDays& days, const LoginState& login) {
  // Day 3 with two beaten friends gives 50 * 3 + 20 * 2 = 190.
  return creditsPerDay * days.dailyBonusDay +
         creditsPerBeatenFriend * login.social.numFriendsBeating;
}

int friendBonusReward(int friends) {
  return creditsPerFriend * friends;
}

bool isLoginOfferDue(const PlayDays& days, const LoginState& login, const GameConfig& config) {
  return !login.account.hasShownLoginPopup && days.newDayCount >= loginOfferDay &&
         (!login.account.hasLoggedIn || config.isSimulator);
}

FriendGrid::FriendGrid(int friends) {
  const GridShape shape = *std::ranges::find_if(
      gridShapes, [friends](const GridShape& each) { return friends <= each.mostFriends; });
  cell = {1.0 / shape.perRow, 1.0 / shape.rows};
  for (int icon = 0; icon < friends; ++icon) {
    const int row = icon / shape.perRow;
    // A short last row is spread over the full width. Five friends stand four to a row, so the
    // fifth is alone in row 1, at x = 0.5 / 1 = 0.5 and y = 1.5 * 0.5 = 0.75.
    const int inRow = std::min(shape.perRow, friends - row * shape.perRow);
    places.emplace_back((icon % shape.perRow + 0.5) / inRow, (row + 0.5) * cell.y);
  }
}

}  // namespace vantoro
