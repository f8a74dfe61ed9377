#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantoro {

// AES-256-CBC under the bytes of a key text, with a zero vector and PKCS#7 padding, as one line of
// Base64. Both give nothing without a key.

std::optional<std::string> aesEncrypt(std::string_view text, std::string_view key);
/// A wrong key gives nothing or rubbish.
std::optional<std::string> aesDecrypt(std::string_view text, std::string_view key);

}  // namespace vantoro
