#pragma once

#include <string>

namespace vantoro {

/// Who the push service knows this install as. The shell's push service alone changes it; the
/// server's push methods send it.
struct PushRegistration {
  std::string gamethrivePlayerID;
  std::string gamethrivePushToken;
  std::string endpoint;  ///< The platform's push registration; not kept.
};

}  // namespace vantoro
