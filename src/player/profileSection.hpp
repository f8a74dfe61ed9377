#pragma once

namespace vantoro {

class Json;

/// A part of the profile that a module above the player owns, such as the log-in state, the open
/// question, the camera or the push service's ids. Player asks every section, in the order they
/// were added, to read its keys as it restores the profile and to write them as it saves it, so
/// that only the owner ever changes its fields. The profile's other keys survive, since it is
/// always read, changed and written back.
class ProfileSection {
public:
  virtual ~ProfileSection() = default;

  /// Restores the section from the profile, which it may correct, and from the unlock record,
  /// which stands in for keys that the profile has lost. A key that is missing leaves its field.
  virtual void readProfile(Json& profile, const Json& unlockData) = 0;
  virtual void writeProfile(Json& profile) const = 0;
  /// For a section that the unlock record carries as well.
  virtual void writeUnlockData(Json& /*unlockData*/) const {}
  /// A progress reset: back to before the tutorial, with what changed written into the two
  /// documents, which may not have been read yet. The identity and the settings stay.
  virtual void reset(Json& /*profile*/, Json& /*unlockData*/) {}
};

}  // namespace vantoro
