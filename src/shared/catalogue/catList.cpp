#include "shared/catalogue/catList.hpp"

#include <set>

#include "platform/device/settings.hpp"
#include "platform/files/files.hpp"
#include "platform/platform.hpp"
#include "shared/catalogue/catalogueReader.hpp"
#include "shared/catalogue/catalogueRules.hpp"
#include "shared/catalogue/downloads.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/storage/jsonHandler.hpp"

namespace vantoro {
namespace {

constexpr const char* catalogueFile = "catListDownload.json";
constexpr const char* tradedAdvertsFile = "tradedCatalogAds.json";
constexpr Milliseconds catalogueTimeout = 6s;
constexpr Milliseconds tradedTimeout = 3s;
/// Of the catalogue's setting in the profile.
constexpr const char* tvOfferwallKey = "useTVOfferwall";

constexpr std::pair<std::vector<std::string> Catalogue::*, const char*> assetFolders[] = {
    {&Catalogue::downloads, "/catLists/downloads/"},
    {&Catalogue::gameAssetdownloads, "/catLists/downloads/gameNameAssets/"},
    {&Catalogue::pubAdDownloads, "/catLists/downloads/pubnative/"},
};

}  // namespace

CatList::CatList(Platform& platform, const GameConfig& config, const VisibleArea& screen,
                 const Edition& unique, JsonHandler& jsonHandler, Downloads& downloads)
    : platform_(platform),
      config_(config),
      screen_(screen),
      unique_(unique),
      jsonHandler_(jsonHandler),
      downloads_(downloads),
      reader_(std::make_unique<CatalogueReader>(platform)),
      startUp_(fitToBuild(chooseCatalogue())),
      tradedAdverts_(storedTradedAdverts().value_or(std::vector<AdvertRow>())),
      scope_(platform.scheduler) {
  fetchMissingAssets(startUp_);
  copySettings();
}

CatList::~CatList() = default;

const Catalogue& CatList::builtIn() const {
  return reader_->builtIn();
}

const CatalogueEntry& CatList::ownEntry() const {
  return *startUp_.entry(unique_.key());
}

std::optional<PictureFile> CatList::findPicture(const std::string& name) const {
  if (!isPlainPictureName(name)) return std::nullopt;
  for (const PictureFile& picture :
       {PictureFile{name, Directory::documents}, PictureFile{"images/" + name}}) {
    if (platform_.files.exists(picture.file, picture.directory)) return picture;
  }
  return std::nullopt;
}

void CatList::update(const std::optional<std::string>& catalogPath,
                     const std::optional<std::string>& version) {
  if (isDeveloperSwitchOn("skipCatalogueUpdate") || !catalogPath || !version ||
      *version < builtIn().catalogVersionNumber || !isPlainFileName(*version)) {
    return;
  }
  downloads_.fetchJson(
      scope_,
      {.url = downloads_.freshContentUrl("/catLists/" + *version + ".json"),
       .file = catalogueFile,
       .timeout = catalogueTimeout},
      [this](const Downloads::Outcome& outcome) {
        if (outcome.isSaved) receiveCatalogue();
        // Any answer counts as the catalogue's arrival, even one that was not kept; a transfer
        // that the network lost is dropped with all that would follow it.
        if (outcome.isAnswered) updateTradedAdverts();
      },
      [](const Json& document) { return document.isObject() && !document.empty(); });
}

void CatList::updateTradedAdverts() {
  downloads_.fetchJson(scope_,
                       {.url = downloads_.contentUrl("/adHandler/tradedCatalogAds.json"),
                        .file = tradedAdvertsFile,
                        .timeout = tradedTimeout},
                       [this](const Downloads::Outcome& outcome) {
                         if (!outcome.isAnswered) return;
                         if (auto rows = outcome.isSaved ? storedTradedAdverts() : std::nullopt) {
                           tradedAdverts_ = *rows;
                           updateAdverts(std::move(*rows));
                         }
                         fetchAdvertPictures(tradedAdverts_, tradedTimeout);
                       });
}

void CatList::updateAdverts(std::vector<AdvertRow> rows) {
  Catalogue& catalogue = downloaded_ ? *downloaded_ : startUp_;
  catalogue.adverts = advertsForShop(std::move(rows), config_);
  fetchAdvertPictures(catalogue.adverts, catalogueTimeout);
}

Catalogue CatList::chooseCatalogue() {
  const std::string& builtInVersion = builtIn().catalogVersionNumber;
  if (isDeveloperSwitchOn("exportCatalogue")) {
    jsonHandler_.saveData(reader_->builtInDocument(), builtInVersion + ".json");
  } else if (const Json stored = jsonHandler_.loadFile(catalogueFile);
             stored["catalogVersionNumber"].item(1).stringOr() >= builtInVersion) {
    return reader_->read(stored);
  }
  Catalogue catalogue = builtIn();
  catalogue.adverts = advertsForShop(catalogue.adverts, config_);
  return catalogue;
}

Catalogue CatList::fitToBuild(Catalogue catalogue) const {
  // While it exports the built-in catalogue, the simulator keeps the completion flags as built.
  if (!config_.isSimulator || !isDeveloperSwitchOn("exportCatalogue")) {
    markLiveEditions(catalogue, livePlatformOf(config_, screen_));
  }
  const std::string ownKey = unique_.key();
  // The pages read our own entry whatever the catalogue holds, so one that lacks it takes ours.
  if (const CatalogueEntry* ours = builtIn().entry(ownKey)) {
    catalogue.entries.try_emplace(ownKey, *ours);
  }
  adoptOwnEdition(catalogue, ownKey);
  // A downloaded catalogue too: its phrases name the power-ups as the other editions do, and they
  // are shown as soon as it is applied, beside buttons that name them otherwise.
  if (unique_.is(EditionKey::fenwarra)) overwriteStrings(catalogue);
  // Nobody sees a catalogue before it has been applied.
  catalogue.downloadSuccess = true;
  return catalogue;
}

void CatList::receiveCatalogue() {
  awaitingAssets_ = fitToBuild(reader_->read(jsonHandler_.loadFile(catalogueFile)));
  if (!fetchMissingAssets(*awaitingAssets_)) apply();
}

bool CatList::fetchMissingAssets(const Catalogue& catalogue) {
  if (downloads_.s3Path().empty()) return false;
  bool isAnyMissing = false;
  for (const auto& [list, folder] : assetFolders) {
    for (const std::string& file : catalogue.*list) {
      if (platform_.files.exists(file) || answeredAssets_.contains(file)) continue;
      isAnyMissing = true;
      // One on its way for an earlier catalogue ends the wait of this one too; one that was lost
      // on the way is asked for again.
      if (!pendingAssets_.insert(file).second) continue;
      downloads_.fetchPicture(
          scope_,
          {.url = downloads_.contentUrl(folder + file), .file = file, .timeout = catalogueTimeout},
          [this, file](const Downloads::Outcome& outcome) {
            // A reply of any kind ends the wait for the picture, even an error page that was not
            // kept, and no later catalogue of this run asks for it again. Without one the picture
            // stays awaited, and this run applies nothing more; a later catalogue and the next
            // start ask for it again.
            pendingAssets_.erase(file);
            if (!outcome.isAnswered) {
              lostAssets_.insert(file);
              return;
            }
            answeredAssets_.insert(file);
            if (pendingAssets_.empty() && lostAssets_.empty()) apply();
          });
    }
  }
  return isAnyMissing;
}

void CatList::apply() {
  if (awaitingAssets_) downloaded_ = std::exchange(awaitingAssets_, std::nullopt);
  copySettings();
  applied.emit(current());
}

void CatList::copySettings() {
  const Catalogue& catalogue = current();
  useTVOfferwall_ = catalogue.useTVOfferwall.value_or(useTVOfferwall_);
  disableRatings_ |= catalogue.disableRatings;
}

void CatList::readProfile(const Json& profile) {
  useTVOfferwall_ = profile[tvOfferwallKey].boolOr(useTVOfferwall_);
}

void CatList::writeProfile(Json& profile) const {
  profile.set(tvOfferwallKey, useTVOfferwall_);
}

bool CatList::isDeveloperSwitchOn(std::string_view setting) const {
  return config_.isDebug && platform_.settings.flag(setting);
}

std::optional<std::vector<AdvertRow>> CatList::storedTradedAdverts() {
  const Json rows = jsonHandler_.loadFile(tradedAdvertsFile)[unique_.key()];
  return rows.isContainer() ? std::optional(readAdvertRows(rows)) : std::nullopt;
}

void CatList::fetchAdvertPictures(const std::vector<AdvertRow>& rows, Milliseconds timeout) {
  // Rows may share a picture, a hostile list may name one thousands of times, and the traded
  // list's rows come here both as the catalogue's and as its own: each is asked for once while it
  // is on its way.
  for (const AdvertRow& row : rows) {
    if (platform_.files.exists(row.file, Directory::temporary) ||
        !advertPicturesOnTheWay_.insert(row.file).second) {
      continue;
    }
    downloads_.fetchPicture(scope_,
                            {.url = downloads_.contentUrl("/cross_pr/" + row.folder + row.file),
                             .file = row.file,
                             .directory = Directory::temporary,
                             .timeout = timeout},
                            [this, file = row.file](bool) { advertPicturesOnTheWay_.erase(file); });
  }
}

}  // namespace vantoro
