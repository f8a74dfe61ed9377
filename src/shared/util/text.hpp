#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vantoro {

/// The pieces between separators. Empty ones stay, except before a leading separator and after a
/// trailing one.
std::vector<std::string> split(std::string_view text, std::string_view separator);

/// Whether `byte` carries on a UTF-8 letter that an earlier byte began.
bool continuesCharacter(char byte);

/// Letters, not bytes: a word in another language has letters of more than one.
std::size_t characterCount(std::string_view text);

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Puts `hash` for every "#" of a phrase and, when given, `at` for every "@". What is put in is not
/// searched again, so a name may hold either sign.
std::string fillPhrase(std::string_view phrase, std::string_view hash, std::string_view at = "@");

/// Capitals, the accented letters of the six languages included.
std::string toUpper(std::string_view text);

/// Turns white space into "+", then escapes every byte but letters, digits and the underscore. This
/// is the form the game server expects of an id; a piece of an address wants urlEscape().
std::string urlencode(std::string_view text);

}  // namespace vantoro
