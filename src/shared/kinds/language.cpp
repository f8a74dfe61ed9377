/*
 * Cuts a code to two lower-case characters before the lookup, so "FRA" and "fr_CA" both give
 * French.
 */
#include "shared/kinds/language.hpp"

#include <cctype>
#include <string>

namespace vantoro {

Language languageOf(std::string_view code) {
  std::string letters(code.substr(0, 2));
  for (char& letter : letters) {
    // std::tolower() is undefined for negative values, hence the cast to unsigned char.
    letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  }
  return fromText<Language>(letters).value_or(Language::en);
}

}  // namespace vantoro
