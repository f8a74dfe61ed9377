#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/json/json.hpp"

// The game server's envelope. A request is a form: a plain method sends every field in it, an
// enciphered one sends nine fields in clear and the rest as one field, `package`: their JSON,
// enciphered with AES-256-CBC under a message key and a vector of 16 digits, in Base64, with the
// vector's digits after it. The reply to an enciphered method is the server's own vector and then
// the Base64 of its enciphered JSON, under the same key.

namespace vantoro {

struct MethodForm;

/// The fields that an enciphered method sends in clear.
bool isClearField(std::string_view name);

/// 16 digits from "1" to "9", from the system's secure random source; new for every request.
std::string drawMessageIV();

/// The key of a player whom the server has checked in: the MD5 in hexadecimal of the MD5 in
/// hexadecimal of the device id, the player id and the device count, followed by the salt.
std::string accountKey(std::string_view deviceID, std::string_view userID,
                       std::string_view deviceCount, std::string_view salt);

/// Every byte but an ASCII letter, a digit or "_" as "%" and two lower-case hexadecimal digits.
std::string formEscape(std::string_view text);

/// What a field's value looks like in the form: text as it is, a number in decimal, false as
/// nothing, a record as its JSON.
std::string formText(const Json& value);

struct SealedRequest {
  std::string body;
  bool hasPackage = false;
};

/// The form of one request. `fields` is a record; a member that is null is left out. `key` and
/// `iv` encipher the package; without the cipher the package is its JSON text.
SealedRequest sealRequest(const MethodForm& form, const Json& fields, std::string_view key,
                          std::string_view iv, bool hasCipher = true);

/// The JSON text of the reply, deciphered where the method's replies are enciphered; nothing when
/// it does not decipher under `key`, or when the method's reply is left as text.
std::optional<std::string> openReplyText(const MethodForm& form, std::string_view body,
                                         std::string_view key, bool hasCipher = true);

/// The record or list that the reply's JSON text holds, or nothing when it is not one.
std::optional<Json> readReplyRecord(std::string_view text);

/// The record or list that the reply holds, or nothing when it is not one: wrong vector, wrong key,
/// broken Base64 or JSON, or plain text.
std::optional<Json> openReply(const MethodForm& form, std::string_view body, std::string_view key,
                              bool hasCipher = true);

}  // namespace vantoro
