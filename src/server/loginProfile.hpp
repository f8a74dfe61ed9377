#pragma once

#include "player/profileSection.hpp"

namespace vantoro {

struct LoginState;

/// Saves the log-in state in the profile under its own keys, and the achievements that no game
/// network has taken yet in the unlock record too. The identity, the tokens and the friends are
/// read back only for a player who counts as logged in.
class LoginProfile : public ProfileSection {
public:
  explicit LoginProfile(LoginState& state) : state_(state) {}

  void readProfile(Json& profile, const Json& unlockData) override;
  void writeProfile(Json& profile) const override;
  void writeUnlockData(Json& unlockData) const override;
  /// Forgets the achievements kept and the blocks whose start was posted.
  void reset(Json& profile, Json& unlockData) override;

private:
  LoginState& state_;
};

}  // namespace vantoro
