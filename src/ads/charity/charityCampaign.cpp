/*
 * Turns one entry of the campaign list, found by edition and then by shop, into a checked
 * campaign. Names and sizes are tested here, before the partner code builds paths from them, and
 * whatever fails is emptied rather than failing the whole campaign.
 */
#include "ads/charity/charityCampaign.hpp"

#include "ads/rowChecks.hpp"
#include "platform/files/fileNames.hpp"
#include "platform/json/json.hpp"
#include "shared/state/gameConfig.hpp"

namespace vantoro {
namespace {

std::string textOf(const Json& campaign, std::string_view key) {
  return textOf(campaign[key]);
}

std::string pictureName(const Json& campaign, std::string_view key) {
  std::string name = textOf(campaign, key);
  // An empty name stands for no picture, whether the key was absent or its name was refused.
  return isPlainPictureName(name) ? name : std::string();
}

std::optional<CampaignPicture> shopIconOf(const Json& icon) {
  if (!icon.isObject()) return std::nullopt;
  const std::string name = pictureName(icon, "name");
  const auto width = pictureSide(icon["w"]);
  const auto height = pictureSide(icon["h"]);
  // The icon needs all three parts: with a good name and width but no height there is none, though
  // the shop texts still stand.
  if (name.empty() || !width || !height) return std::nullopt;
  return CampaignPicture{
      .name = name, .width = static_cast<double>(*width), .height = static_cast<double>(*height)};
}

}  // namespace

AppStore charityStoreOf(const GameConfig& config) {
  // Amazon is asked about first, so a build that is both Amazon and Android gets Amazon's
  // campaign.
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
  // The folder is part of every picture's download path, so without a usable one no picture can be
  // fetched. The texts do not depend on it and stay.
  if (!isPlainFolder(read.folder)) {
    read.folder.clear();
    read.tickerImage.clear();
    read.billboard.clear();
    read.shopIcon.reset();
  }
  return read;
}

}  // namespace vantoro
