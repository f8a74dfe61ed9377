#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sockaddr;

namespace vantoro {

using FormFields = std::vector<std::pair<std::string, std::string>>;

/// Every byte but letters, digits and "-._~" becomes "%XX".
std::string urlEscape(std::string_view text);
/// Undoes "%XX", and turns "+" into a blank. A broken escape stays as it is.
std::string urlUnescape(std::string_view text);

/// "a=1&b=x%20y", for a query or the body of a POST.
std::string encodeForm(const FormFields& fields);
FormFields decodeForm(std::string_view form);

/// The parts of an absolute address, still escaped.
struct Url {
  std::string scheme;  ///< In lower case.
  std::string host;
  std::optional<int> port;
  std::string path;
  std::string query;

  static std::optional<Url> parse(std::string_view text);
};

/// "localhost", or an address of this machine written out: 127.x.x.x, or ::1 with or without its
/// brackets. Plain HTTP may reach such a host.
bool isLoopbackName(std::string_view host);
/// Whether a name resolved to this machine: 127.x.x.x, ::1, or 127.x.x.x in an IPv6 address. The
/// same rule as isLoopbackName(), for the address that a connection is about to be opened to.
bool isLoopbackAddress(const sockaddr& address);
/// The host of a "host:port" as the settings give it, without the port; an address in brackets
/// keeps them, and one of several colons without brackets is taken whole.
std::string hostOnly(std::string_view host);
/// HTTPS, or plain HTTP to this machine: what may be fetched without a setting that allows more.
bool isSecureOrLoopback(const Url& url);

/// Whether the system may be asked to open it: a web, mail, store or social link without blanks or
/// control characters.
bool isOpenableUrl(std::string_view url);

}  // namespace vantoro
