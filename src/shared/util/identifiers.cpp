#include "shared/util/identifiers.hpp"

#include <string_view>

#include "platform/crypto/crypto.hpp"

namespace vantoro {
namespace {

std::string randomText(std::size_t length, std::string_view alphabet) {
  // Bytes beyond the last whole round of the alphabet would favour its first characters.
  const std::size_t fairLimit = 256 - 256 % alphabet.size();
  std::string text;
  while (text.size() < length) {
    for (const unsigned char byte : crypto::randomBytes(length - text.size())) {
      if (byte < fairLimit) text += alphabet[byte % alphabet.size()];
    }
  }
  return text;
}

}  // namespace

std::string newDeviceID() {
  return randomText(32, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
}

std::string newGuid() {
  std::string guid = randomText(36, "ABCDEF123456789");
  for (const std::size_t hyphen : {8, 13, 18, 23}) guid[hyphen] = '-';
  return guid;
}

}  // namespace vantoro
