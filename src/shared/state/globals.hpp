#pragma once

#include <optional>
#include <set>
#include <string>

#include "platform/core/easing.hpp"
#include "platform/core/numbered.hpp"
#include "platform/core/time.hpp"
#include "platform/device/device.hpp"
#include "shared/kinds/appStore.hpp"
#include "shared/kinds/userType.hpp"
#include "shared/state/social.hpp"

namespace vantoro {

/// The flags, settings, identity and counters that several folders share or the profile carries.
/// What one module alone needs is a member of that module instead: nearly every file sees this one.
struct Globals {

};

}  // namespace vantoro
