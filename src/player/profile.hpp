#pragma once

#include "shared/kinds/language.hpp"

// The two files that the progress, the settings and the tutorial state are saved in. The profile
// has other writers too, so it is always read, changed and written back, never made afresh.

namespace vantoro {

class Json;
class JsonHandler;
struct PlayerSettings;
struct Progress;
struct TutorialState;

inline constexpr const char* profileFile = "userData.json";
inline constexpr const char* unlockDataFile = "unlockData.json";

/// Holds the version of the game that last wrote the profile. Old profiles lack it.
inline constexpr const char* profileVersionKey = "savedByVersion";

/// The device id of a profile that holds an empty one.
inline constexpr const char* unknownDevice = "unknown device";

/// The stored profile; an empty object when there is none that can be read.
Json loadProfile(JsonHandler& store);

/// Fills the records from the two documents. Several fields are in both, so that either can stand
/// in for the other when that is lost. A field that neither holds is left as it is.
void readProfile(PlayerSettings& settings, TutorialState& tutorial, Progress& progress,
                 const Json& profile, const Json& unlockData);

/// Sets the keys that the game owns, and keeps the rest.
void writeProfile(Json& profile, const PlayerSettings& settings, const TutorialState& tutorial,
                  const Progress& progress, Language language);
Json writeUnlockData(const PlayerSettings& settings, const Progress& progress);

/// The profile counts as logged in, which it also does while its last few check-ins have failed.
bool isLoggedIn(const Json& profile);

/// Takes the records and both documents back to before the tutorial. The identity and the settings
/// stay, and so nothing needs to have been loaded.
void resetProfile(PlayerSettings& settings, TutorialState& tutorial, Progress& progress,
                  Json& profile, Json& unlockData);

}  // namespace vantoro
