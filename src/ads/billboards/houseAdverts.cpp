/*
 * Chooses the next house advert and turns its row into a billboard record with a link for the
 * running platform. The constructor sets the rows and has their pictures checked; update downloads
 * the list, reads it back from the saved file, swaps the rows and then fetches the pictures that
 * are lacking. nextAdvert walks the rows with the turn counter and passes over those whose picture
 * pictures_ does not have, so a new row joins in only after its picture has arrived.
 */
#include "ads/billboards/houseAdverts.hpp"

#include <fmt/format.h>

#include <set>
#include <utility>

#include "platform/device/settings.hpp"
#include "platform/json/json.hpp"
#include "platform/platform.hpp"
#include "shared/catalogue/catList.hpp"
#include "shared/catalogue/catalogue.hpp"
#include "shared/catalogue/downloads.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/device/gameClock.hpp"
#include "shared/net/storePage.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/storage/jsonHandler.hpp"

namespace vantoro {
namespace {

constexpr std::string_view listPath = "/adHandler/houseAds_v2.json";
constexpr std::string_view picturesPath = "/catLists/downloads/pubnative/";
constexpr Milliseconds downloadTimeout = 3s;
constexpr int builtInSide = 200;
constexpr int defaultSide = 202;
constexpr std::string_view televisionMaker = "Norvelt";

/// The maker's other app, which the house adverts promote beside the editions.
struct MakerApp {
  std::string key;
  std::string package;
  std::string appStoreID;
};

// Reads the settings at each call, with built-in fallbacks. An empty package or app number means
// no link: builtInHouseRows and clickUrlOf test for it before they put a store address in front.
MakerApp makerApp(const Settings& settings) {
  return {.key = settings.text("makerAppKey", "Marquee"),
          .package = packageName(settings.text("makerAppPackage", "com.vantoro.marquee")),
          .appStoreID = appNumber(settings.text("makerAppStoreID", "1000900"))};
}

struct BuiltInPitch {
  const char* key;
  const char* body;
};

// Each key serves three ends: "Zimra" gives the picture "ad_Zimra.png", the title "Vantoro: Zimra"
// and the key looked up in the catalogue. A changed key therefore needs a picture of the matching
// name.
constexpr BuiltInPitch builtInEditions[] = {
    {"Zimra", "A new venue of questions is waiting for its crowd."},
    {"Kestova", "Eighteen fresh blocks of questions to fill with fans."},
    {"Corrandel", "Another house to pack, one right answer at a time."},
    {"Plovant", "Bring the crowd to a whole new stage of questions."},
    {"Ondrela", "The venue where every seat is a question."},
    {"Mirrowen", "Fill a brand-new venue with everything you know."},
    {"Tollabray", "A full house of new questions for the whole family."},
    {"Harnvale", "Take your seat in the next venue of the family."},
};

}  // namespace

std::optional<BillboardAdRecord> defaultAdvert(const Context& context) {
  // The tournament edition is tested first, so it shows its icon in the television maker's build
  // too. Its link "na" has no colon, so isAdvertLink refuses it.
  if (context.unique.is(EditionKey::talbrisk)) {
    return BillboardAdRecord{.filename = "images/iconLarge.png",
                             .clickUrl = "na",
                             .isDefaultAd = true,
                             .dimensions = {defaultSide, defaultSide}};
  }
  if (context.config.isNorvelt) {
    const Settings& settings = context.platform.settings;
    // The picture ships with the game: isDefaultAd and the maker's name each send pictureDirectory
    // to the resources, although this is a house advert.
    return BillboardAdRecord{
        .filename = "images/norvelt_200.png",
        .clickUrl = settings.text("norveltChannelURL"),
        .headline = std::string(televisionMaker),
        .body = settings.text("norveltSlogan", "Games made for the big screen"),
        .isHouseAd = true,
        .houseAdName = std::string(televisionMaker),
        .isDefaultAd = true,
        .dimensions = {defaultSide, defaultSide}};
  }
  return std::nullopt;
}

std::vector<HouseAdRow> builtInHouseRows(const Context& context) {
  const Settings& settings = context.platform.settings;
  const std::string forward = settings.text("familyForwardURL");
  const MakerApp maker = makerApp(settings);
  std::vector<HouseAdRow> rows{
      {.picture = fmt::format("ad_{}.png", maker.key),
       .width = builtInSide,
       .height = builtInSide,
       .amazonLink = maker.package.empty() ? "" : "amzn://apps/android?p=" + maker.package,
       .title = maker.key,
       .body = "The maker of Vantoro has another game for you.",
       .key = maker.key}};
  for (const BuiltInPitch& edition : builtInEditions) {
    // The editions share one forward link, which clickUrlOf uses only in the Amazon build and only
    // when the catalogue has no Amazon address for the key.
    rows.push_back({.picture = fmt::format("ad_{}.png", edition.key),
                    .width = builtInSide,
                    .height = builtInSide,
                    .amazonLink = forward,
                    .title = fmt::format("Vantoro: {}", edition.key),
                    .body = edition.body,
                    .key = edition.key});
  }
  return rows;
}

// scope_ is the last member, so it is destroyed first, while the rows and pictures that the
// download callbacks use still exist.
HouseAdverts::HouseAdverts(const Context& context)
    : context_(context),
      catalogue_(context.catList.startUp()),
      pictures_(context, Directory::documents),
      scope_(context.scheduler) {
  auto rows = readHouseRows(context.jsonHandler.loadFile(houseListFile), context.unique.key());
  // A saved list without usable rows counts as no list here and gives way to the built-in rows.
  // update() differs: it takes up an empty set of rows, after which nextAdvert falls back on the
  // default advert.
  rows_ = rows && !rows->empty() ? std::move(*rows) : builtInHouseRows(context);
  pictures_.checkAhead(WholePictures::namesOf(rows_));
}

std::optional<BillboardAdRecord> HouseAdverts::nextAdvert() {
  // With 9 rows and row 9 shown last, 9 % 9 + 1 starts the search at row 1. Each row is tried at
  // most once, so a single qualifying row shows every time.
  const HouseAdRow* row =
      turn_.next(rows_, [this](const HouseAdRow& each) { return qualifies(each); });
  return row ? recordOf(*row) : defaultAdvert(context_);
}

bool HouseAdverts::qualifies(const HouseAdRow& row) {
  // The own edition is known by its picture's name, not by the row's key, so list pictures must
  // keep to the "ad_" plus key plus ".png" pattern.
  if (row.picture == fmt::format("ad_{}.png", context_.unique.key())) return false;
  const CatalogueEntry* entry = catalogue_.entry(row.key);
  // A key that the catalogue does not know passes, so an app outside it can be advertised; a known
  // edition must be complete.
  return (!entry || entry->complete) && pictures_.has(row.picture);
}

BillboardAdRecord HouseAdverts::recordOf(const HouseAdRow& row) const {
  return {.filename = row.picture,
          .clickUrl = clickUrlOf(row),
          .headline = row.title,
          .body = row.body,
          .isHouseAd = true,
          .houseAdName = row.title,
          .buttonName = row.buttonText,
          .dimensions = {row.width, row.height},
          .serverName = row.key};
}

std::string HouseAdverts::clickUrlOf(const HouseAdRow& row) const {
  const GameConfig& config = context_.config;
  const Settings& settings = context_.platform.settings;
  const CatalogueEntry* entry = catalogue_.entry(row.key);
  const MakerApp maker = makerApp(settings);
  const bool isMakerApp = row.key == maker.key;
  // Amazon returns before the Android test, so this build never gets a Google Play page.
  if (config.isAmazon) {
    return entry && !entry->logtab.amazonAddress.empty() ? entry->logtab.amazonAddress
                                                         : row.amazonLink;
  }
  const std::string noLink;
  if (config.isAndroid() || config.isSimulator) {
    // A key that is neither the maker's app nor in the catalogue gives an empty package and so an
    // empty link. The advert can still show, but isAdvertLink refuses its link.
    const std::string package =
        isMakerApp ? maker.package : (entry ? packageName(entry->logtab.googlePackage) : "");
    return package.empty() ? noLink : googlePlayPage(package);
  }
  // Reached by builds that are not Amazon, Android or the simulator. The default prefix begins
  // with "itms-apps", one of the schemes that isAdvertLink accepts.
  const std::string appID =
      isMakerApp ? maker.appStoreID : (entry ? appNumber(entry->logtab.iTunesID) : "");
  return appID.empty() ? noLink : settings.text("iOSDeepLinkPrefix", "itms-apps://app/id") + appID;
}

void fetchAdvertList(const Context& context, Scope& scope, const std::string& url,
                     std::string_view file, Downloads::Ended onEnded) {
  // onEnded is not called in this case, so the picture fetches that start from it do not run
  // either.
  if (url.empty()) return;
  context.downloads.fetchJson(scope,
                              {.url = url, .file = std::string(file), .timeout = downloadTimeout},
                              std::move(onEnded), [](const Json& list) { return list.isObject(); });
}

void HouseAdverts::update() {
  fetchAdvertList(
      context_, scope_, context_.downloads.freshContentUrl(listPath, context_.clock.realNow()),
      houseListFile, [this](const Downloads::Outcome& outcome) {
        if (!outcome.isAnswered) return;
        // A list that did not come leaves the rows as they were, and their pictures are still
        // fetched.
        if (outcome.isSaved) {
          auto rows =
              readHouseRows(context_.jsonHandler.loadFile(houseListFile), context_.unique.key());
          // No rows for this edition leaves the current ones in place.
          if (rows) takeUp(std::move(*rows));
        }
        // This must follow takeUp, since both the names checked here and the pictures fetched
        // afterwards come from rows_.
        pictures_.checkThenFetch(scope_, WholePictures::namesOf(rows_),
                                 [this] { fetchPictures(); });
      });
}

void HouseAdverts::takeUp(std::vector<HouseAdRow> rows) {
  rows_ = std::move(rows);
  // The turn must be told whenever rows_ changes. If row 8 was shown last and the new list has 5
  // rows, the turn goes to 1 and the next search starts at row 2.
  turn_.listChanged(rows_.size());
}

void HouseAdverts::fetchPictures() {
  std::set<std::string> asked;
  for (const HouseAdRow& row : rows_) {
    // Rows may share a picture; the set keeps it from being asked for twice in one pass.
    if (pictures_.has(row.picture) || !asked.insert(row.picture).second) continue;
    context_.downloads.fetchPicture(
        scope_,
        {.url = context_.downloads.contentUrl(fmt::format("{}{}", picturesPath, row.picture)),
         .file = row.picture,
         .timeout = downloadTimeout},
        [this, name = row.picture](bool isSaved) {
          // The callback holds its own copy of the name, because takeUp may have replaced the row
          // by now. After a failure the picture stays out until a later update asks again.
          if (isSaved) pictures_.arrived(name);
        });
  }
}

std::unique_ptr<BillboardSource> makeHouseAdverts(const Context& context) {
  return std::make_unique<HouseAdverts>(context);
}

}  // namespace vantoro
