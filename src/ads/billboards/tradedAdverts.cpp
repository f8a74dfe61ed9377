/*
 * Offers traded adverts in turn and reports an impression for a promoted picture once it is there.
 * Rows from the saved list serve from construction on; update replaces them only after a new list
 * was saved, and then has the pictures checked and fetched. The link tests share one rule: an
 * absent link still lets a row show, while an empty text keeps it out of that shop.
 */
#include "ads/billboards/tradedAdverts.hpp"

#include <fmt/format.h>

#include "platform/json/json.hpp"
#include "server/game/remoteConnect.hpp"
#include "server/server.hpp"
#include "shared/catalogue/downloads.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/visibleArea.hpp"
#include "shared/storage/jsonHandler.hpp"

namespace vantoro {
namespace {

constexpr std::string_view listPath = "/adHandler/tradedAds_v3.json";
constexpr std::string_view picturesPath = "/cross_pr/";
constexpr Milliseconds pictureTimeout = 3s;

}  // namespace

TradedAdverts::TradedAdverts(const Context& context, Server& server)
    : context_(context),
      server_(server),
      rows_(readTradedRows(context.jsonHandler.loadFile(tradedListFile), context.unique.key())
                .value_or(std::vector<TradedAdRow>{})),
      pictures_(context, Directory::temporary),
      scope_(context.scheduler) {
  pictures_.checkAhead(WholePictures::namesOf(rows_));
}

std::optional<BillboardAdRecord> TradedAdverts::nextAdvert() {
  const TradedAdRow* shown = turn_.next(rows_, [this](const TradedAdRow& row) {
    // The device test goes first; a row that fails either test is passed over and the turn moves
    // on.
    return isForThisDevice(row) && pictures_.has(row.picture);
  });
  if (shown) {
    const TradedAdRow& row = *shown;
    return BillboardAdRecord{.filename = row.picture,
                             .clickUrl = clickUrlOf(row).value_or(""),
                             .headline = row.headline,
                             .body = row.body,
                             .isTradedAd = true,
                             .tradeAdName = row.game,
                             .buttonName = row.buttonText,
                             .dimensions = {row.width, row.height},
                             .promoName = row.game};
  }
  // The default advert is asked for only in the tournament edition, so the television maker's own
  // advert never comes from here.
  return context_.unique.is(EditionKey::talbrisk) ? defaultAdvert(context_) : std::nullopt;
}

// The result refers into the row, so it must not outlive it. Every build that is neither Amazon
// nor Android gets the iOS link, which is why callers first test whether the build belongs to a
// shop at all.
const std::optional<std::string>& TradedAdverts::shopLink(const TradedAdRow& row) const {
  const GameConfig& config = context_.config;
  if (config.isAmazon) return row.amazonLink;
  return config.isAndroid() ? row.googleLink : row.iOSLink;
}

bool TradedAdverts::isForThisDevice(const TradedAdRow& row) const {
  const GameConfig& config = context_.config;
  if (context_.screen.isTV && !row.onTV) return false;
  // A build for none of the three shops has no link to judge by, so the row may show.
  if (!config.isAmazon && !config.isAndroid() && !config.isIOS()) return true;
  // An absent optional differs from "", so on Android a row without a Google link passes and one
  // whose Google link is "" does not.
  return shopLink(row) != "";
}

std::optional<std::string> TradedAdverts::clickUrlOf(const TradedAdRow& row) const {
  const GameConfig& config = context_.config;
  const bool isSomeShop = config.isAmazon || config.isAndroid() || config.isIOS();
  // An absent link passes this test and is returned as absent; nextAdvert then puts an empty text
  // in the record.
  if (isSomeShop && shopLink(row) != "") return shopLink(row);
  if (config.isSimulator) return row.iOSLink;
  return std::nullopt;
}

void TradedAdverts::update() {
  fetchAdvertList(
      context_, scope_, context_.downloads.freshContentUrl(listPath, FreshQuery::fraction),
      tradedListFile, [this](const Downloads::Outcome& outcome) {
        // Without a newly saved list, no pictures are fetched and no impressions reported, since
        // both happen through fetchPictures. House adverts differ: they fetch after any answer.
        if (!outcome.isSaved) return;
        takeUp(readTradedRows(context_.jsonHandler.loadFile(tradedListFile), context_.unique.key())
                   .value_or(std::vector<TradedAdRow>{}));
        pictures_.checkThenFetch(scope_, WholePictures::namesOf(rows_),
                                 [this] { fetchPictures(); });
      });
}

void TradedAdverts::takeUp(std::vector<TradedAdRow> rows) {
  rows_ = std::move(rows);
  turn_.listChanged(rows_.size());
}

void TradedAdverts::fetchPictures() {
  std::set<std::string> asked;
  for (const TradedAdRow& row : rows_) {
    if (!asked.insert(row.picture).second) continue;
    // A picture kept from before needs no download, but its impression still has to be reported
    // for this run.
    if (pictures_.has(row.picture)) {
      reportImpression(row.picture);
      continue;
    }
    context_.downloads.fetchPicture(scope_,
                                    {.url = context_.downloads.contentUrl(fmt::format(
                                         "{}{}{}", picturesPath, row.folder, row.picture)),
                                     .file = row.picture,
                                     .directory = Directory::temporary,
                                     .timeout = pictureTimeout},
                                    [this, name = row.picture](bool isSaved) {
                                      if (!isSaved) return;
                                      // The name is a copy, as the rows may have changed during
                                      // the download. reportImpression therefore looks the row up
                                      // again and reports nothing if the picture is no longer
                                      // listed.
                                      pictures_.arrived(name);
                                      reportImpression(name);
                                    });
  }
}

// Does nothing for a picture already in reported_, so repeated updates do not count it twice. The
// early return further down leaves the picture unmarked, so a later list that names its game or
// brings links can still have it reported.
void TradedAdverts::reportImpression(const std::string& picture) {
  if (reported_.contains(picture)) return;
  const TradedAdRow* promoted = nullptr;
  const GameConfig& config = context_.config;
  const bool isSomeShop = config.isAmazon || config.isAndroid() || config.isIOS();
  bool hasLinks = config.isSimulator;
  for (const TradedAdRow& row : rows_) {
    if (row.picture == picture) promoted = &row;
    // Links are judged over the whole list, not just for the promoted row: with "", "" and an
    // absent link for this shop, the absent one is enough. A build that is neither a shop's nor
    // the simulator never reports.
    hasLinks = hasLinks || (isSomeShop && shopLink(row) != "");
  }
  if (!promoted || promoted->game.empty() || !hasLinks) return;
  // Marked before sending, and the answer is ignored, so a failed report is not repeated in this
  // run. The simulator marks the picture but sends nothing.
  reported_.insert(picture);
  if (config.isSimulator) return;
  server_.remoteConnect->trackCrossPromo(
      {.promotedGame = promoted->game, .placement = "billboard", .impression = 1}, [](bool) {});
}

// The source keeps references to both arguments, so the context and the server must outlive it.
std::unique_ptr<BillboardSource> makeTradedAdverts(const Context& context, Server& server) {
  return std::make_unique<TradedAdverts>(context, server);
}

}  // namespace vantoro
