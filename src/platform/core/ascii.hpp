#pragma once

#include <string>
#include <string_view>

namespace vantoro {

/// Lowers "A" to "Z" and leaves every other byte alone: for names in protocols, not for words.
inline std::string asciiLower(std::string_view text) {
  std::string result(text);
  for (char& letter : result) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return result;
}

}  // namespace vantoro
