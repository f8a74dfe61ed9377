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

/// Raises "a" to "z" and leaves every other byte alone.
inline std::string asciiUpper(std::string_view text) {
  std::string result(text);
  for (char& letter : result) {
    if (letter >= 'a' && letter <= 'z') letter -= 'a' - 'A';
  }
  return result;
}

}  // namespace vantoro
