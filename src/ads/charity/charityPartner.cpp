/*
 * Keeps the current charity campaign and announces its tip and ticker picture. The saved list is
 * read at construction; update() downloads a newer one, and both ways end in takeUp(), which
 * replaces the campaign and looks for its pictures. A picture found whole on disk or just
 * downloaded goes through the same arrival step, which sets the campaign's flags.
 */
#include "ads/charity/charityPartner.hpp"

#include "ads/charity/charityCampaign.hpp"
#include "platform/files/files.hpp"
#include "platform/json/json.hpp"
#include "platform/platform.hpp"
#include "shared/catalogue/downloads.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/storage/jsonHandler.hpp"

namespace vantoro {
namespace {

constexpr std::string_view listPath = "/pmcamp/pmCampaigns_v2.json";
constexpr std::string_view picturesPath = "/pmcamp/assets/";

}  // namespace

CharityPartner::CharityPartner(const Context& context)
    : context_(context),
      store_(charityStoreOf(context.config)),
      listScope_(context.scheduler),
      pictureScope_(context.scheduler) {
  // A developer's simulator starts without the saved campaign, to see a download take effect.
  const bool skipsSavedList = context.config.isDebug && context.config.isSimulator;
  const Json list = skipsSavedList ? Json() : context.jsonHandler.loadFile(campaignListFile);
  // A list without a campaign gives an empty one, which still goes through takeUp() so that the
  // old tip and pictures are dropped.
  takeUp(readCampaign(list, context.unique.key(), store_).value_or(CharityCampaign{}));
}

void CharityPartner::update() {
  const Clock::PreciseTime now = context_.platform.clock.preciseNow();
  // The time is noted as a download starts, so a failed one also holds off the next. At exactly 10
  // s the call still returns.
  if (lastDownload_ && now - *lastDownload_ <= campaignRefreshSpan) return;
  lastDownload_ = now;
  const Downloads& downloads = context_.downloads;
  context_.downloads.fetchJson(
      listScope_,
      {.url = downloads.freshContentUrl(listPath, FreshQuery::fraction),
       .file = std::string(campaignListFile)},
      [this](bool isSaved) {
        if (!isSaved) return;
        const Json list = context_.jsonHandler.loadFile(campaignListFile);
        takeUp(readCampaign(list, context_.unique.key(), store_).value_or(CharityCampaign{}));
      },
      [](const Json& list) { return list.isObject(); });
}

void CharityPartner::takeUp(CharityCampaign campaign) {
  // Cleared before the campaign changes, or a late picture of the old one could set a flag on the
  // new one.
  pictureScope_.clear();
  campaign_ = std::move(campaign);
  tipPublished.emit(campaign_.tip.empty() ? std::nullopt : std::optional(campaign_.tip));
  std::vector<std::string> names;
  for (const std::string& name : {campaign_.tickerImage, campaign_.billboard,
                                  campaign_.shopIcon ? campaign_.shopIcon->name : ""}) {
    // A file that serves two uses is asked for once; pictureArrived() then sets both flags.
    if (!name.empty() && std::ranges::find(names, name) == names.end()) names.push_back(name);
  }
  for (const std::string& name : names) fetchPicture(name);
}

void CharityPartner::fetchPicture(const std::string& name) {
  if (isWholePicture(name)) return pictureArrived(name);
  // Folder and name are joined as they are: "a/" and "b.png" give "/pmcamp/assets/a/b.png".
  const std::string path = std::string(picturesPath) + campaign_.folder + name;
  context_.downloads.fetchPicture(
      pictureScope_,
      {.url = context_.downloads.contentUrl(path), .file = name, .directory = Directory::temporary},
      [this, name](bool isSaved) {
        if (isSaved) pictureArrived(name);
      });
}

bool CharityPartner::isWholePicture(const std::string& name) const {
  const auto bytes = context_.platform.files.read(name, Directory::temporary);
  return bytes && Downloads::isWholePicture(*bytes);
}

void CharityPartner::pictureArrived(const std::string& name) {
  // Two pictures of a campaign may be one file.
  if (campaign_.shopIcon && campaign_.shopIcon->name == name) campaign_.hasShopIcon = true;
  if (campaign_.billboard == name) campaign_.hasBillboard = true;
  // The exchange lets the signal out once for a campaign, even if the same picture arrives again.
  if (campaign_.tickerImage == name && !std::exchange(campaign_.hasTicker, true)) {
    tickerPictureArrived.emit(name);
  }
}

std::unique_ptr<PlaymobManager> makeCharityPartner(const Context& context) {
  return std::make_unique<CharityPartner>(context);
}

}  // namespace vantoro
