/*
 * Decides whether a web view may navigate: the expected address passes once, and other web
 * addresses go to the owner.
 */
#include "platform/desktop/pagePolicy.hpp"

#include "platform/core/ascii.hpp"

namespace vantoro {

bool PagePolicy::isWebAddress(const std::string& url) {
  // Without "://", npos + 3 wraps round to 2, and two characters match neither scheme.
  const std::string start = asciiLower(url.substr(0, url.find("://") + 3));
  return start == "http://" || start == "https://";
}

NavigationDecision PagePolicy::decide(const std::string& url, NavigationKind kind, bool isRedirect,
                                      const Owner& owner) {
  if (kind != NavigationKind::newWindow && !isRedirect && !expected_.empty() && url == expected_) {
    // Spent on first use; a second visit is the owner's to decide.
    expected_.clear();
    return NavigationDecision::allow;
  }
  if (!isWebAddress(url) || !owner) return NavigationDecision::refuse;
  const NavigationDecision answer = owner(url, kind);
  return kind == NavigationKind::newWindow ? NavigationDecision::refuse : answer;
}

}  // namespace vantoro
