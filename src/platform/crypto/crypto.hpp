#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Digests, ciphers and encodings. Bytes travel in strings; digests are raw unless named Hex.
namespace vantoro::crypto {

std::string md5(std::string_view bytes);
std::string sha1(std::string_view bytes);
std::string sha256(std::string_view bytes);
std::string hmacSha1(std::string_view key, std::string_view bytes);

/// In lower case.
std::string toHex(std::string_view bytes);
std::string md5Hex(std::string_view bytes);
std::string sha1Hex(std::string_view bytes);

/// The standard alphabet, padded, on one line.
std::string base64Encode(std::string_view bytes);
/// White space is skipped and padding is optional; anything else out of place gives nothing.
std::optional<std::string> base64Decode(std::string_view text);

/// AES-256-CBC with PKCS#7 padding. The key's 32 bytes and the vector's 16 are the bytes of the
/// texts, cut or filled up with zeros; so with no vector it is all zeros.
std::string aesEncrypt(std::string_view plain, std::string_view key, std::string_view iv = {});
/// Nothing when the length or the padding is wrong. A wrong key nearly always gives nothing, and
/// otherwise rubbish.
std::optional<std::string> aesDecrypt(std::string_view cipher, std::string_view key,
                                      std::string_view iv = {});

/// From the system's secure source, for keys and vectors.
std::string randomBytes(std::size_t count);

}  // namespace vantoro::crypto
