/*
 * Fills a loopback server with what the game fetches from its content store: advert rotations,
 * news, a catalogue, advert lists and their pictures. The constructor builds and serves all of it
 * once, partly from the built resources and partly from posters computed pixel by pixel. The
 * catalogue is the built one with some entries replaced, and the game learns of it through the
 * game server, once announceCatalogue() has been called. The lists name their pictures by the same
 * constants that the constructor serves them under, so the two must change together.
 */
#include "support/contentStoreStandIn.hpp"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "support/drawnPictures.hpp"
#include "support/gameServerStandIn.hpp"
#include "support/testPlatform.hpp"

namespace vantoro {
namespace {

constexpr const char* advertFile = "promo_Mirrowen.png";

// A file that cannot be opened gives an empty text and no error, so a wrong name shows up only as
// an empty body.
std::string readBuilt(const std::string& name) {
  std::ifstream file(builtResourceDirectory() / name, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// The fields are told apart by their place, so the order matters. Key "Zimra" gives the package
// "com.vantoro.Zimra" and a link ending in "/get/Zimra".
Json logtab(const std::string& banner, const std::string& key, const std::string& iTunesID) {
  const std::string package = "com.vantoro." + key;
  return Json::array({banner, package, "", "https://vantoro.example/get/" + key, iTunesID,
                      "amzn://apps/android?p=" + package});
}

/// The recommended advert, for every shop and both televisions.
Json advertRows() {
  return Json::array(
      {Json::array({"partners/", advertFile, 768, 182, "https://vantoro.example/get/Mirrowen",
                    "market://details?id=com.vantoro.Mirrowen",
                    "amzn://apps/android?p=com.vantoro.Mirrowen", "Mirrowen", true, true})});
}

/// A rotation of the advert sources that is the same in every country and every shop.
std::string rotation(Json providerList, Json odds) {
  // Each caller gives as many odds as provider lists, matched by place, and the last of them is
  // 100.
  const Json entry = Json::object({{"providerList", std::move(providerList)}, {"odds", odds}});
  Json stores = Json::object();
  for (const char* store : {"apple", "google", "amazon", "firetv", "androidtv"}) {
    stores.set(store, entry);
  }
  // From the outside in, the levels are the edition, "default", the shop, and then the same entry
  // for each shop.
  return Json::object({{"Ondrela", Json::object({{"default", stores}})}}).dump();
}

constexpr int posterSide = 200;
constexpr const char* houseEditions[] = {"Ondrela", "Zimra", "Kestova", "Corrandel", "Plovant"};

Json houseRow(const std::string& key, const char* body, const char* button = nullptr) {
  // Nine fields, and a tenth only when there is a button. The empty value at the end holds the
  // ninth place, so that the button lands in the tenth.
  Json row = Json::array(
      {fmt::format("ad_{}.png", key), posterSide, posterSide, "https://vantoro.example/get/" + key,
       "https://vantoro.example/get/" + key, "Vantoro: " + key, body, key, Json()});
  if (button) row.append(button);
  return row;
}

Json tradedRow(const char* picture, const std::string& package, const char* headline,
               const char* body, const char* game, const char* button) {
  return Json::array({"partners/", picture, posterSide, posterSide,
                      "https://apps.example/" + package, "market://details?id=" + package,
                      "amzn://apps/android?p=" + package, headline, body, game, true, button});
}

/// A lantern glowing over a dark field under a dusk sky, striped like the venue's seats.
std::uint32_t lanternPixel(double x, double y) {
  // The distance from the lantern's middle at (100, 92), used for the sky. The shapes are tested
  // from front to back and the first that fits gives the colour, so their order is what covers
  // what.
  const double glow = std::hypot(x - 100, y - 92);
  if (std::abs(x - 100) < 3 && y > 40 && y < 62) return rgba(60, 50, 70);  // The hook.
  if (std::abs(x - 100) < 22 && std::abs(y - 92) < 30) {
    // The light is 14 by 22 from the middle and the lantern 22 by 30, which leaves a frame 8
    // pixels wide all round.
    return std::abs(x - 100) < 14 && std::abs(y - 92) < 22 ? rgba(255, 214, 110) : rgba(90, 60, 40);
  }
  if (y > 150) {
    // A chequered field with cells of 25 by 10. At (30, 155) the sum is 1 + 15, even, for the
    // first colour; at (55, 155) it is 2 + 15, odd, for the second.
    return (static_cast<int>(x) / 25 + static_cast<int>(y) / 10) % 2 == 0 ? rgba(40, 70, 60)
                                                                          : rgba(30, 55, 50);
  }
  // Falls by one for each pixel of distance and stays at 0 from 90 on. At 40 pixels it is 50,
  // which gives the colour (170, 100, 85).
  const int warmth = static_cast<int>(std::max(0.0, 90 - glow));
  return rgba(std::min(255, 70 + warmth * 2), std::min(255, 50 + warmth), 110 - warmth / 2);
}

/// Three trees in a row with red apples, over green grass and a blue sky.
std::uint32_t orchardPixel(double x, double y) {
  for (const double centre : {45.0, 100.0, 155.0}) {
    // The crown is tested before its trunk, so it hides the top of the trunk, which starts at 110
    // while the crown reaches down to 117.
    const double crown = std::hypot(x - centre, y - 85);
    if (crown < 32) {
      // Spots of radius 4 on a grid of 19 by 17 that spans the whole picture, one of them around
      // (40, 90). The grid does not start anew at each tree, so the trees carry their apples in
      // different places.
      const bool isApple = std::hypot(std::fmod(x + 7, 19) - 9, std::fmod(y + 3, 17) - 8) < 4;
      return isApple ? rgba(215, 45, 50) : rgba(70, 160, 60);
    }
    if (std::abs(x - centre) < 6 && y >= 110 && y < 150) return rgba(110, 75, 40);
  }
  // Comes after the trees, so the trunks, which end at 150, stand a little way into the grass.
  if (y >= 145) return rgba(120, 190, 80);
  return y < 30 && std::hypot(x - 170, y - 22) < 14 ? rgba(255, 225, 90) : rgba(150, 205, 240);
}

}  // namespace

Json ContentStoreStandIn::houseList() {
  Json rows = Json::array();
  const char* bodies[] = {"The venue where every seat is a question.",
                          "A new venue of questions is waiting for its crowd.",
                          "Eighteen fresh blocks of questions to fill with fans.",
                          "Another house to pack, one right answer at a time.",
                          "Bring the crowd to a whole new stage of questions."};
  // The texts are matched to the editions by index, so a new edition needs a text as well, or this
  // reads past the end. Only the last, Plovant, gets a button.
  for (std::size_t index = 0; index < std::size(houseEditions); ++index) {
    rows.append(
        houseRow(houseEditions[index], bodies[index], index == 4 ? "Take a seat" : nullptr));
  }
  return Json::object({{"Ondrela", rows}});
}

Json ContentStoreStandIn::tradedList() {
  return Json::object(
      {{"Ondrela",
        Json::array({tradedRow(lanternPoster, "com.lanternfield.game", "Lanternfield",
                               "Light every lantern in the field before the night is over.",
                               "Lanternfield", "Light it up"),
                     tradedRow(orchardPoster, "com.orchardhop.game", "Orchard Hop",
                               "Hop from tree to tree and pick the ripest apples.", "OrchardHop",
                               "Start picking")})}});
}

std::string ContentStoreStandIn::tradedPoster(const std::string& name) {
  // Any name other than the lantern's gives the orchard.
  const auto colourAt = name == lanternPoster ? lanternPixel : orchardPixel;
  Pixels pixels = Pixels::transparent(posterSide, posterSide);
  for (int y = 0; y < posterSide; ++y) {
    for (int x = 0; x < posterSide; ++x) {
      // Rows lie one after another from the top. The half samples the middle of each pixel, so
      // columns 99 and 100 lie equally far from a centre at 100.
      pixels.data[static_cast<std::size_t>(y) * posterSide + x] = colourAt(x + 0.5, y + 0.5);
    }
  }
  return encodedPng(pixels);
}

ContentStoreStandIn::ContentStoreStandIn() {
  // Every billboard source in turn, and the video networks in two orders.
  loopback_.serve("/adHandler/billboardAdHandler_v2.json",
                  rotation(Json::array({Json::array({"vantoro"}), Json::array({"traded"}),
                                        Json::array({"playmob"}), Json::array({"pubnative"})}),
                           Json::array({30, 40, 50, 100})));
  const Json videos = Json::array({Json::array({"vungle", "adcolony", "chartboostvideo"}),
                                   Json::array({"adcolony", "chartboostvideo", "vungle"})});
  // Both files get the same two orders, with the odds 50 and 100.
  for (const char* file : {"allAdHandlers_v2.json", "lockAdHandlers.json"}) {
    loopback_.serve(fmt::format("/adHandler/{}", file), rotation(videos, Json::array({50, 100})));
  }
  loopback_.serve("/adHandler/adTokenAdHandler.json",
                  rotation(Json::array({Json::array({"chartboost"})}), Json::array({100})));
  // The doubled braces stand for single ones in the JSON; the one plain pair takes the line.
  loopback_.serve(
      newsPath, fmt::format(R"({{"all": {{"all": [["{}", 2, [0.1, 0.6, 0.9, 1]]]}}}})", newsLine));
  // This path is what "catalogPath" and "catalog" in announceCatalogue() add up to, here
  // "/catLists/1.02.00.json".
  loopback_.serve(fmt::format("/catLists/{}.json", catalogueVersion), catalogueText());
  loopback_.serve(fmt::format("/catLists/downloads/{}", downloadedBanner), bannerPicture());
  loopback_.serve("/adHandler/tradedCatalogAds.json",
                  Json::object({{"Ondrela", advertRows()}}).dump());
  loopback_.serve(fmt::format("/cross_pr/partners/{}", advertFile), advertPicture());
  // The television home pictures, which a television fetches at start-up.
  for (const char* file : {"Home_AndroidTV.png", "Home_FireTV.png"}) {
    loopback_.serve(fmt::format("/catLists/downloads/{}", file),
                    readBuilt(fmt::format("images/{}", file)));
  }
  loopback_.serve(houseListPath, houseList().dump());
  for (const char* key : houseEditions) {
    const std::string poster = fmt::format("ad_{}.png", key);
    loopback_.serve(fmt::format("/catLists/downloads/pubnative/{}", poster),
                    readBuilt("images/" + poster));
  }
  loopback_.serve(tradedListPath, tradedList().dump());
  for (const char* poster : {lanternPoster, orchardPoster}) {
    loopback_.serve(fmt::format("/cross_pr/partners/{}", poster), tradedPoster(poster));
  }
  loopback_.serve("/adHandler/adTokenDataServer.json",
                  R"({"1": {"pos": 3}, "2": {"pos": 6}, "3": {"pos": 12}})");
}

Json ContentStoreStandIn::settings() const {
  return Json::object({{"s3Path", loopback_.url("/")}});
}

void ContentStoreStandIn::announceCatalogue(GameServerStandIn& gameServer) const {
  // Captures nothing of this store, and reads the latest version at each call, so a test may
  // change that later.
  gameServer.handle("getLatestVersionCatalog", [](const GameServerCall&, GameServerData& data) {
    return Json::object({{"version", data.latestVersion},
                         {"catalog", catalogueVersion},
                         {"catalogPath", "catLists"}});
  });
}

std::string ContentStoreStandIn::catalogueText() {
  Json catalogue = Json::parseOrNull(readBuilt("catalogue/catalogue.json"));
  catalogue.set("catalogVersionNumber", Json::array({catalogueVersion, "en"}));
  catalogue.set("downloads", Json::array({downloadedBanner}));
  catalogue.set("comingsoon", Json::array({"Talbrisk"}));
  catalogue.set("adverts", advertRows());
  for (const auto& [key, record] : Json(catalogue).members()) {
    // Entries without a "logtab", such as the lists set above, stay as they are.
    if (!record.has("logtab")) continue;
    const std::string banner =
        key == "Zimra" ? downloadedBanner : record["logtab"].item(1).stringOr();
    // A server id of 7 gives "1007"; a record without one gives "1000".
    catalogue.edit(key).set(
        "logtab", logtab(banner, key, std::to_string(1000 + record["serverid"].intOr(0))));
  }
  Json& mirrowen = catalogue.edit("Mirrowen");
  mirrowen.set("complete", false);
  mirrowen.set("platformLive", Json::object());
  return catalogue.dump();
}

std::string ContentStoreStandIn::advertPicture() {
  return readBuilt("images/banner_Mirrowen.png");
}

std::string ContentStoreStandIn::bannerPicture() {
  return readBuilt("images/banner_Zimra.png");
}

}  // namespace vantoro
