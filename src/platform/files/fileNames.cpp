/*
 * Decides whether a name from outside may serve as a file name, from its length, first byte and
 * content.
 */
#include "platform/files/fileNames.hpp"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/core/ascii.hpp"

namespace vantoro {
namespace {

constexpr std::size_t longestName = 200;
constexpr std::array pictureEndings{".png", ".jpg", ".jpeg"};

bool isForbidden(unsigned char byte) {
  return std::iscntrl(byte) || byte == '/' || byte == '\\' || byte == ':';
}

}  // namespace

bool isPlainFileName(std::string_view name) {
  // The empty check comes first because front() needs a byte. Refusing a leading dot also refuses
  // "." and "..".
  return !name.empty() && name.size() <= longestName && name.front() != '.' &&
         std::ranges::none_of(name, isForbidden);
}

// Endings are matched on a lowercase copy, so "A.PNG" passes.
bool isPlainPictureName(std::string_view name) {
  const std::string lower = asciiLower(name);
  return isPlainFileName(name) &&
         std::ranges::any_of(pictureEndings, [&](auto ending) { return lower.ends_with(ending); });
}

}  // namespace vantoro
