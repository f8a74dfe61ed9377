#pragma once

#include <optional>

#include "server/client/serverTypes.hpp"

// What each method makes of the server's record. A reader checks every value that it takes, and
// gives nothing for a record that does not hold what the method needs: a broken answer is the
// caller's failure, never a guess.

namespace vantoro {

class Json;

/// {"version": text, "catalog": text, "catalogPath": text}; the last two may be missing.
std::optional<LatestVersions> readLatestVersions(const Json& reply);

}  // namespace vantoro
