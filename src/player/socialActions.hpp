#pragma once

#include <map>
#include <string>
#include <string_view>

/// Where stories about the player's deeds would go to the social network. No edition posts any.
namespace vantoro::socialActions {

inline void postAction(std::string_view /*action*/, std::string_view /*story*/,
                       const std::map<std::string, std::string>& /*properties*/ = {}) {}

}  // namespace vantoro::socialActions
