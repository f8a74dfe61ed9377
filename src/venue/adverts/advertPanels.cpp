/*
 * Finds the poster boards among the map's tiles and keeps them filled with tappable adverts. The
 * constructor collects the cells, start() asks for one advert per cell, and a timer then ages the
 * panels and asks for one more at each step. Replies arrive in placeBillboardAdvert(), which takes
 * a free or expired cell and puts a panel there. The big screens are set up once, in the
 * constructor, and take no part in the rotation.
 */
#include "venue/adverts/advertPanels.hpp"

#include "ads/ads.hpp"
#include "platform/core/random.hpp"
#include "platform/display/decodedPicture.hpp"
#include "platform/display/tiledMap.hpp"
#include "platform/files/fileNames.hpp"
#include "server/server.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr Vec2 tournamentPanelSize{224, 224};
constexpr Vec2 bigScreenSize{442, 254};
constexpr Vec2 pictureEditionBigScreenSize{475, 254};
/// Long enough for the venue to have taken the same tap for a seat.
constexpr Milliseconds openDelay = 250ms;

/// Our own pictures lie in a folder of the resources; a download has a plain name.
bool hasUsablePicture(const BillboardAdRecord& record) {
  // From the resources, "images/poster.png" is judged as "poster.png"; the name of a download is
  // judged whole.
  constexpr std::string_view folder = "images/";
  std::string_view name = record.filename;
  if (pictureDirectory(record) == Directory::resources && name.starts_with(folder)) {
    name.remove_prefix(folder.size());
  }
  return isPlainPictureName(name);
}

}  // namespace

AdvertPanels::AdvertPanels(const Context& context, Server& server, Ads& ads, const TiledMap& map,
                           Ref<Group> layer, std::function<bool()> mayOpen)
    : context_(context),
      server_(server),
      ads_(ads),
      layer_(std::move(layer)),
      mayOpen_(std::move(mayOpen)),
      scope_(context.scheduler) {
  const auto& boards = context.unique.pubAdTiles;
  for (int row = 1; row <= map.rows; ++row) {
    for (int col = 1; col <= map.columns; ++col) {
      // Rows and columns count from 1. A cell is kept only if its tile is listed as a board of
      // this edition, and it holds its own copy of that entry.
      const auto board = std::ranges::find(boards, map.tileAt(col, row), &PubAdTile::tile);
      if (board == boards.end()) continue;
      cells_.push_back({col, row, map.cellBounds(col, row).center(), *board});
    }
  }
  addBigScreens(map);
}

void AdvertPanels::addBigScreens(const TiledMap& map) {
  const Edition& edition = context_.unique;
  const auto objects = map.objects("Billboards");
  if (objects.empty() || edition.fbPlacementIDs.empty() || !edition.fbWhitelisted) return;

  const bool isPictureEdition = edition.is(EditionKey::fenwarra);
  const auto group = layer_->add<Group>({.name = "bigScreens"});
  std::vector<Ref<Image>> fbBillboards;
  for (const TiledMap::Object& object : objects) {
    fbBillboards.push_back(group->add<Image>(
        {.file = isPictureEdition ? "images/BigScreen_FW.png" : "images/BigScreen.png",
         .size = isPictureEdition ? pictureEditionBigScreenSize : bigScreenSize,
         .position = object.position,
         .anchor = {0, 0}}));
  }
  ads_.fbAudienceManager->init(group, fbBillboards, mayOpen_);
}

void AdvertPanels::start() {
  if (cells_.empty()) return;
  // freeCell() searches from the front, so this order is the order in which the boards fill.
  context_.random.swapShuffle(cells_);
  for (std::size_t count = 0; count < cells_.size(); ++count) requestAdvert();
  resumeRotation();
}

void AdvertPanels::resumeRotation() {
  // Cancelling first keeps a repeated call from leaving two timers running.
  adTimer_.cancel();
  if (cells_.empty()) return;
  // The step shrinks as boards are added, so that a full round takes pubAdMaxTime: if that were 60
  // seconds, five boards would give a step of 12.
  adTimer_ = scope_.every(context_.config.pubAdMaxTime / static_cast<double>(cells_.size()),
                          [this] { rotateBillboardAdverts(); });
}

