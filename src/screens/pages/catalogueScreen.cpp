/*
 * Builds the catalogue page as one scrolling list and acts on presses in it. createScene takes a
 * CatalogueListing and stacks its sections downwards: each draw method receives the y to start
 * from and returns the y where it ended, and the banners collect in targets_, which the cursor
 * scrolling walks later. Presses pass through onBannerPress to the store methods, which pick links
 * by platform and report to analytics or the server. Delayed and per-frame work hangs on scope_,
 * so exitScene clears that before the objects it uses.
 */
#include "screens/pages/catalogueScreen.hpp"

#include "ads/ads.hpp"
#include "ads/partners.hpp"
#include "overlay/blind/menuOverlay.hpp"
#include "platform/device/settings.hpp"
#include "platform/display/decodedPicture.hpp"
#include "platform/display/image.hpp"
#include "platform/display/scrollView.hpp"
#include "platform/display/stage.hpp"
#include "platform/platform.hpp"
#include "platform/services/gameNetwork.hpp"
#include "platform/services/services.hpp"
#include "progression/cans/bonusItem.hpp"
#include "server/server.hpp"
#include "shared/catalogue/catList.hpp"
#include "shared/catalogue/downloads.hpp"
#include "shared/net/storePage.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/widgets/phraseAlert.hpp"
#include "shared/widgets/scrollBar.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr int cataloguePageEgg = 2;
// Shared by the wait for the eggs and the one that brings the bonus item to the front.
constexpr Milliseconds eggDelay = 1000ms;
constexpr Milliseconds cursorScrollTime = 200ms;

// Units of the page.
constexpr double viewInset = 20;   // The list is this much narrower than the page,
constexpr double viewShort = 35;   // and this much less high.
constexpr double firstTop = 250;   // Above the first banner.
constexpr double barHeight = 120;  // Of a play-now bar and of a header.
constexpr double stripHeight = 12;
constexpr double siblingGap = 25;  // Between an edition's bar and the next banner.
constexpr double headerGap = 75;   // Above a header.
constexpr double bannerGap = 15;   // Between the banners of a section.
constexpr double barFontSize = 62;
constexpr double headerFontSize = 58;
constexpr double headerIndent = 30;
constexpr double endShare = 0.75;       // Of a banner's height, below the last row.
constexpr double televisionEnd = 1200;  // More below it, to bring the last banner up.
// A row 768 wide gets a banner 182 high, and other widths scale with it.
constexpr double bannerAspect = 182.0 / 768;
constexpr double scrollBarRoom = 60;  // At the list's right edge, beside the rows.

}  // namespace

CatalogueScreen::CatalogueScreen(const Context& context, const PageServices& services)
    : context_(context), services_(services), scope_(context.scheduler) {}

CatalogueScreen::~CatalogueScreen() = default;

