/*
 * Passes each call of the client's log-in interface on to one of two objects that it owns, and
 * decides nothing itself. Neither object is given the other; what they share, such as the account
 * type, goes through the common context and client.
 */
#pragma once

#include "server/game/networkLogins.hpp"
#include "server/social/gameNetworkLogin.hpp"
#include "server/social/socialLogin.hpp"

namespace vantoro {

class LoginOwner;
class Player;
class RemoteConnect;
struct Context;

/// Both roads to an account that the client hands its log-ins to: the social network's, with its
/// friends, and the game networks'.
class LoginRoads final : public NetworkLogins {
public:
  LoginRoads(Context& context, RemoteConnect& client, LoginOwner& login, Player& player)
      : social_(context, client, login, player), gameNetwork_(context, client) {}

  void logInToFacebook(bool silent) override { social_.logInToFacebook(silent); }
  void getPlayerInfo(Outcome callback, bool silent) override {
    social_.getPlayerInfo(std::move(callback), silent);
  }
  void getLatestFacebookFriends(Outcome callback) override {
    social_.getLatestFacebookFriends(std::move(callback));
  }
  void getPlayerPermissions(Outcome onComplete, std::string_view permission,
                            bool askFirst) override {
    social_.getPlayerPermissions(std::move(onComplete), permission, askFirst);
  }
  void gamenetworkLogin(UserType network, Outcome onFinished) override {
    gameNetwork_.logIn(network, std::move(onFinished));
  }
  // Ends the social network's session only; the game-network road is not told.
  void endSocialSession() override { social_.logOut(); }
  // The reference points into this object and must not outlive it.
  const SocialLogin& socialLogin() const override { return social_; }

private:
  SocialLogin social_;
  GameNetworkLogin gameNetwork_;
};

}  // namespace vantoro
