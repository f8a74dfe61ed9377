#include "support/contentStoreStandIn.hpp"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "support/gameServerStandIn.hpp"
#include "support/testPlatform.hpp"

namespace vantoro {
namespace {

constexpr const char* advertFile = "promo_Mirrowen.png";

std::string readBuilt(const std::string& name) {
  std::ifstream file(builtResourceDirectory() / name, std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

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
  const Json entry = Json::object({{"providerList", std::move(providerList)}, {"odds", odds}});
  Json stores = Json::object();
  for (const char* store : {"apple", "google", "amazon", "firetv", "androidtv"}) {
    stores.set(store, entry);
  }
  return Json::object({{"Ondrela", Json::object({{"default", stores}})}}).dump();
}

}  // namespace

ContentStoreStandIn::ContentStoreStandIn() {
  // Every billboard source in turn, and the video networks in two orders.
  loopback_.serve("/adHandler/billboardAdHandler_v2.json",
                  rotation(Json::array({Json::array({"vantoro"}), Json::array({"traded"}),
                                        Json::array({"playmob"}), Json::array({"pubnative"})}),
                           Json::array({30, 40, 50, 100})));
  const Json videos = Json::array({Json::array({"vungle", "adcolony", "chartboostvideo"}),
                                   Json::array({"adcolony", "chartboostvideo", "vungle"})});
  for (const char* file : {"allAdHandlers_v2.json", "lockAdHandlers.json"}) {
    loopback_.serve(fmt::format("/adHandler/{}", file), rotation(videos, Json::array({50, 100})));
  }
  loopback_.serve("/adHandler/adTokenAdHandler.json",
                  rotation(Json::array({Json::array({"chartboost"})}), Json::array({100})));
  loopback_.serve(
      newsPath, fmt::format(R"({{"all": {{"all": [["{}", 2, [0.1, 0.6, 0.9, 1]]]}}}})", newsLine));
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
  loopback_.serve("/adHandler/adTokenDataServer.json",
                  R"({"1": {"pos": 3}, "2": {"pos": 6}, "3": {"pos": 12}})");
}

Json ContentStoreStandIn::settings() const {
  return Json::object({{"s3Path", loopback_.url("/")}});
}

void ContentStoreStandIn::announceCatalogue(GameServerStandIn& gameServer) const {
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
    if (!record.has("logtab")) continue;
    const std::string banner =
        key == "Zimra" ? downloadedBanner : record["logtab"].item(1).stringOr();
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