// Can be called over a standing scene, since exitScene runs first. On a page 848 wide the list is
// 828 wide and a row 768, which makes a banner 182 high. Both row sizes must be set before the
// draw methods, which read them.
void CatalogueScreen::createScene(const PageArea& area) {
  exitScene();
  cursorIndex_ = 1;
  hasEggs_ = false;
  services_.ads.googleAnalytics->visitPage("/catalogue", "Catalogue");
  const Bounds& page = area.bounds;
  const double width = page.width() - viewInset;
  rowWidth_ = width - scrollBarRoom;
  bannerHeight_ = bannerAspect * rowWidth_;
  group_ = area.group->add<Group>({.name = "catalogueScreen"});
  view_ = group_->add<ScrollView>({.scheduler = context_.scheduler,
                                   .size = {width, page.height() - viewShort},
                                   .position = page.center()});
  view_->name = "catalogueList";

  const CatalogueListing listing = listCatalogue(context_, context_.catList.current());
  // Without siblings this gives 0, not firstTop, so a header that follows starts at the very top
  // of the list.
  double bottom = drawSiblings(listing.siblings, firstTop);
  if (listing.hasComingSoon) {
    bottom = drawComingSoon(listing.comingSoon, drawHeader("comingSoon", bottom));
  }
  if (listing.hasRecommended) {
    bottom = drawRecommended(listing.recommended, drawHeader("recommended", bottom));
  }
  contentBottom_ = bottom;
  if (!targets_.empty()) {
    const double end = endShare * bannerHeight_ + (context_.screen.isTV ? televisionEnd : 0);
    // An invisible square marks the end of the content, so that the list can scroll past its last
    // row. With banners 182 high it lies 136.5 below that row, and 1336.5 below on a television.
    // The scroll bar is given the same end.
    view_->content().add<Rect>({.size = {5, 5}, .position = {width / 2, bottom + end}})->alpha = 0;
    const Bounds viewBox = Bounds::around(page.center(), view_->size());
    scrollBar_ = std::make_unique<ScrollBar>(*group_, viewBox, bottom + end);
    scope_.everyFrame([this](const FrameEvent&) { scrollBar_->update(view_->offset()); });
  }
  // The blind may be down already; otherwise blindDown starts the same wait when it comes.
  if (services_.blind.getIsBlindLowered()) placeEggsLater();
  services_.blind.reenableTabPress();
  scope_.after(eggDelay, [this] { services_.bonusItem.moveToFront(); });
}

// The scope goes first, because its frame callback uses scrollBar_ and a delayed one uses view_.
// reportedImpressions_ is left alone, so building the page again does not report a picture twice.
void CatalogueScreen::exitScene() {
  scope_.clear();
  scrollBar_.reset();
  targets_.clear();
  view_.reset();
  group_.reset();
}

double CatalogueScreen::drawSiblings(const std::vector<SiblingBanner>& siblings, double top) {
  double bottom = 0;
  const double width = rowWidth_;
  const std::string playNow = context_.phrases("playNow");
  for (const SiblingBanner& sibling : siblings) {
    const Ref<Image> banner = addBanner(sibling.picture, top, bannerHeight_);
    // With banners 182 high the first spans 250 to 432, its bar ends at 552, and the next banner
    // starts at 577.
    const double barTop = top + bannerHeight_;
    Group& content = view_->content();
    const Ref<Rect> bar = content.add<Rect>({.size = {width, barHeight},
                                             .position = {width / 2, barTop},
                                             .anchor = {0.5, 0},
                                             .color = sibling.logoColor});
    content.add<Rect>({.size = {width, stripHeight},
                       .position = {width / 2, barTop},
                       .anchor = {0.5, 0},
                       .color = sibling.accentColor});
    // Centred in the part of the bar that the strip leaves free: that runs from 12 to 120, so the
    // middle is 66 below the bar's top.
    newShadowText(content, {.text = playNow,
                            .font = context_.images.fontsRaw.OSBold,
                            .fontSize = barFontSize,
                            .position = {width / 2, barTop + (barHeight + stripHeight) / 2},
                            .width = 0.9 * width,
                            .align = TextAlign::center,
                            .textColor = Color::white()});
    // The target is copied into the handler, because the listing it comes from is gone once
    // createScene returns. Banner and bar open the same one, yet only the banner joins targets_,
    // so the cursor makes one stop for an edition.
    onBannerPress(*banner, [this, target = sibling.target] { openSibling(target); });
    onBannerPress(*bar, [this, target = sibling.target] { openSibling(target); });
    targets_.push_back(banner);
    bottom = barTop + barHeight;
    top = bottom + siblingGap;
  }
  return bottom;
}

