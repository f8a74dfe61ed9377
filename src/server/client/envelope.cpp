/*
 * Turns a method's fields into the body of a request and the server's answer back into JSON.
 * Sealing sorts the fields into clear pieces and a package according to the method's form, and
 * opening takes the vector off the reply before it deciphers and parses the rest. Nothing is kept
 * between calls, so the caller has to hold on to the key that sealed a request and pass it again
 * for the reply.
 */
#include "server/client/envelope.hpp"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/crypto/crypto.hpp"
#include "server/client/serverMethod.hpp"

namespace vantoro {
namespace {

constexpr std::size_t ivLength = 16;
constexpr int ivDigits = 9;
/// The largest multiple of nine in a byte, so that every digit is as likely.
constexpr unsigned fairBytes = 252;

constexpr std::array<std::string_view, 9> clearFields{"method",   "player_id",    "facebook_id",
                                                      "token",    "realm",        "gamehelper",
                                                      "oshelper", "devicenumber", "authenticate"};

void addPiece(std::string& body, std::string_view name, std::string_view value) {
  body += formEscape(name);
  body += '=';
  body += formEscape(value);
  body += '&';
}

}  // namespace

bool isClearField(std::string_view name) {
  return std::ranges::find(clearFields, name) != clearFields.end();
}

std::string drawMessageIV() {
  std::string iv;
  while (iv.size() < ivLength) {
    for (const unsigned char byte : crypto::randomBytes(ivLength)) {
      // Bytes 252 to 255 are dropped, or the first four digits would come up more often. The
      // others map by remainder: 10 gives 1, hence "2". A round that drops a byte leaves the
      // vector short, and the outer loop draws again.
      if (byte < fairBytes && iv.size() < ivLength) iv += static_cast<char>('1' + byte % ivDigits);
    }
  }
  return iv;
}

std::string accountKey(std::string_view deviceID, std::string_view userID,
                       std::string_view deviceCount, std::string_view salt) {
  std::string device(deviceID);
  device += userID;
  device += deviceCount;
  return crypto::md5Hex(crypto::md5Hex(device) + std::string(salt));
}

std::string formEscape(std::string_view text) {
  constexpr std::string_view digits = "0123456789abcdef";
  std::string result;
  result.reserve(text.size());
  for (const char letter : text) {
    const auto byte = static_cast<unsigned char>(letter);
    // The bound of 128 keeps the locale from letting other letters through. A space becomes "%20".
    if (byte < 128 && (std::isalnum(byte) || byte == '_')) {
      result += letter;
    } else {
      result += {'%', digits[byte / 16], digits[byte % 16]};
    }
  }
  return result;
}

std::string formText(const Json& value) {
  if (value.isString()) return value.stringOr();
  if (value.isBool()) return value.boolOr(false) ? "true" : "";
  if (value.isNull()) return {};
  return value.dump();
}

SealedRequest sealRequest(const MethodForm& form, const Json& fields, std::string_view key,
                          std::string_view iv, bool hasCipher) {
  SealedRequest sealed;
  Json package = Json::object();
  for (const auto& [name, value] : fields.members()) {
    if (value.isNull()) continue;
    // Each piece ends in "&", so `package=` can follow the last one directly.
    if (!form.hasPackage || isClearField(name)) {
      addPiece(sealed.body, name, formText(value));
    } else {
      package.set(name, value);
    }
  }
  if (!form.hasPackage || package.empty()) return sealed;

  sealed.hasPackage = true;
  sealed.body += "package=";
  if (hasCipher) {
    sealed.body += formEscape(crypto::base64Encode(crypto::aesEncrypt(package.dump(), key, iv)));
    // The digits need no escape, and the receiver cannot decipher the package without them.
    sealed.body += iv;
  } else {
    sealed.body += formEscape(package.dump());
  }
  return sealed;
}

std::optional<std::string> openReplyText(const MethodForm& form, std::string_view body,
                                         std::string_view key, bool hasCipher) {
  if (form.reply == MethodForm::Reply::text) return {};
  if (form.reply != MethodForm::Reply::enciphered || !hasCipher) return std::string(body);
  // The first 16 characters are the vector, so a body of 16 or fewer holds nothing to decipher.
  if (body.size() <= ivLength) return {};
  const auto cipher = crypto::base64Decode(body.substr(ivLength));
  return cipher ? crypto::aesDecrypt(*cipher, key, body.substr(0, ivLength)) : std::nullopt;
}

std::optional<Json> readReplyRecord(std::string_view text) {
  auto reply = Json::parse(text);
  // A bare number or text is valid JSON but no record.
  if (!reply || !reply->isContainer()) return {};
  return reply;
}

std::optional<Json> openReply(const MethodForm& form, std::string_view body, std::string_view key,
                              bool hasCipher) {
  const auto text = openReplyText(form, body, key, hasCipher);
  return text ? readReplyRecord(*text) : std::nullopt;
}

}  // namespace vantoro
