/*
 * Splits, counts, replaces, capitalises and escapes UTF-8 text by looking at its bytes, without
 * decoding it first. What must respect whole letters relies on the bit patterns of UTF-8.
 */
#include "shared/util/text.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace vantoro {

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  if (text.starts_with(separator)) text.remove_prefix(separator.size());
  while (!text.empty()) {
    // An empty separator gives the whole text as one piece. With a comma, ",a,,b," gives "a", ""
    // and "b": the loop ends once the text is used up, so nothing follows the last comma.
    const std::size_t end = separator.empty() ? std::string_view::npos : text.find(separator);
    pieces.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + separator.size());
  }
  return pieces;
}

bool continuesCharacter(char byte) {
  // In UTF-8 the bytes after a letter's first have 10 as their top two bits, 0x80 to 0xBF.
  return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

std::size_t characterCount(std::string_view text) {
  return static_cast<std::size_t>(
      std::ranges::count_if(text, [](char byte) { return !continuesCharacter(byte); }));
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  while (!from.empty()) {
    const std::size_t found = text.find(from);
    if (found == std::string_view::npos) break;
    result.append(text.substr(0, found)).append(to);
    // The search goes on behind the match, so replacing "a" by "aa" comes to an end. An empty
    // `from` leaves the text as it is.
    text.remove_prefix(found + from.size());
  }
  return result.append(text);
}

std::string fillPhrase(std::string_view phrase, std::string_view hash, std::string_view at) {
  std::string result;
  for (const char letter : phrase) {
    switch (letter) {
      case '#': result += hash; break;
      case '@': result += at; break;
      default: result += letter;
    }
  }
  return result;
}

std::string toUpper(std::string_view text) {
  // In UTF-8 the small letters "à" to "þ" share a first byte with their capitals, and their second
  // byte lies the same distance above the capital's as "a" does above "A".
  constexpr unsigned char latinLead = 0xC3;
  constexpr unsigned char firstSmall = 0xA0;
  // The range stops before "ÿ", whose capital lies elsewhere: 32 lower is "ß".
  constexpr unsigned char lastSmall = 0xBE;
  // It lies among the small letters without being one, and 32 lower is the multiplication sign.
  constexpr unsigned char divisionSign = 0xB7;

  std::string result;
  unsigned char previous = 0;
  for (const unsigned char byte : text) {
    const bool isAccented =
        previous == latinLead && byte >= firstSmall && byte <= lastSmall && byte != divisionSign;
    const bool isSmall = isAccented || (byte >= 'a' && byte <= 'z');
    result += static_cast<char>(isSmall ? byte - ('a' - 'A') : byte);
    previous = byte;
  }
  // These two do not follow the distance of 32, so the loop leaves them alone. "SS" makes the text
  // a letter longer.
  return replaceAll(replaceAll(result, "ß", "SS"), "œ", "Œ");
}

std::string urlencode(std::string_view text) {
  std::string result;
  for (const unsigned char byte : text) {
    if (std::isalnum(byte) != 0 || byte == '_') {
      result += static_cast<char>(byte);
    } else {
      // The "+" is escaped as well, so both a space and a "+" come out as "%2b".
      result += fmt::format("%{:02x}", std::isspace(byte) != 0 ? int{'+'} : int{byte});
    }
  }
  return result;
}

}  // namespace vantoro
