#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/json/json.hpp"
#include "support/loopbackServer.hpp"

namespace vantoro {

class GameServerStandIn;

/// The picture store's private bucket, on this machine. It works out the signature of every GET
/// again from the request and its own key pair, and answers only one that matches: with the
/// picture, or as the object was put, with a stall or a body cut off half way. A bad or missing
/// signature gets a 403, an object that is not there a 404.
///
///     PictureBucketStandIn bucket;
///     bucket.put("lighthouse_1536.jpg", PictureBucketStandIn::picture());
///     bucket.lendKeysThrough(gameServer, keyPassPhrase, secretPassPhrase);
///     GameDriver game({.settings = bucket.settings()});
class PictureBucketStandIn {
public:
  static constexpr const char* bucketName = "vantoro-pictures";
  /// The key pair of the store's own worked examples.
  static constexpr const char* keyID = "AKIAIOSFODNN7EXAMPLE";
  static constexpr const char* secret = "wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEY";

  PictureBucketStandIn();
  ~PictureBucketStandIn();

  /// A whole JPEG of a landscape, a few tens of kilobytes.
  static std::string picture();

  void put(const std::string& object, std::string bytes,
           ServedReply::Fault fault = ServedReply::Fault::none);
  /// Serves this for every object that was not put, as for playing against it.
  void putForAnyObject(std::string bytes);

  /// Makes the game server's getImageAuth hand out this bucket's key pair, each enciphered under
  /// the MD5 in hexadecimal of its pass phrase, as the game's settings name them. Another secret
  /// makes every signature wrong.
  void lendKeysThrough(GameServerStandIn& server, const std::string& keyPassPhrase,
                       const std::string& secretPassPhrase,
                       const std::string& lentSecret = secret) const;

  /// `pictureStoreHost` and `pictureBucket`.
  Json settings() const;
  std::string host() const;
  /// Every request that reached the bucket, and those whose signature did not match.
  std::vector<ServedRequest> requests() const;
  int refusals() const;
  /// For the replies as they travel.
  LoopbackServer& loopback() { return server_; }

private:
  struct State;
  std::shared_ptr<State> state_;  // Shared with the handler, which may outlive this.
  LoopbackServer server_;
};

}  // namespace vantoro
