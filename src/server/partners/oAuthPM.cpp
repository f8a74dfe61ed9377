/*
 * Turns a caller's fields into a signed form and posts it. makeRequest gets a nonce and the UTC
 * time, has signPartnerForm merge, sort and sign the fields, checks the result with isPlainForm
 * and passes the text of partnerBody to rawPostRequest. Sorting has to come before signing, and
 * the signature is added last because it cannot cover itself. Nothing is kept between requests.
 */
#include "server/partners/oAuthPM.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/random.hpp"
#include "platform/crypto/crypto.hpp"
#include "platform/display/scope.hpp"
#include "platform/net/http.hpp"
#include "platform/platform.hpp"

namespace vantoro {
namespace {

constexpr std::string_view formType = "application/x-www-form-urlencoded";

// Overwrites a field in its place or appends it, so a key occurs once and, of a caller's
// duplicates, the last one counts.
void setField(FormFields& form, std::string_view key, std::string_view value) {
  const auto field = std::ranges::find(form, key, &FormFields::value_type::first);
  if (field != form.end()) {
    field->second = value;
  } else {
    form.emplace_back(key, value);
  }
}

}  // namespace

std::string oAuthSign(std::string_view /*url*/, std::string_view /*method*/,
                      const FormFields& sortedPairs, std::string_view accessKey) {
  std::string digested;
  // Pairs a=1 and b=2 with the key k digest "a1b2k". Nothing separates the parts, so another order
  // gives another signature.
  for (const auto& [key, value] : sortedPairs) digested += key + value;
  digested += accessKey;
  return urlEscape(crypto::sha1Hex(digested));
}

FormFields signPartnerForm(const FormFields& fields, std::string_view nonce, std::string_view time,
                           std::string_view accessID, std::string_view accessKey,
                           std::string_view url) {
  FormFields form{{"nonce", std::string(nonce)},
                  {"time", std::string(time)},
                  {"api_access_id", std::string(accessID)}};
  for (const auto& [key, value] : fields) setField(form, key, value);
  std::ranges::sort(form);
  const std::string signature = oAuthSign(url, "POST", form, accessKey);
  setField(form, "signature", signature);
  return form;
}

std::string partnerTimestamp(const DateTime& utc) {
  return fmt::format("{}-{:02}-{:02}T{:02}:{:02}:{:02}Z", utc.year, utc.month, utc.day, utc.hour,
                     utc.minute, utc.second);
}

std::string partnerBody(const FormFields& form) {
  std::string body;
  for (const auto& [key, value] : form) body += fmt::format("{}={}&", key, value);
  return body;
}

bool isPlainForm(const FormFields& form) {
  const auto isPlain = [](std::string_view text) {
    return std::ranges::none_of(text, [](char letter) {
      // Where char is signed, bytes from 0x80 up are negative; without the cast they would pass
      // for control characters and the form would be refused.
      const auto byte = static_cast<unsigned char>(letter);
      return byte <= ' ' || byte == 0x7f ||
             std::string_view("&=%+").find(letter) != std::string_view::npos;
    });
  };
  return std::ranges::all_of(form, [&](const auto& field) {
    return !field.first.empty() && isPlain(field.first) && isPlain(field.second);
  });
}

std::string OAuthPM::getNonce() const {
  // Not a secret, but it should not be guessed either: the fraction comes from the secure source.
  std::uint64_t bits = 0;
  for (const char byte : crypto::randomBytes(sizeof bits)) {
    bits = bits << 8 | static_cast<unsigned char>(byte);
  }
  // The upper 53 bits, as many as a double holds exactly, scaled to at least 0 and below 1: with
  // just the top bit set the result is 0.5.
  const double fraction = static_cast<double>(bits >> 11) * 0x1p-53;
  return crypto::sha1Hex(fmt::format("{}{}", fraction, toEpochSeconds(platform_.clock.now())));
}

Task OAuthPM::makeRequest(Scope& scope, const std::string& url, const FormFields& fields,
                          std::string_view accessID, std::string_view accessKey,
                          Callback callback) {
  const FormFields form = signPartnerForm(
      fields, getNonce(), partnerTimestamp(platform_.clock.utcDate()), accessID, accessKey, url);
  if (!isPlainForm(form)) {
    if (!callback) callback = [](bool, const std::string&) {};
    // Deferred so that the callback does not run inside makeRequest, before the caller has its
    // Task.
    return scope.after(0ms, [callback = std::move(callback)] { callback(true, {}); });
  }
  return rawPostRequest(scope, url, partnerBody(form), std::move(callback));
}

Task OAuthPM::rawPostRequest(Scope& scope, const std::string& url, std::string body,
                             Callback callback) {
  // Calling an empty std::function throws, so one that does nothing takes its place.
  if (!callback) callback = [](bool, const std::string&) {};
  return platform_.http.request(
      scope,
      {.url = url, .body = std::move(body), .headers = {{"Content-Type", std::string(formType)}}},
      [callback = std::move(callback)](const HttpResponse& response) {
        callback(response.isNetworkError(), response.body);
      });
}

}  // namespace vantoro
