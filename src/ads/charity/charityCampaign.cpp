#include "ads/charity/charityCampaign.hpp"

#include <cmath>

#include "platform/files/fileNames.hpp"
#include "platform/json/json.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/util/text.hpp"

namespace vantoro {
namespace {

/// Larger than any picture of the game is shown.
constexpr double largestSide = 4096;

std::string textOf(const Json& campaign, std::string_view key) {
  const Json& value = campaign[key];
  return value.isString() ? value.stringOr() : std::string();
}

/// Pieces joined by "/", each a plain name, with or without a closing "/".
bool isPlainFolder(std::string_view folder) {
  if (folder.empty()) return true;
  if (folder.starts_with('/')) return false;
  if (folder.ends_with('/')) folder.remove_suffix(1);
  return std::ranges::all_of(split(folder, "/"),
                             [](const std::string& piece) { return isPlainFileName(piece); });
}

std::string pictureName(const Json& campaign, std::string_view key) {
  std::string name = textOf(campaign, key);
  return isPlainPictureName(name) ? name : std::string();
}

std::optional<double> sideOf(const Json& value) {
  if (!value.isNumber()) return std::nullopt;
  const double side = value.numberOr(0);
  if (!std::isfinite(side) || side < 1 || side > largestSide || side != std::floor(side)) {
    return std::nullopt;
  }
  return side;
}

std::optional<CampaignPicture> shopIconOf(const Json& icon) {
  if (!icon.isObject()) return std::nullopt;
  const std::string name = pictureName(icon, "name");
  const auto width = sideOf(icon["w"]);
  const auto height = sideOf(icon["h"]);
  if (name.empty() || !width || !height) return std::nullopt;
  return CampaignPicture{.name = name, .width = *width, .height = *height};
}

}  // namespace

AppStore charityStoreOf(const GameConfig& config) {
  if (config.isAmazon) return AppStore::amazon;
  return config.isAndroid() ? AppStore::google : AppStore::apple;
}

std::optional<CharityCampaign> readCampaign(const Json& list, std::string_view editionKey,
                                            AppStore store) {
  const Json& campaign = list[editionKey][toText(store)];
  if (!campaign.isObject()) return std::nullopt;
  CharityCampaign read{.code = textOf(campaign, "code"),
                       .folder = textOf(campaign, "folder"),
                       .tickerImage = pictureName(campaign, "tickerImage"),
                       .billboard = pictureName(campaign, "billboard"),
                       .bbTitle = textOf(campaign, "bbTitle"),
                       .bbDesc = textOf(campaign, "bbDesc"),
                       .tip = textOf(campaign, "tip"),
                       .shopIcon = shopIconOf(campaign["shopIcon"]),
                       .shopDesc = textOf(campaign, "shopDesc"),
                       .shopItem = textOf(campaign, "shopItem"),
                       .campaignID = textOf(campaign, "campaignID")};
  if (!isPlainFolder(read.folder)) {
    read.folder.clear();
    read.tickerImage.clear();
    read.billboard.clear();
    read.shopIcon.reset();
  }
  return read;
}

}  // namespace vantoro
