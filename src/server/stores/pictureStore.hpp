#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vantoro {

class Settings;
struct DateTime;

/// One request to the picture store, as its REST authentication (signature version 2) reads it.
struct StoreRequest {
  std::string method = "GET";
  std::string contentMd5;   ///< Base64 of the body's raw MD5; empty without a body.
  std::string contentType;  ///< Empty without a body.
  std::string date;         ///< The Date header, as sent.
  /// Every header whose name begins with "x-amz-", in any case; none for a plain GET.
  std::vector<std::pair<std::string, std::string>> amzHeaders;
  std::string bucket;
  std::string object;  ///< The key, without a leading slash.
};

/// What is signed: the method, the body's digest and type, the date, the store's own headers in
/// name order and the resource "/bucket/object", each on a line of its own.
std::string stringToSign(const StoreRequest& request);
/// The Authorization header: "AWS " + key id + ":" + Base64 of the HMAC-SHA1 of what is signed.
std::string storeAuthorization(std::string_view keyID, std::string_view secret,
                               const StoreRequest& request);
/// A UTC time as HTTP dates it: "Tue, 27 Mar 2007 19:36:42 GMT".
std::string httpDate(const DateTime& utc);

/// Where the bought pictures are kept: the bucket and the store's host, from the settings
/// `pictureBucket` and `pictureStoreHost`.
struct PictureStoreAddress {
  static PictureStoreAddress fromSettings(const Settings& settings);

  /// Empty when either setting is missing or unusable, or the object is not a plain file name.
  /// The bucket is the first label of the store's host, over HTTPS; a store on this machine has
  /// no names below it, so there the bucket leads the path, over plain HTTP. The signature is the
  /// same either way.
  std::string url(std::string_view object) const;

  std::string bucket;
  std::string host;  ///< With ":port" if it likes, and never a scheme.
  bool mayBePlain = false;
};

}  // namespace vantoro
