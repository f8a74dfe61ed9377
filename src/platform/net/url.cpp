/*
 * Splits addresses, escapes and reads forms, and decides which hosts are this machine and which
 * links may be opened. Curl's own parser does the splitting, so an address is judged by the same
 * reading that a transfer gives it. The tests for a written host and for a resolved address share
 * the isLoopback() overloads, which keeps their rules alike.
 */
#include "platform/net/url.hpp"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>
#include <netinet/in.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "platform/core/ascii.hpp"
#include "platform/core/cHandle.hpp"

namespace vantoro {
namespace {

constexpr std::array<std::string_view, 10> openableSchemes{
    "http", "https",     "mailto",           "market", "amzn",
    "itms", "itms-apps", "ms-windows-store", "fb",     "twitter"};

// Curl allocates the text, and `owner` frees it once the result has been copied. A part that is
// absent gives an empty string.
std::string partOf(CURLU* url, CURLUPart part) {
  char* text = nullptr;
  curl_url_get(url, part, &text, 0);
  const CHandle<char, curl_free> owner(text);
  return text ? text : "";
}

std::optional<char> escapedByte(std::string_view text) {
  if (text.size() < 3 || text[0] != '%') return {};
  unsigned byte = 0;
  // Both digits must be consumed: "%41" gives "A", while "%4G" stops after one digit and is
  // refused.
  if (std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr != text.data() + 3) return {};
  return static_cast<char>(byte);
}

constexpr std::uint8_t loopbackNetwork = 127;

bool isLoopback(const in_addr& address) {
  return ntohl(address.s_addr) >> 24U == loopbackNetwork;
}

bool isLoopback(const in6_addr& address) {
  return IN6_IS_ADDR_LOOPBACK(&address) ||
         (IN6_IS_ADDR_V4MAPPED(&address) && address.s6_addr[12] == loopbackNetwork);
}

}  // namespace

// Looks up no name and expects no port: "localhost:80" is false. inet_pton() needs a terminated
// string, hence the copy, and takes only four full numbers, so "127.1" is false too.
bool isLoopbackName(std::string_view host) {
  if (asciiLower(host) == "localhost") return true;
  if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
  const std::string address(host);
  in_addr internet{};
  in6_addr internet6{};
  return (inet_pton(AF_INET, address.c_str(), &internet) == 1 && isLoopback(internet)) ||
         (inet_pton(AF_INET6, address.c_str(), &internet6) == 1 && isLoopback(internet6));
}

bool isLoopbackAddress(const sockaddr& address) {
  switch (address.sa_family) {
    case AF_INET: return isLoopback(reinterpret_cast<const sockaddr_in&>(address).sin_addr);
    case AF_INET6: return isLoopback(reinterpret_cast<const sockaddr_in6&>(address).sin6_addr);
    default: return false;
  }
}

// "example.com:80" gives "example.com", "[::1]:80" gives "[::1]", and "::1" stays whole. An
// opening bracket that is never closed gives an empty string, because npos + 1 is 0.
std::string hostOnly(std::string_view host) {
  if (host.starts_with('[')) return std::string(host.substr(0, host.find(']') + 1));
  const auto colon = host.find(':');
  const bool hasPort =
      colon != std::string_view::npos && host.find(':', colon + 1) == std::string_view::npos;
  return std::string(hasPort ? host.substr(0, colon) : host);
}

bool isSecureOrLoopback(const Url& url) {
  return url.scheme == "https" || (url.scheme == "http" && isLoopbackName(url.host));
}

std::string urlEscape(std::string_view text) {
  std::string result;
  for (const char letter : text) {
    // std::isalnum() is undefined for negative values, which a plain char may hold. Text in UTF-8
    // is escaped byte by byte: "é" becomes "%C3%A9".
    const auto byte = static_cast<unsigned char>(letter);
    if (std::isalnum(byte) || std::string_view("-._~").find(letter) != std::string_view::npos) {
      result += letter;
    } else {
      result += fmt::format("%{:02X}", byte);
    }
  }
  return result;
}

std::string urlUnescape(std::string_view text) {
  std::string result;
  while (!text.empty()) {
    const auto byte = escapedByte(text);
    // Only a literal plus becomes a blank; "%2B" decodes to a plus and stays one. In "100%" the
    // percent sign is no whole escape and is copied.
    result += byte.value_or(text[0] == '+' ? ' ' : text[0]);
    text.remove_prefix(byte ? 3 : 1);
  }
  return result;
}

std::string encodeForm(const FormFields& fields) {
  std::string form;
  for (const auto& [name, value] : fields) {
    form += fmt::format("{}{}={}", form.empty() ? "" : "&", urlEscape(name), urlEscape(value));
  }
  return form;
}

// Splits before it unescapes, so an escaped "&" or "=" stays inside its field. "a=1&&b" gives a
// with "1" and b with an empty value; "a=b=c" gives a with "b=c". The minimums keep the cuts
// within the text when no separator follows.
FormFields decodeForm(std::string_view form) {
  FormFields fields;
  while (!form.empty()) {
    const std::string_view field = form.substr(0, form.find('&'));
    form.remove_prefix(std::min(form.size(), field.size() + 1));
    if (field.empty()) continue;
    const std::string_view name = field.substr(0, field.find('='));
    const std::string_view value = field.substr(std::min(field.size(), name.size() + 1));
    fields.emplace_back(urlUnescape(name), urlUnescape(value));
  }
  return fields;
}

std::optional<Url> Url::parse(std::string_view text) {
  const CHandle<CURLU, curl_url_cleanup> url(curl_url());
  // A zero byte would end the C string early, and only the part before it would be judged. Any
  // scheme is accepted here, so callers must test it.
  if (text.find('\0') != std::string_view::npos ||
      curl_url_set(url.get(), CURLUPART_URL, std::string(text).c_str(), CURLU_NON_SUPPORT_SCHEME) !=
          CURLUE_OK) {
    return {};
  }
  const std::string port = partOf(url.get(), CURLUPART_PORT);
  return Url{.scheme = partOf(url.get(), CURLUPART_SCHEME),
             .host = partOf(url.get(), CURLUPART_HOST),
             .port = port.empty() ? std::nullopt : std::optional(std::stoi(port)),
             .path = partOf(url.get(), CURLUPART_PATH),
             .query = partOf(url.get(), CURLUPART_QUERY)};
}

bool isOpenableUrl(std::string_view url) {
  const std::size_t colon = url.find(':');
  // A scheme with nothing after it, such as "mailto:", is refused.
  if (colon == std::string_view::npos || colon + 1 == url.size()) return false;
  const std::string scheme = asciiLower(url.substr(0, colon));
  return std::ranges::count(openableSchemes, scheme) > 0 &&
         std::ranges::none_of(url,
                              [](unsigned char byte) { return byte == ' ' || std::iscntrl(byte); });
}

}  // namespace vantoro