double CatalogueScreen::drawHeader(const std::string& phrase, double top) {
  // The gap parts a header from banners above it; until a banner has been drawn, the header starts
  // right where the last section ended. After an edition whose bar ends at 552 it starts at 627.
  if (!targets_.empty()) top += headerGap;
  const double width = rowWidth_;
  Group& content = view_->content();
  content.add<Rect>({.size = {width, barHeight},
                     .position = {width / 2, top},
                     .anchor = {0.5, 0},
                     .color = context_.images.logoColor});
  newShadowText(content, {.text = context_.phrases(phrase),
                          .font = context_.images.fontsRaw.OSBold,
                          .fontSize = headerFontSize,
                          .position = {headerIndent, top + barHeight / 2},
                          .anchor = {0, 0.5},
                          .textColor = Color::white()});
  return top + barHeight;
}

double CatalogueScreen::drawComingSoon(const std::vector<std::string>& pictures, double top) {
  for (const std::string& picture : pictures) {
    top += bannerGap;
    // These have no press handler but still join targets_, so the cursor can bring them into view.
    targets_.push_back(addBanner({.file = picture}, top, bannerHeight_));
    top += bannerHeight_;
  }
  return top;
}

double CatalogueScreen::drawRecommended(const std::vector<AdvertBanner>& adverts, double top) {
  for (const AdvertBanner& advert : adverts) {
    top += bannerGap;
    const Ref<Image> banner =
        addBanner({.file = advert.file, .directory = Directory::temporary}, top, bannerHeight_);
    onBannerPress(*banner, [this, advert] { openAdvert(advert); });
    targets_.push_back(banner);
    // Reported as the banner is built, whether or not the player ever scrolls down to it.
    reportImpression(advert);
    top += bannerHeight_;
  }
  return top;
}

// The anchor is the middle of the upper edge, so a banner's y is its top. scrollInDirection
// subtracts these values, which works because every banner is placed this way.
Ref<Image> CatalogueScreen::addBanner(const PictureFile& picture, double top, double height) {
  const Ref<Image> banner = view_->content().add<Image>(
      {.size = Vec2{rowWidth_, height}, .position = {rowWidth_ / 2, top}, .anchor = {0.5, 0}});
  // The page is built again at each entry of the venue, with the downloaded banners among it.
  showDecoded(scope_, banner, picture.file, picture.directory);
  return banner;
}

void CatalogueScreen::onBannerPress(DisplayObject& object, std::function<void()> action) {
  onPress(object, [this, action = std::move(action)] {
    // When bonusItemClicked says yes the press ends here, without buttonPress and without opening
    // a store.
    if (services_.bonusItem.bonusItemClicked()) return;
    buttonPress(context_);
    action();
  });
}

// Serves presses on the page and openGame alike, so a target may lack fields that storeTargetOf
// would fill.
void CatalogueScreen::openSibling(const StoreTarget& target) {
  if (target.road == StoreRoad::android) {
    openOnAndroid(target);
  } else {
    openOnIOS(target);
  }
}

void CatalogueScreen::openOnAndroid(const StoreTarget& target) {
  // Amazon leaves before logPlay, so its taps are not logged as plays.
  if (context_.config.isAmazon) {
    openInAmazonStore(target.autofwd);
    return;
  }
  logPlay(target.game);
  // For a banner of the page, storeTargetOf has already put the package's page into autofwd. The
  // bundle matters here for a target of pushedGameTarget whose forwarding link is empty.
  const std::string store = !target.autofwd.empty()  ? target.autofwd
                            : !target.bundle.empty() ? googlePlayPage(target.bundle)
                                                     : std::string();
  openOrSayWhyNot(context_, scope_, {store, target.webPage});
}

void CatalogueScreen::openOnIOS(const StoreTarget& target) {
  // The prefix is added only to an id: alone it would pass for a link in the test below. A pushed
  // game has no id here and goes by its autofwd.
  const std::string store = target.appID.empty() ? std::string()
                                                 : context_.platform.settings.text(
                                                       "iOSDeepLinkPrefix", "itms-apps://app/id") +
                                                       target.appID;
  // A target with nothing but webPage is tried without being logged as a play.
  if (!store.empty() || !target.autofwd.empty()) logPlay(target.game);
  openOrSayWhyNot(context_, scope_, {store, target.autofwd, target.webPage});
}

