#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace vantoro {

class Files;

/// Every enciphered save depends on the phrase, so it is kept twice.
inline constexpr std::array<std::string_view, 2> passPhraseFiles{"savePassPhrase.txt",
                                                                 "savePassPhrase.spare.txt"};

/// The random phrase of this installation, which the first call makes. Of two copies that differ,
/// the one that `opensSaves` holds and the other is mended. Empty when there is no phrase that the
/// next start would find again.
std::string keptPassPhrase(Files& files,
                           const std::function<bool(const std::string& phrase)>& opensSaves);

}  // namespace vantoro