void AdvertPanels::rotateBillboardAdverts() {
  // Ageing comes before the request, so that a panel on its last life can already give way to the
  // reply. At 0 it stays up, and replaceable, until an advert comes.
  for (AdvertPanel& panel : panels_) panel.lives = std::max(panel.lives - 1, 0);
  requestAdvert();
}

void AdvertPanels::requestAdvert() {
  const auto place = scope_.guard(
      [this](const std::optional<BillboardAdRecord>& record) { placeBillboardAdvert(record); });
  // Without a current source no request goes out, but the handler is reset all the same.
  if (const auto source = ads_.billboardAdHandler->getCurrent()) {
    switch (*source) {
      case BillboardSourceKey::pubnative: server_.remoteConnect->getPubAdvert(place); break;
      case BillboardSourceKey::vantoro: ads_.billboardVantoroAd->getAd(place); break;
      case BillboardSourceKey::traded: ads_.billboardTradedAd->getAd(place); break;
      case BillboardSourceKey::playmob: ads_.billboardPlaymobAd->getAd(place); break;
    }
  }
  ads_.billboardAdHandler->reset();
}

void AdvertPanels::placeBillboardAdvert(const std::optional<BillboardAdRecord>& record) {
  if (!record) return;

  // The picture is checked before freeCell() is called, because that call may take down an expired
  // panel; an unusable record must not empty a board.
  if (hasUsablePicture(*record)) {
    if (const Cell* cell = freeCell()) addPanel(*cell, *record);
  }
  if (!record->beacons.empty()) {
    server_.remoteConnect->postPubReport("impression", record->beacons.front());
  }
  panelsChanged.emit();
}

// Gives the first cell that is empty or whose panel has no lives left, and removes that panel on
// the way, so the caller should fill the cell at once. Null means that every board still holds a
// living advert. The pointer stays good because cells_ does not grow after construction.
const AdvertPanels::Cell* AdvertPanels::freeCell() {
  for (const Cell& cell : cells_) {
    const auto panel = std::ranges::find_if(panels_, [&cell](const AdvertPanel& standing) {
      return standing.col == cell.col && standing.row == cell.row;
    });
    if (panel == panels_.end()) return &cell;
    if (panel->lives > 0) continue;

    panel->imageObj->remove();
    panels_.erase(panel);
    return &cell;
  }
  return nullptr;
}

void AdvertPanels::addPanel(const Cell& cell, const BillboardAdRecord& record) {
  const auto image = layer_->add<Image>(
      {.size = context_.unique.is(EditionKey::talbrisk) ? tournamentPanelSize
                                                        : Vec2(cell.board.w, cell.board.h),
       .position = cell.center + Vec2(cell.board.xOffset, cell.board.yOffset)});
  image->name = "advertPanel";
  // A venue's build fills every billboard at once, too many downloaded pictures for one frame.
  showDecoded(scope_, image, record.filename, pictureDirectory(record));
  image->onTap([this, record](const TapEvent&) {
    openSoon(record);
    return true;
  });
  // Staggered lives make the panels expire one at a time. Three boards start with 1, 2 and 3; a
  // step leaves 0, 1 and 2, the first is erased, and its replacement gets 2 + 1 = 3.
  panels_.push_back({.col = cell.col,
                     .row = cell.row,
                     .lives = static_cast<int>(panels_.size()) + 1,
                     .imageObj = image});
}

void AdvertPanels::openSoon(const BillboardAdRecord& record) {
  if (!opensPopup(record)) return;
  scope_.after(openDelay, [this, record] {
    // Asked only now, since the answer may have changed during the delay, and an earlier tap may
    // have opened the pop-up meanwhile.
    if (!mayOpen_() || ads_.pubAdPopup->isShowing()) return;
    buttonPress(context_);
    ads_.pubAdPopup->show(record);
  });
}

}  // namespace vantoro
