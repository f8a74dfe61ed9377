#pragma once

#include "player/profileSection.hpp"

namespace vantoro {

class Clock;
struct LoginState;

/// Saves the log-in state in the profile under its own keys, and the achievements that no game
/// network has taken yet in the unlock record too. The identity, the tokens and the friends are
/// read back only for a player who counts as logged in.
///
/// The token's expiry is kept in epoch seconds. Older versions wrote the calendar time of UTC read
/// as local time; such a value is read back through the clock's zone.
class LoginProfile : public ProfileSection {
public:
  LoginProfile(LoginState& state, const Clock& clock) : state_(state), clock_(clock) {}

  void readProfile(Json& profile, const Json& unlockData) override;
  void writeProfile(Json& profile) const override;
  void writeUnlockData(Json& unlockData) const override;
  /// Forgets the achievements kept and the blocks whose start was posted.
  void reset(Json& profile, Json& unlockData) override;

private:
  void readExpiration(const Json& profile);
  void writeExpiration(Json& profile) const;

  LoginState& state_;
  const Clock& clock_;
};

}  // namespace vantoro
