/*
 * Moves the push service's two ids between registration_ and the profile, in either direction,
 * through one shared field list.
 */
#include "app/services/pushProfile.hpp"

#include "platform/json/json.hpp"
#include "player/tables/fields.hpp"

namespace vantoro {
namespace {

// Reader and writer share this list, so a key renamed here changes for both, and ids saved under
// the old key are no longer read.
void pushFields(auto& registration, auto field) {
  field("gamethrivePushToken", registration.gamethrivePushToken);
  field("gamethrivePlayerID", registration.gamethrivePlayerID);
}

}  // namespace

void PushProfile::readProfile(Json& profile, const Json& /*unlockData*/) {
  if (canUseGameThrive_ && registration_.gamethrivePushToken.empty() &&
      registration_.gamethrivePlayerID.empty() && profile.has("gamethrivePushToken") &&
      profile.has("gamethrivePlayerID")) {
    pushFields(registration_, FieldReader{profile});
  }
}

void PushProfile::writeProfile(Json& profile) const {
  if (canUseGameThrive_ && !registration_.gamethrivePushToken.empty() &&
      !registration_.gamethrivePlayerID.empty()) {
    pushFields(registration_, FieldWriter{profile});
  }
}

}  // namespace vantoro
