/*
 * Wraps OpenSSL's digests, HMAC, AES and Base64 in functions that take and return bytes in
 * strings. The plain digests share one helper, both AES directions share another, and the Hex
 * variants pass a raw digest on to the hex writer. Output buffers start at the largest size a call
 * can need and are then cut to the real length. No state is kept between calls.
 */
#include "platform/crypto/crypto.hpp"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/core/cHandle.hpp"

namespace vantoro::crypto {
namespace {

constexpr std::size_t keySize = 32;
constexpr std::size_t blockSize = 16;

// A default-made view holds a null pointer; the library gets the address of an empty literal
// instead.
const unsigned char* in(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data());
}
unsigned char* out(std::string& text) {
  return reinterpret_cast<unsigned char*>(text.data());
}
int length(std::string_view text) {
  return static_cast<int>(text.size());
}

// The buffer fits the longest digest that the library knows; `size` then cuts it, to 16 bytes for
// MD5 or 32 for SHA-256.
std::string digest(const EVP_MD* kind, std::string_view bytes) {
  std::string result(EVP_MAX_MD_SIZE, '\0');
  unsigned size = 0;
  EVP_Digest(in(bytes), bytes.size(), out(result), &size, kind, nullptr);
  result.resize(size);
  return result;
}

// For 32 bytes, a text of 5 gets 27 zeros after it and one of 40 loses its last 8.
std::string fitted(std::string_view text, std::size_t size) {
  std::string result(text);
  result.resize(size);
  return result;
}

// The values are those that EVP_CipherInit_ex expects for its direction.
enum class Way { decrypt = 0, encrypt = 1 };

std::optional<std::string> aes(Way way, std::string_view bytes, std::string_view key,
                               std::string_view iv) {
  const CHandle<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context(EVP_CIPHER_CTX_new());
  // Padding adds 1 to 16 bytes, so 16 bytes encrypt to 32 and one spare block is enough.
  std::string result(bytes.size() + blockSize, '\0');
  int size = 0;
  int lastSize = 0;
  if (!context ||
      !EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, in(fitted(key, keySize)),
                         in(fitted(iv, blockSize)), static_cast<int>(way)) ||
      !EVP_CipherUpdate(context.get(), out(result), &size, in(bytes), length(bytes)) ||
      !EVP_CipherFinal_ex(context.get(), out(result) + size, &lastSize)) {
    return {};
  }
  // Encrypting 20 bytes, the update writes 16 and the final call 16 more; decrypting those 32
  // gives 16 and then 4.
  result.resize(size + lastSize);
  return result;
}

}  // namespace

std::string md5(std::string_view bytes) {
  return digest(EVP_md5(), bytes);
}

std::string sha1(std::string_view bytes) {
  return digest(EVP_sha1(), bytes);
}

std::string sha256(std::string_view bytes) {
  return digest(EVP_sha256(), bytes);
}

std::string hmacSha1(std::string_view key, std::string_view bytes) {
  std::string result(EVP_MAX_MD_SIZE, '\0');
  unsigned size = 0;
  HMAC(EVP_sha1(), in(key), length(key), in(bytes), bytes.size(), out(result), &size);
  result.resize(size);
  return result;
}

std::string toHex(std::string_view bytes) {
  constexpr std::string_view digits = "0123456789abcdef";
  std::string result;
  for (const unsigned char byte : bytes) result += {digits[byte / 16], digits[byte % 16]};
  return result;
}

std::string md5Hex(std::string_view bytes) {
  return toHex(md5(bytes));
}

std::string sha1Hex(std::string_view bytes) {
  return toHex(sha1(bytes));
}

std::string base64Encode(std::string_view bytes) {
  // Every 3 bytes begun give 4 digits, so 4 bytes give 8. The extra byte is for the NUL that
  // EVP_EncodeBlock appends but does not count.
  std::string result((bytes.size() + 2) / 3 * 4 + 1, '\0');
  result.resize(EVP_EncodeBlock(out(result), in(bytes), length(bytes)));
  return result;
}

std::optional<std::string> base64Decode(std::string_view text) {
  std::string digits;
  digits.reserve(text.size() + 2);
  for (const unsigned char letter : text) {
    if (std::isspace(letter)) continue;
    if (!std::isalnum(letter) && letter != '+' && letter != '/' && letter != '=') return {};
    digits += static_cast<char>(letter);
  }
  for (int pad = 0; pad < 2 && digits.ends_with('='); ++pad) digits.pop_back();
  // One digit left over carries 6 bits, too few for a byte. A third `=`, or one in the middle, is
  // still there and fails too.
  if (digits.size() % 4 == 1 || digits.find('=') != std::string::npos) return {};

  // EVP_DecodeBlock wants full groups of four and counts padding as bytes: 6 digits are filled up
  // to 8 and decode to 6 bytes, of which 4 are real.
  const std::size_t size = digits.size() * 3 / 4;
  digits.resize((digits.size() + 3) / 4 * 4, '=');
  std::string result(digits.size(), '\0');
  if (EVP_DecodeBlock(out(result), in(digits), length(digits)) < 0) return {};
  result.resize(size);
  return result;
}

// A failure gives an empty string, which no success does: even an empty text encrypts to 16 bytes.
std::string aesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
  return aes(Way::encrypt, plain, key, iv).value_or("");
}

std::optional<std::string> aesDecrypt(std::string_view cipher, std::string_view key,
                                      std::string_view iv) {
  return aes(Way::decrypt, cipher, key, iv);
}

std::string randomBytes(std::size_t count) {
  std::string result(count, '\0');
  // Going on with a key of zeros would be worse than stopping.
  if (RAND_bytes(out(result), length(result)) != 1) std::abort();
  return result;
}

}  // namespace vantoro::crypto
