#pragma once

#include "player/profileSection.hpp"
#include "server/client/pushRegistration.hpp"

namespace vantoro {

/// Keeps the push service's two ids in the profile. They are used only as a pair, so they are
/// written only when both are known, and read back only when neither is yet; without a push service
/// they are left alone.
class PushProfile final : public ProfileSection {
public:
  PushProfile(PushRegistration& registration, bool canUseGameThrive)
      : registration_(registration), canUseGameThrive_(canUseGameThrive) {}

  void readProfile(Json& profile, const Json& unlockData) override;
  void writeProfile(Json& profile) const override;

private:
  PushRegistration& registration_;
  bool canUseGameThrive_;
};

}  // namespace vantoro
