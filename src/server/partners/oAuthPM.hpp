#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/clock.hpp"
#include "platform/core/task.hpp"
#include "platform/net/url.hpp"

namespace vantoro {

class Platform;
class Scope;

/// Signed form posts to the charity partner's interface. Each names the app by its access id and
/// is signed with the matching access key, both settings of the edition: the form gets a nonce, a
/// UTC time and the id beside the caller's fields, and then the signature, the SHA-1 in hexadecimal
/// of every key followed by its value, in the order of the keys, and then the key. Neither the
/// method nor the address is signed, and this is no HMAC: it is the partner's own scheme.
///
///     OAuthPM partner(platform);
///     partner.makeRequest(scope, url, {{"campaign", "c1"}}, accessID, accessKey,
///                         [](bool isError, const std::string& reply) { ... });
class OAuthPM {
public:
  /// The platform's error flag (true when no answer came) and the reply's body, which the caller
  /// judges.
  using Callback = std::function<void(bool isError, const std::string& reply)>;

  explicit OAuthPM(Platform& platform) : platform_(platform) {}

  /// Signs and posts one request. A caller's field named `nonce`, `time` or `api_access_id` takes
  /// the place of the one made here. The body is sent as the partner reads it, unescaped; so a form
  /// with a key or value that would change its meaning there ("&", "=", "%", "+", a blank or a
  /// control character) is not sent, and fails in a later frame.
  Task makeRequest(Scope& scope, const std::string& url, const FormFields& fields,
                   std::string_view accessID, std::string_view accessKey, Callback callback);

  /// Posts a body that is already a form, and hands back the platform's error flag and the
  /// reply's body, undecoded and never retried.
  Task rawPostRequest(Scope& scope, const std::string& url, std::string body, Callback callback);

  /// A fresh nonce: the SHA-1 in hexadecimal of a random fraction and the epoch second.
  std::string getNonce() const;

private:
  Platform& platform_;
};

/// The form that is posted to `url`: the nonce, the time and the access id, then the caller's
/// fields, and then the signature; sorted by key.
FormFields signPartnerForm(const FormFields& fields, std::string_view nonce, std::string_view time,
                           std::string_view accessID, std::string_view accessKey,
                           std::string_view url = {});
/// The signature of pairs already sorted by key. The address and the method are taken, as a
/// request's signature would need them, but the partner's scheme signs neither.
std::string oAuthSign(std::string_view url, std::string_view method, const FormFields& sortedPairs,
                      std::string_view accessKey);
/// "2025-03-05T12:04:09Z".
std::string partnerTimestamp(const DateTime& utc);
/// "key=value&" for every field, unescaped.
std::string partnerBody(const FormFields& form);
/// Whether every key and value can go into that body as it is.
bool isPlainForm(const FormFields& form);

}  // namespace vantoro
