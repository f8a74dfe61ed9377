/*
 * Plays a charity partner for tests: an interface that accepts only signed form posts, and a
 * campaign list with pictures that it draws itself. The two halves live on different servers. The
 * constructor sets up the signed interface on its own server, while serveCampaigns puts the list
 * and pictures on a content store's server that the caller passes in. lieOn does the latter and
 * returns the store's settings merged with the partner's credentials, so one call prepares a test.
 */
#include "support/charityStandIn.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/crypto/crypto.hpp"
#include "platform/display/pixels.hpp"
#include "platform/net/url.hpp"
#include "support/contentStoreStandIn.hpp"
#include "support/drawnPictures.hpp"

namespace vantoro {
namespace {

constexpr int tickerSide = 128;
constexpr int shopSide = 96;
constexpr int posterSide = 200;

/// A leaf: the points nearer than `size` to two centres on either side of its vein.
bool isInLeaf(double x, double y, double size) {
  // Centres 0.6 of size off the vein leave a leaf that reaches 0.4 of size to either side and 0.8
  // of size along it, since √(1 - 0.36) = 0.8.
  const double spread = size * 0.6;
  return std::hypot(x - spread, y) < size && std::hypot(x + spread, y) < size;
}

/// The partner's check, written from its own description of the scheme: every field but the
/// signature, sorted by key, each key followed by its value, then the key; SHA-1 in hexadecimal.
bool isSigned(const std::map<std::string, std::string>& fields) {
  const auto signature = fields.find("signature");
  const auto accessID = fields.find("api_access_id");
  if (signature == fields.end() || !fields.contains("nonce") || !fields.contains("time") ||
      accessID == fields.end() || accessID->second != CharityStandIn::accessID) {
    return false;
  }
  std::string digested;
  // A std::map is walked in key order, which is the order the signature needs, so the order of
  // fields in the body does not matter. Fields a=1 and b=2 give a1b2 before the access key is
  // added.
  for (const auto& [key, value] : fields) {
    if (key != "signature") digested += key + value;
  }
  return signature->second == crypto::sha1Hex(digested + CharityStandIn::accessKey);
}

}  // namespace

CharityStandIn::CharityStandIn() {
  api_.handle("/api/*", [](const ServedRequest& request) {
    // A body counts as a form only with a trailing &, as in a=1&b=2&. The content type is matched
    // by its start, so a charset after it is accepted.
    const bool isForm =
        request.method == "POST" && request.headers.contains("content-type") &&
        request.headers.at("content-type").starts_with("application/x-www-form-urlencoded") &&
        request.body.ends_with('&');
    std::map<std::string, std::string> fields;
    // If a key is repeated, its last value is the one that gets checked.
    for (const auto& [key, value] : decodeForm(request.body)) fields[key] = value;
    if (!isForm || !isSigned(fields)) {
      return ServedReply{.status = 401, .body = R"({"error": "bad signature"})"};
    }
    return ServedReply{.body = R"({"status": "ok"})"};
  });
}

void CharityStandIn::serveCampaigns(LoopbackServer& contentStore) const {
  contentStore.serve(listPath, campaignList().dump());
  // Pictures are served under the folder that the campaign list names, so the two have to change
  // together.
  const std::string assets = fmt::format("/pmcamp/assets/{}", folder);
  contentStore.serve(assets + tickerPicture, badgePicture(tickerSide));
  contentStore.serve(assets + shopPicture, badgePicture(shopSide));
  contentStore.serve(assets + billboardPicture, posterPicture());
}

Json CharityStandIn::settings() const {
  return Json::object({{"playmobAccessID", accessID}, {"playmobAccessKey", accessKey}});
}

Json CharityStandIn::lieOn(ContentStoreStandIn& store) const {
  // Serving comes first, so the settings are handed out only once the store has the list and its
  // pictures.
  serveCampaigns(store.loopback());
  Json both = store.settings();
  both.merge(settings());
  return both;
}

Json CharityStandIn::campaignList() {
  // The icon's w and h repeat shopSide, the side that serveCampaigns draws the badge with, so the
  // list matches the real picture.
  const Json campaign = Json::object({
      {"code", "greenrows-spring"},
      {"campaignID", "spring"},
      {"folder", folder},
      {"tickerImage", tickerPicture},
      {"billboard", billboardPicture},
      {"bbTitle", "Plant a tree"},
      {"bbDesc", "Green Rows plants a tree for every row of seats that players fill."},
      {"tip", tip},
      {"shopIcon", Json::object({{"name", shopPicture}, {"w", shopSide}, {"h", shopSide}})},
      {"shopDesc", "A sapling for your venue"},
      {"shopItem", "sapling"},
  });
  // The three store names carry the same campaign, so a test sees the same content whichever of
  // them it runs as.
  return Json::object(
      {{"Ondrela",
        Json::object({{"apple", campaign}, {"google", campaign}, {"amazon", campaign}})}});
}

std::string CharityStandIn::badgePicture(int side) {
  Pixels pixels = Pixels::transparent(side, side);
  const double centre = side / 2.0;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const double dx = x + 0.5 - centre;
      const double dy = y + 0.5 - centre;
      // Pixels outside the disc are skipped and keep the transparency they began with, which makes
      // the badge round.
      if (std::hypot(dx, dy) > centre) continue;
      // The leaf leans at 45 degrees.
      const double along = (dx + dy) / std::sqrt(2.0);
      const double across = (dx - dy) / std::sqrt(2.0);
      // Sizes follow side, so one drawing serves both badges. At 128 the size is 51.2: the leaf
      // reaches about 41 along its vein and 20.5 across, well within the disc's radius of 64.
      const bool isLeaf = isInLeaf(across, along, side * 0.4);
      const bool isVein = isLeaf && std::abs(across) < side * 0.02;
      // The vein is tested first because its pixels belong to the leaf too.
      pixels.data[static_cast<std::size_t>(y) * side + x] = isVein   ? rgba(40, 110, 50)
                                                            : isLeaf ? rgba(90, 190, 80)
                                                                     : rgba(250, 244, 220);
    }
  }
  return encodedPng(pixels);
}

std::string CharityStandIn::posterPicture() {
  // Unlike the badge, the poster uses fixed pixel coordinates laid out for a side of 200, so
  // changing posterSide alone would not scale the scene.
  Pixels pixels = Pixels::transparent(posterSide, posterSide);
  for (int y = 0; y < posterSide; ++y) {
    for (int x = 0; x < posterSide; ++x) {
      const double fx = x + 0.5;
      const double fy = y + 0.5;
      std::uint32_t colour = rgba(170, 220, 245);  // The sky.
      // Whole-number division makes blocks of 20 by 12 pixels in two alternating reds: x = 25, y =
      // 150 gives 1 + 12 = 13, which is odd, so the darker one.
      if (fy > 150) colour = (x / 20 + y / 12) % 2 == 0 ? rgba(200, 60, 60) : rgba(160, 40, 40);
      const bool isTrunk = std::abs(fx - 100) < 9 && fy > 95 && fy <= 150;
      const bool isCrown = std::hypot(fx - 100, fy - 75) < 45;
      if (isTrunk) colour = rgba(120, 80, 40);
      // The crown reaches down to 120 and the trunk starts at 95, so painting the crown last hides
      // the trunk's top. Each 23rd diagonal is darker, which gives the leaves some texture.
      if (isCrown) colour = (x + y) % 23 == 0 ? rgba(60, 150, 60) : rgba(80, 180, 70);
      pixels.data[static_cast<std::size_t>(y) * posterSide + x] = colour;
    }
  }
  return encodedPng(pixels);
}

}  // namespace vantoro
