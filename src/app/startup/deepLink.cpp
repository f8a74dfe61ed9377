/*
 * Turns a link's key and value pairs into credit grants, and skips what it cannot use instead of
 * failing.
 */
#include "app/startup/deepLink.hpp"

#include <charconv>

#include "player/tables/creditData.hpp"
#include "shared/util/text.hpp"

namespace vantoro {

std::vector<CreditGrant> grantsOfLink(std::string_view url) {
  std::vector<CreditGrant> grants;
  const std::vector<std::string> pieces = split(url, "&");
  for (std::size_t key = 1; key + 1 < pieces.size(); key += 2) {
    if (pieces[key] != "bqf") continue;
    const std::string& value = pieces[key + 1];
    const char* end = value.data() + value.size();
    int questions = 0;
    // An empty value counts as whole, and digits too large for an int are read to their end, but
    // both leave `questions` at 0, which the lower bound refuses.
    const bool isWhole = std::from_chars(value.data(), end, questions).ptr == end;
    if (isWhole && questions >= 1 && questions <= mostLinkQuestions) {
      grants.push_back({questions * CreditData::creditsToAnswer, true});
    }
  }
  return grants;
}

}  // namespace vantoro
