/*
 * Answers advert requests on a loopback server and paints the pictures those adverts refer to. The
 * constructor draws the icons and the cover as PNG data and registers them, then installs the
 * handler that picks an advert for each accepted request. Tests merge settings() into their own to
 * reach it, and read the requests and beacons it received afterwards. The painters work in a frame
 * of unit sides with y growing downwards, and later shapes cover earlier ones.
 */
#include "support/advertPartnerStandIn.hpp"

#include <cmath>
#include <functional>

#include "platform/display/pixels.hpp"

namespace vantoro {
namespace {

constexpr int iconSide = 200;

std::uint32_t rgba(int red, int green, int blue) {
  // Red goes in the lowest byte and full alpha in the highest: rgba(121, 0, 71) gives 0xff470079.
  return static_cast<std::uint32_t>(red) | static_cast<std::uint32_t>(green) << 8 |
         static_cast<std::uint32_t>(blue) << 16 | 0xffu << 24;
}

std::string paint(int width, int height, const std::function<std::uint32_t(double, double)>& at) {
  Pixels pixels = Pixels::transparent(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The added half samples each pixel at its centre: a width of 200 gives x from 0.0025 to
      // 0.9975.
      pixels.data[static_cast<std::size_t>(y) * width + x] =
          at((x + 0.5) / width, (y + 0.5) / height);
    }
  }
  return pixels.encode(Pixels::Format::png).value_or("");
}

/// A five-pointed star of that radius about a centre, in a frame of unit sides.
bool isInStar(double x, double y, double cx, double cy, double radius) {
  // The quarter turn puts a tip straight up, and adding 4π keeps fmod's argument positive. Within
  // each fifth of the circle, reach falls from the full radius at the tips to 0.45 of it halfway
  // between them.
  const double angle = std::atan2(y - cy, x - cx) + M_PI / 2;
  const double sector = std::fmod(angle + 4 * M_PI, 2 * M_PI / 5) - M_PI / 5;
  const double reach = radius * (0.45 + 0.55 * std::abs(sector) / (M_PI / 5));
  return std::hypot(x - cx, y - cy) < reach;
}

/// The venue's colours: a plum stage under a spotlight, a gold star, rows of red seats below.
std::uint32_t stageAt(double x, double y, double starX) {
  std::uint32_t colour = rgba(121, 0, 71);
  // The beam starts at y = 0.05 and widens downwards: at y = 0.5 it reaches 0.2025 to either side.
  if (std::abs(x - starX) < (y - 0.05) * 0.45 && y < 0.7) colour = rgba(158, 0, 93);
  if (isInStar(x, y, starX, 0.38, 0.2)) colour = rgba(255, 204, 51);
  if (y > 0.7) {
    const bool isSeat = std::fmod(x * 12, 1.0) < 0.8 && std::fmod(y * 24, 1.0) < 0.6;
    colour = isSeat ? rgba(200, 40, 60) : rgba(70, 0, 40);
  }
  return colour;
}

/// A magnifying glass over rows of seats, one of them lit.
std::uint32_t seatHuntAt(double x, double y) {
  const bool isSeat = std::fmod(x * 8, 1.0) < 0.75 && std::fmod(y * 8, 1.0) < 0.55;
  std::uint32_t colour = isSeat ? rgba(200, 40, 60) : rgba(250, 236, 210);
  // Counted from zero, this is column 4 of row 3, which puts the lit seat inside the ring drawn
  // below.
  if (isSeat && static_cast<int>(x * 8) == 4 && static_cast<int>(y * 8) == 3) {
    colour = rgba(255, 204, 51);
  }
  const double ring = std::hypot(x - 0.55, y - 0.42);
  if (ring > 0.22 && ring < 0.27) colour = rgba(121, 0, 71);
  const bool isHandle = x < 0.4 && y > 0.55 && std::abs((x - 0.4) + (y - 0.58)) < 0.05 && x > 0.12;
  if (isHandle) colour = rgba(121, 0, 71);
  return colour;
}

}  // namespace

const std::vector<AdvertPartnerStandIn::Promotion>& AdvertPartnerStandIn::promotions() {
  static const std::vector<Promotion> all{
      {"Encore Night", "A live quiz show every Friday, with the whole venue playing along.",
       "/icons/2025/spring/encore/night/v1.png", "https://encore.example/get"},
      {"Seat Hunt", "Find the one lit seat in a sold-out house, faster than your friends.",
       "/icons/seat_hunt.png", "https://seathunt.example/get"},
  };
  return all;
}

AdvertPartnerStandIn::AdvertPartnerStandIn() {
  server_.serve(promotions()[0].iconPath,
                paint(iconSide, iconSide, [](double x, double y) { return stageAt(x, y, 0.5); }));
  server_.serve(promotions()[1].iconPath, paint(iconSide, iconSide, seatHuntAt));
  // The star's centre moves with x, so x - starX is 0.6x - 0.3: still zero in the middle, but the
  // star and beam come out wider by 1 / 0.6.
  server_.serve(coverPath, paint(coverWidth, coverHeight,
                                 [](double x, double y) { return stageAt(x, y, 0.3 + 0.4 * x); }));
  server_.serve("/beacon/impression", "");
  server_.handle(promotionsPath, [this](const ServedRequest& request) {
    const auto token = request.fields.find("app_token");
    if (token == request.fields.end() || token->second != appToken) {
      return ServedReply{.body = R"({"status": "ok", "ads": []})"};
    }
    // served_ moves only for accepted requests, so a refused one does not disturb the turns: 0
    // gives the first advert, 1 the second, 2 the first again.
    const Promotion& promotion = promotions()[served_++ % promotions().size()];
    // The beacon carries the title's first four characters, Enco or Seat, which tell the adverts
    // apart and need no escaping in a URL.
    const Json advert = Json::object({
        {"title", promotion.title},
        {"description", promotion.description},
        {"icon_url", server_.url(promotion.iconPath)},
        {"click_url", promotion.clickUrl},
        {"beacons",
         Json::array({Json::object(
             {{"type", "impression"},
              {"url", server_.url("/beacon/impression?ad=" + promotion.title.substr(0, 4))}})})},
    });
    return ServedReply{.body =
                           Json::object({{"status", "ok"}, {"ads", Json::array({advert})}}).dump()};
  });
}

Json AdvertPartnerStandIn::settings() const {
  // The setting takes the host without its scheme, so everything up to and including the // is cut
  // off.
  const std::string base = server_.url();
  return Json::object(
      {{"advertPartner", base.substr(base.find("//") + 2)}, {"pubSecurity", appToken}});
}

}  // namespace vantoro