void CatalogueScreen::openAdvert(const AdvertBanner& advert) {
  // The click is reported under the advert's own name before any link is tried, so it counts even
  // when none opens.
  services_.server.remoteConnect->trackCrossPromo(
      {.promotedGame = advert.tradeAdName, .placement = "catalogue", .click = 1}, nullptr);
  if (context_.config.isAmazon) {
    openInAmazonStore(advert.autofwd);
  } else {
    openOrSayWhyNot(context_, scope_, {advert.autofwd});
  }
}

// An empty link does nothing. When openAppStore returns false, the link goes through downloads
// instead.
void CatalogueScreen::openInAmazonStore(const std::string& link) {
  if (link.empty()) return;
  if (!context_.platform.services.gameCircle->openAppStore(link)) {
    context_.downloads.openLink(link);
  }
}

void CatalogueScreen::logPlay(const std::string& editionKey) {
  services_.ads.googleAnalytics->logEvent({.category = "Catalogue",
                                           .label = "Play " + editionKey,
                                           .action = "click",
                                           .screen = "Catalogue"});
}

void CatalogueScreen::reportImpression(const AdvertBanner& advert) {
  // Adverts that share a picture count as one impression: the first drawn inserts the file, and
  // later ones find it there. They share impressionName too, so it does not matter which is drawn
  // first.
  if (advert.impressionName.empty() || !reportedImpressions_.insert(advert.file).second) return;
  services_.server.remoteConnect->trackCrossPromo(
      {.promotedGame = advert.impressionName, .placement = "catalogue", .impression = 1},
      [](bool) {});
}

// Needs no scene, as the target is looked up in the current catalogue. Where pushedGameTarget
// finds nothing, nothing happens.
void CatalogueScreen::openGame(const std::string& editionKey) {
  if (const auto target = pushedGameTarget(context_, context_.catList.current(), editionKey)) {
    openSibling(*target);
  }
}

void CatalogueScreen::blindDown(bool isDown) {
  if (isDown) placeEggsLater();
}

void CatalogueScreen::placeEggsLater() {
  scope_.after(eggDelay, [this] {
    // One can per visit, however often the blind comes down.
    if (!view_ || std::exchange(hasEggs_, true)) return;
    // The spot lies under the last row, halfway down the room that endShare adds there: 68.25
    // below the row for banners 182 high. It needs contentBottom_, which createScene sets after
    // the last section.
    services_.bonusItem.makeEggs(
        cataloguePageEgg, std::static_pointer_cast<Group>(view_->content().shared_from_this()),
        Vec2{0.85 * rowWidth_, contentBottom_ + endShare * bannerHeight_ / 2});
  });
}

// Shifts the list by the distance between the tops of two neighbours, so the next banner lands
// where the current one stood. Two editions with banners 182 high lie 327 apart: the banner, its
// bar of 120 and the gap of 25.
void CatalogueScreen::scrollInDirection(ScrollDirection direction, int index,
                                        std::function<void(bool hasMoved)> onDone) {
  const int count = static_cast<int>(targets_.size());
  // index counts banners from 1. Without banners count is 0, so any index is refused, and onDone
  // hears false at once, not after a scroll.
  if (!view_ || index < 1 || index > count) {
    if (onDone) onDone(false);
    return;
  }
  const auto yOf = [this](int number) { return targets_[number - 1]->y; };
  double offset = view_->offset();
  if (direction == ScrollDirection::up && index > 1) {
    ++cursorIndex_;
    offset -= yOf(index) - yOf(index - 1);
  } else if (direction == ScrollDirection::down && index < count) {
    --cursorIndex_;
    offset += yOf(index + 1) - yOf(index);
  }
  view_->scrollTo(offset, cursorScrollTime, [onDone = std::move(onDone)] {
    if (onDone) onDone(true);
  });
}

}  // namespace vantoro
