/*
 * Builds the text parts of a signed picture request: the address, the date and the Authorization
 * header. PictureStoreAddress::url makes the address from the settings, while storeAuthorization
 * signs what stringToSign lays out from a StoreRequest. Nothing here sends a request or keeps
 * state, so the caller must put the same date and object into the request as into the signature.
 */
#include "server/stores/pictureStore.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/ascii.hpp"
#include "platform/core/clock.hpp"
#include "platform/crypto/crypto.hpp"
#include "platform/device/settings.hpp"
#include "platform/files/fileNames.hpp"
#include "platform/net/url.hpp"

namespace vantoro {
namespace {

constexpr std::string_view storeHeaderPrefix = "x-amz-";

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool isHostName(std::string_view host) {
  // A colon passes, since the host may carry a port; a slash, "?", "#" or "@" would change how the
  // rest of the URL is read.
  return !host.empty() && host.find_first_of("/?#@ \\") == std::string_view::npos;
}

bool isBucketName(std::string_view bucket) {
  return !bucket.empty() && std::ranges::all_of(bucket, [](char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= '0' && letter <= '9') || letter == '-' ||
           letter == '.';
  });
}

}  // namespace

std::string stringToSign(const StoreRequest& request) {
  std::vector<std::pair<std::string, std::string>> storeHeaders;
  for (const auto& [name, value] : request.amzHeaders) {
    std::string lower = asciiLower(trimmed(name));
    // Names are compared in lower case, so "X-Amz-Acl" is signed as "x-amz-acl"; other headers are
    // skipped.
    if (lower.starts_with(storeHeaderPrefix)) {
      storeHeaders.emplace_back(std::move(lower), std::string(trimmed(value)));
    }
  }
  // Pairs sort by name and then by value, so the order in which the caller listed the headers does
  // not change the signature.
  std::ranges::sort(storeHeaders);
  std::string text = fmt::format("{}\n{}\n{}\n{}\n", request.method, request.contentMd5,
                                 request.contentType, request.date);
  for (const auto& [name, value] : storeHeaders) text += fmt::format("{}:{}\n", name, value);
  return text + fmt::format("/{}/{}", request.bucket, request.object);
}

std::string storeAuthorization(std::string_view keyID, std::string_view secret,
                               const StoreRequest& request) {
  return fmt::format("AWS {}:{}", keyID,
                     crypto::base64Encode(crypto::hmacSha1(secret, stringToSign(request))));
}

std::string httpDate(const DateTime& utc) {
  return utc.format("%a, %d %b %Y %H:%M:%S GMT");
}

PictureStoreAddress PictureStoreAddress::fromSettings(const Settings& settings) {
  PictureStoreAddress address{.bucket = settings.text("pictureBucket"),
                              .host = settings.text("pictureStoreHost")};
  address.mayBePlain = isLoopbackName(hostOnly(address.host));
  return address;
}

std::string PictureStoreAddress::url(std::string_view object) const {
  if (!isBucketName(bucket) || !isHostName(host) || !isPlainFileName(object)) return {};
  // S3Manager::send signs the same escaped name; escaping it differently here would make the path
  // and the signed resource disagree.
  const std::string escaped = urlEscape(object);
  if (mayBePlain) return fmt::format("http://{}/{}/{}", host, bucket, escaped);
  return fmt::format("https://{}.{}/{}", bucket, host, escaped);
}

}  // namespace vantoro
