/*
 * Wraps the AES calls in Base64 in both directions, giving nothing for an empty key or for stored
 * text that does not decode.
 */
#include "shared/storage/cipher.hpp"

#include "platform/crypto/crypto.hpp"

namespace vantoro {

std::optional<std::string> aesEncrypt(std::string_view text, std::string_view key) {
  if (key.empty()) return std::nullopt;
  return crypto::base64Encode(crypto::aesEncrypt(text, key));
}

std::optional<std::string> aesDecrypt(std::string_view text, std::string_view key) {
  const auto bytes = crypto::base64Decode(text);
  if (key.empty() || !bytes) return std::nullopt;
  return crypto::aesDecrypt(*bytes, key);
}

}  // namespace vantoro
