#pragma once

#include <functional>
#include <string_view>

#include "shared/kinds/userType.hpp"

namespace vantoro {

class SocialLogin;

/// What the client asks of the log-ins that stand above it, the social network's and the game
/// networks': each call is the client's own of the same name.
class NetworkLogins {
public:
  using Outcome = std::function<void(bool succeeded)>;

  virtual ~NetworkLogins() = default;

  virtual void logInToFacebook(bool silent) = 0;
  virtual void getPlayerInfo(Outcome callback, bool silent) = 0;
  virtual void getLatestFacebookFriends(Outcome callback) = 0;
  virtual void getPlayerPermissions(Outcome onComplete, std::string_view permission,
                                    bool askFirst) = 0;
  /// A game network other than the social one.
  virtual void gamenetworkLogin(UserType network, Outcome onFinished) = 0;
  /// Ends the social network's session; the client forgets the account itself.
  virtual void endSocialSession() = 0;
  virtual const SocialLogin& socialLogin() const = 0;
};

}  // namespace vantoro
