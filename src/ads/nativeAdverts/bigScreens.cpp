/*
 * Fills the venue's screens with network covers or house panels, and keeps what each placement
 * shows so that a rebuilt venue can show it again. init() takes the new screens and, at the first
 * use of the network, probes the connection before starting the plug-in. From then on the
 * plug-in's events drive the work: an event is matched to its placement, its cover is downloaded,
 * the screens go blank for a moment and the cover is drawn. Failures on the way to a cover fall
 * back to the house panel. Work tied to one venue runs in `venueScope_`, while the probe, the
 * events and the refresh timer run in `scope_` and outlive it.
 */
#include "ads/nativeAdverts/bigScreens.hpp"

#include <cmath>

#include "ads/ads.hpp"
#include "platform/device/settings.hpp"
#include "platform/display/group.hpp"
#include "platform/display/image.hpp"
#include "platform/display/pictureLibrary.hpp"
#include "platform/files/files.hpp"
#include "platform/platform.hpp"
#include "platform/services/services.hpp"
#include "player/player.hpp"
#include "shared/catalogue/downloads.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/net/connectivity.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/visibleArea.hpp"
#include "shared/widgets/press.hpp"

namespace vantoro {
namespace {

// With a step of 3, three placements never share a screen: 1, 4, 7, 10, then 2, 5, 8, 11, then 3,
// 6, 9, 12. A fourth would begin at 4, which the first already has.
constexpr int placementStep = 3;
constexpr int screensPerPlacement = 4;
constexpr int seatsBeforeRefresh = 10;
constexpr Milliseconds refreshInterval = 60s;
constexpr Milliseconds debugRefreshInterval = 30s;
/// The new cover waits this long on a blank screen, as if it were being tuned in.
constexpr Milliseconds coverDelay = 1s;
/// Long enough for the venue to have taken the same tap for a seat.
constexpr Milliseconds openDelay = 250ms;
/// Pictures sit a little below the middle of their frame, clear of its top rim.
constexpr Vec2 pictureOffset{0, 2};

constexpr const char* housePicture = "images/fbFallback.png";
constexpr Vec2 housePanelSize{426, 222};
constexpr double coverWidthOnScreen = 422;
/// A cover taller than this many times its width, or flatter than its inverse, is no cover.
constexpr double widestShape = 10;

// The frame's middle whatever its anchor: a frame of 100 by 60 at (10, 20) with anchor (0, 0) has
// it at (60, 50).
Vec2 middleOf(const DisplayObject& frame) {
  const Vec2 size = frame.size();
  return frame.position() + Vec2{size.x * (0.5 - frame.anchor.x), size.y * (0.5 - frame.anchor.y)};
}

// One file name for a placement, so its next cover takes the place of the last on disk.
std::string coverFile(int placement) {
  return "fbAd" + std::to_string(placement) + ".png";
}

}  // namespace

std::vector<int> screensOfPlacement(int placement, int screenCount) {
  std::vector<int> screens;
  for (int step = 0; step < screensPerPlacement; ++step) {
    const int screen = placement + step * placementStep;
    // With 9 screens, placement 2 gets 2, 5 and 8; 11 is beyond them. The strict comparison keeps
    // screen 9 free for showLastScreenPanel().
    if (placement >= 1 && screen < screenCount) screens.push_back(screen);
  }
  return screens;
}

std::optional<double> coverHeightOnScreen(std::optional<double> coverWidth,
                                          std::optional<double> coverHeight) {
  if (!coverWidth || !coverHeight || !std::isfinite(*coverWidth) || !std::isfinite(*coverHeight) ||
      *coverWidth <= 0 || *coverHeight <= 0) {
    return std::nullopt;
  }
  // A cover of 1000 by 500 has the shape 0.5 and stands 422 * 0.5 = 211 tall. The checks above
  // keep zero and NaN out of this division.
  const double shape = *coverHeight / *coverWidth;
  if (shape > widestShape || shape < 1 / widestShape) return std::nullopt;
  return coverWidthOnScreen * shape;
}

BigScreens::BigScreens(Context& context, const Player& player, Ads& ads)
    : context_(context),
      player_(player),
      ads_(ads),
      sdk_(*context.platform.services.nativeAdverts),
      placements_(context.unique.fbPlacementIDs.size()),
      venueScope_(context.scheduler),
      scope_(context.scheduler) {}

bool BigScreens::usesNetwork() const {
  return !context_.config.isSimulator && !context_.screen.isTV && sdk_.isAvailable() &&
         !placements_.empty();
}

void BigScreens::init(const Ref<Group>& group, const std::vector<Ref<Image>>& screens,
                      std::function<bool()> mayOpen) {
  // The old venue's work and pictures go before its group and screens are replaced. What each
  // placement was showing stays in `standing`, for redraw() to use below.
  venueScope_.clear();
  for (int placement = 1; placement <= placementCount(); ++placement) clear(placement);
  if (const auto last = std::exchange(lastScreen_, std::nullopt)) last->picture->remove();
  group_ = group;
  screens_ = screens;
  mayOpen_ = std::move(mayOpen);

  if (!usesNetwork() || isOffline_) {
    for (int placement = 1; placement <= placementCount(); ++placement) showHousePanels(placement);
    if (!isOffline_) showLastScreenPanel();
    return;
  }
  // The plug-in is started once a run; a later venue just gets the standing adverts drawn on its
  // new screens.
  if (hasStarted_) {
    showLastScreenPanel();
    for (int placement = 1; placement <= placementCount(); ++placement) redraw(placement);
    return;
  }
  // A venue built while the probe is still out starts no second one. The answer then draws on the
  // newest screens, since init() has already stored them.
  if (std::exchange(isProbing_, true)) return;
  context_.connectivity.hasInternet(scope_, Connectivity::Host::resolver,
                                    [this](bool isOnline) { startNetwork(isOnline); });
}

void BigScreens::startNetwork(bool isOnline) {
  isProbing_ = false;
  if (!isOnline) {
    isOffline_ = true;
    for (int placement = 1; placement <= placementCount(); ++placement) showHousePanels(placement);
    return;
  }
  hasStarted_ = true;
  // Guarded by `scope_` and not by `venueScope_`, so that events still arrive after the venue is
  // rebuilt.
  sdk_.init(context_.unique.fbPlacementIDs,
            scope_.guard([this](const Event& event) { onEvent(event); }), context_.config.isDebug);
  showLastScreenPanel();
  if (!timer_.isActive()) {
    timer_ = scope_.every(context_.config.isDebug ? debugRefreshInterval : refreshInterval,
                          [this] { refresh(); });
  }
}

void BigScreens::refresh() {
  if (!hasStarted_ || !usesNetwork() ||
      player_.progress().scores.seatsFilled < seatsBeforeRefresh) {
    return;
  }
  sdk_.refresh(refreshCursor_);
  // Goes round from 1 to the number of placements: with three, 2 % 3 + 1 = 3 and 3 % 3 + 1 = 1.
  // usesNetwork() has ruled out zero placements, which would divide by zero here.
  refreshCursor_ = refreshCursor_ % placementCount() + 1;
}

void BigScreens::destroy() {
  if (!usesNetwork()) return;
  for (int placement = 1; placement <= placementCount(); ++placement) {
    clear(placement);
    // With the standing advert forgotten too, redraw() has nothing to put back on the next venue's
    // screens.
    placements_.at(placement - 1).standing.reset();
  }
  refreshCursor_ = 1;
}

void BigScreens::onEvent(const Event& event) {
  if (event.phase == Event::Phase::init && !event.isError) {
    // Asking for a placement draws nothing yet; its advert comes back as a show event.
    for (int placement = 1; placement <= placementCount(); ++placement) sdk_.show(placement);
    return;
  }
  const auto& ids = context_.unique.fbPlacementIDs;
  const auto found = std::ranges::find(ids, event.placementId);
  if (found == ids.end()) return;
  // Placements are numbered from 1 in the order of the edition's ids, so the first id gives 1.
  const int placement = static_cast<int>(found - ids.begin()) + 1;

  if (event.isError) {
    // An error in another phase leaves the screens as they are.
    if (event.phase == Event::Phase::load || event.phase == Event::Phase::refresh) {
      showHousePanels(placement);
    }
  } else if (event.phase == Event::Phase::show) {
    if (!event.coverUrl.empty() && context_.unique.fbWhitelisted) {
      fetchCover(placement, event);
    } else {
      showHousePanels(placement);
    }
  }
}

void BigScreens::fetchCover(int placement, const Event& event) {
  Placement& state = placements_.at(placement - 1);
  // The newest event wins: an older cover still being fetched, or waiting out its delay, must not
  // be drawn over this one. The pictures on the screens stay until the new cover has come.
  state.download.cancel();
  state.drawing.cancel();
  const auto height = coverHeightOnScreen(event.coverWidth, event.coverHeight);
  if (!height) {
    showHousePanels(placement);
    return;
  }
  const ScreenAdvert advert{.index = placement,
                            .title = event.title,
                            .body = event.body,
                            .callToAction = event.callToAction,
                            .imgName = coverFile(placement),
                            .size = {coverWidthOnScreen, *height},
                            .isDefault = false,
                            .placementId = event.placementId};
  state.download = context_.downloads.fetchPictureToShow(
      venueScope_,
      {.url = event.coverUrl, .file = advert.imgName, .directory = Directory::temporary},
      [this, placement, advert](std::shared_ptr<const PictureAhead> ahead) {
        if (!ahead) {
          showHousePanels(placement);
          return;
        }
        // The old pictures go now, and the screens stay blank until the delay is over.
        clear(placement);
        // The download decoded it, and it is held while it waits, so that the frame that draws it
        // need not decode it again.
        placements_.at(placement - 1).drawing = venueScope_.after(
            coverDelay,
            [this, placement, advert, ahead = std::move(ahead)] { drawCover(placement, advert); });
      });
}

void BigScreens::drawCover(int placement, const ScreenAdvert& advert) {
  clear(placement);
  drawOnScreens(placement, advert);
  // Registered once for a cover, however many screens it stands on, and not at all if none could
  // take it. redraw() does not come through here, so a rebuilt venue registers nothing more.
  if (!placements_.at(placement - 1).pictures.empty()) sdk_.registerShown(placement);
}

// Leaves `standing` alone, as init() clears the old pictures and then redraws from it.
void BigScreens::clear(int placement) {
  Placement& state = placements_.at(placement - 1);
  state.download.cancel();
  state.drawing.cancel();
  for (const Drawn& drawn : std::exchange(state.pictures, {})) drawn.picture->remove();
}

void BigScreens::showHousePanels(int placement) {
  clear(placement);
  drawOnScreens(placement, housePanel(placement));
}

void BigScreens::showLastScreenPanel() {
  // The panel is already there when `lastScreen_` is set, so a second call adds no second picture.
  if (screens_.empty() || lastScreen_) return;
  // Its advert is numbered one past the placements, 4 where there are three, so that it matches
  // none of them.
  lastScreen_ = draw(static_cast<int>(screens_.size()), housePanel(placementCount() + 1));
}

void BigScreens::redraw(int placement) {
  const Placement& state = placements_.at(placement - 1);
  if (!state.standing) return;
  // A cover lies in the temporary directory, where its file may have gone since it was drawn. A
  // house panel comes from the resources and needs no such check.
  const bool isGone =
      !state.standing->isDefault &&
      !context_.platform.files.exists(state.standing->imgName, Directory::temporary);
  if (isGone) {
    showHousePanels(placement);
  } else {
    drawOnScreens(placement, *state.standing);
  }
}

void BigScreens::drawOnScreens(int placement, const ScreenAdvert& advert) {
  Placement& state = placements_.at(placement - 1);
  // Set before drawing and even if no screen takes the picture, so that the next venue can still
  // show the advert. showing() also counts on it being set wherever there are pictures.
  state.standing = advert;
  for (const int screen : screensOfPlacement(placement, static_cast<int>(screens_.size()))) {
    if (const auto drawn = draw(screen, advert)) state.pictures.push_back(*drawn);
  }
}

std::optional<BigScreens::Drawn> BigScreens::draw(int screen, const ScreenAdvert& advert) {
  // Screens are numbered from 1 and the list from 0; a number outside the list makes at() throw.
  const Ref<Image>& frame = screens_.at(screen - 1);
  if (!group_ || group_->isRemoved() || !frame) return std::nullopt;
  const auto picture = group_->add<Image>(
      {.file = advert.imgName,
       .size = advert.size,
       .position = middleOf(*frame) + pictureOffset,
       .directory = advert.isDefault ? Directory::resources : Directory::temporary});
  picture->name = advert.isDefault ? "bigScreenHousePanel" : "bigScreenCover";
  // The tap holds its own copy of the advert, so it opens the one drawn here whatever the
  // placement has been given since.
  picture->onTap([this, advert](const TapEvent&) {
    openSoon(advert);
    return true;
  });
  return Drawn{screen, picture};
}

void BigScreens::openSoon(const ScreenAdvert& advert) {
  // The conditions are asked after the delay and not at the tap, because the same tap may have
  // opened something else meanwhile.
  venueScope_.after(openDelay, [this, advert] {
    // The venue that would be asked may have gone with its screens.
    if (group_->isRemoved() || (mayOpen_ && !mayOpen_()) || ads_.pubAdPopup->isShowing() ||
        ads_.fbAdPopup->isShowing())
      return;
    // No refresh should change the screens while the pop-up is open. The pop-up resumes the timer
    // as it closes; if it refuses to open, that has to be done here.
    pauseTimer();
    buttonPress(context_);
    if (!ads_.fbAdPopup->open(advert)) resumeTimer();
  });
}

ScreenAdvert BigScreens::housePanel(int index) const {
  const Phrases& phrases = context_.phrases;
  return {.index = index,
          .title = phrases("houseScreenTitle"),
          .body = phrases("houseScreenBody"),
          .callToAction = phrases("houseScreenAction"),
          .imgName = housePicture,
          .size = housePanelSize,
          .isDefault = true,
          .url = houseLink()};
}

std::string BigScreens::houseLink() const {
  const GameConfig& config = context_.config;
  const Settings& settings = context_.platform.settings;
  // Amazon comes before Android, so a build that is both gets the Amazon link.
  if (config.isAmazon) return settings.text("familyAmazonSearchURL");
  if (config.isAndroid()) return settings.text("makerGooglePlayURL");
  if (config.isIOS()) return settings.text("makerAppStoreURL");
  return settings.text("makerURL");
}

std::vector<BigScreens::Shown> BigScreens::showing(int screen) const {
  std::vector<Shown> shown;
  for (const Placement& state : placements_) {
    for (const Drawn& drawn : state.pictures) {
      if (drawn.screen == screen && !drawn.picture->isRemoved()) {
        shown.push_back({*state.standing, drawn.picture});
      }
    }
  }
  if (lastScreen_ && lastScreen_->screen == screen && !lastScreen_->picture->isRemoved()) {
    // The last screen keeps its picture but not its advert, so the advert is made afresh, with the
    // same number as when it was drawn.
    shown.push_back({housePanel(placementCount() + 1), lastScreen_->picture});
  }
  return shown;
}

}  // namespace vantoro
