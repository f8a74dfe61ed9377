#pragma once

#include "shared/state/loginState.hpp"

namespace vantoro {

class BonusItem;
class MenuOverlay;
class MouseCursor;
class NotificationBubbles;
class Player;
class ReloadTabButton;
struct Ads;
struct Server;

/// What the scores and timeline pages call beside the Context.
struct PageServices {
  Player& player;
  Server& server;
  Ads& ads;
  MenuOverlay& blind;
  BonusItem& bonusItem;  ///< Hides the day's cans on the pages.
  ReloadTabButton& reloadTabButton;
  NotificationBubbles& bubbles;
  MouseCursor& cursor;  ///< The remote's, on a television.
};

/// Logged in through the social network, which gives the friends' feed and the invite buttons.
inline bool isSocialUser(const LoginState& login) {
  return login.account.hasLoggedIn && login.account.userType == UserType::facebook;
}

}  // namespace vantoro
