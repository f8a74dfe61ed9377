#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantoro {

/// "scheme://host" with ":port" where it is not the scheme's own, as the engine writes the start
/// of an address of that origin. Nothing for an address that is not http or https, or whose host
/// is not a plain name or a bracketed IPv6 address.
std::optional<std::string> pageOrigin(std::string_view url);

/// The engine's content rules for a view, as JSON. Nothing loads but the top page itself, which the
/// view's navigation policy has let through, pictures written into the page as `data:`, and, while
/// the top page is of one of `origins`, what comes from that same origin (its web sockets too). A
/// shipped page has no origin here, so it loads nothing else.
std::string pageRules(const std::vector<std::string>& origins);

}  // namespace vantoro
