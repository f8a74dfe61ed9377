#include "support/pictureBucketStandIn.hpp"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <mutex>
#include <optional>

#include "platform/crypto/crypto.hpp"
#include "platform/display/pixels.hpp"
#include "platform/render/material.hpp"
#include "support/gameServerStandIn.hpp"

namespace vantoro {
namespace {

constexpr int pictureWidth = 480;
constexpr int pictureHeight = 320;

ServedReply storeError(int status, std::string_view code) {
  return {.status = status,
          .body = fmt::format("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<Error><Code>{}</Code></Error>",
                              code),
          .headers = {{"Content-Type", "application/xml"}}};
}

std::string header(const ServedRequest& request, const std::string& name) {
  const auto found = request.headers.find(name);
  return found == request.headers.end() ? std::string() : found->second;
}

std::string enciphered(const std::string& plain, const std::string& passPhrase) {
  return crypto::base64Encode(crypto::aesEncrypt(plain, crypto::md5Hex(passPhrase)));
}

}  // namespace

struct PictureBucketStandIn::State {
  struct Object {
    std::string bytes;
    ServedReply::Fault fault = ServedReply::Fault::none;
  };

  mutable std::mutex mutex;
  std::map<std::string, Object> objects;
  std::optional<std::string> anyObject;
  int refusals = 0;

  /// The store's reading of a signed GET, made here from the request alone.
  static std::string expectedAuthorization(const ServedRequest& request) {
    const std::string signedText =
        fmt::format("GET\n\n\n{}\n{}", header(request, "date"), request.path);
    return fmt::format("AWS {}:{}", keyID,
                       crypto::base64Encode(crypto::hmacSha1(secret, signedText)));
  }

  ServedReply answer(const ServedRequest& request) {
    const std::lock_guard lock(mutex);
    if (request.method != "GET" || header(request, "date").empty() ||
        header(request, "authorization") != expectedAuthorization(request)) {
      ++refusals;
      return storeError(403, "SignatureDoesNotMatch");
    }
    const std::string object = request.path.substr(std::string_view(bucketName).size() + 2);
    const auto found = objects.find(object);
    if (found == objects.end()) {
      if (anyObject)
        return {.status = 200, .body = *anyObject, .headers = {{"Content-Type", "image/jpeg"}}};
      return storeError(404, "NoSuchKey");
    }
    return {.status = 200,
            .body = found->second.bytes,
            .headers = {{"Content-Type", "image/jpeg"}},
            .fault = found->second.fault};
  }
};

PictureBucketStandIn::PictureBucketStandIn() : state_(std::make_shared<State>()) {
  server_.handle(fmt::format("/{}/*", bucketName),
                 [state = state_](const ServedRequest& request) { return state->answer(request); });
}

PictureBucketStandIn::~PictureBucketStandIn() = default;

std::string PictureBucketStandIn::picture() {
  // A sky over green hills, with a sun.
  Pixels pixels{pictureWidth, pictureHeight};
  for (int y = 0; y < pictureHeight; ++y) {
    for (int x = 0; x < pictureWidth; ++x) {
      const double across = static_cast<double>(x) / pictureWidth;
      const double down = static_cast<double>(y) / pictureHeight;
      const double hill = 0.62 + 0.08 * std::sin(across * 7.0);
      const double sunX = across - 0.75;
      const double sunY = down - 0.25;
      Color color{0.45 + 0.3 * down, 0.65 + 0.2 * down, 0.95, 1};
      if (sunX * sunX + sunY * sunY * 2.25 < 0.006) color = {1, 0.85, 0.3, 1};
      if (down > hill) color = {0.25, 0.55 + 0.2 * (1 - down), 0.3, 1};
      pixels.data.push_back(premultiplied(color, 1));
    }
  }
  return pixels.encode(Pixels::Format::jpeg).value();
}

void PictureBucketStandIn::put(const std::string& object, std::string bytes,
                               ServedReply::Fault fault) {
  const std::lock_guard lock(state_->mutex);
  state_->objects[object] = {std::move(bytes), fault};
}

void PictureBucketStandIn::putForAnyObject(std::string bytes) {
  const std::lock_guard lock(state_->mutex);
  state_->anyObject = std::move(bytes);
}

void PictureBucketStandIn::lendKeysThrough(GameServerStandIn& server,
                                           const std::string& keyPassPhrase,
                                           const std::string& secretPassPhrase,
                                           const std::string& lentSecret) const {
  const std::string key = enciphered(keyID, keyPassPhrase);
  const std::string lent = key + enciphered(lentSecret, secretPassPhrase);
  server.handle("getImageAuth", [key, lent](const GameServerCall&, GameServerData&) {
    return Json::array({lent, static_cast<int>(key.size())});
  });
}

Json PictureBucketStandIn::settings() const {
  return Json::object({{"pictureStoreHost", host()}, {"pictureBucket", bucketName}});
}

std::string PictureBucketStandIn::host() const {
  return fmt::format("127.0.0.1:{}", server_.port());
}

std::vector<ServedRequest> PictureBucketStandIn::requests() const {
  return server_.requests();
}

int PictureBucketStandIn::refusals() const {
  const std::lock_guard lock(state_->mutex);
  return state_->refusals;
}

}  // namespace vantoro
