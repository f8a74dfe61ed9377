/*
 * Fills the home tab with a web view or, where there is none, with a still picture. createScene()
 * makes or revives the view and falls back to the picture, exitScene() puts either away, and
 * followBlind() shows or hides whichever exists as the blind moves. view1_ and picture_ are the
 * state that those steps share.
 */
#include "screens/home/homeScreen.hpp"

#include <algorithm>

#include "ads/ads.hpp"
#include "ads/partners.hpp"
#include "overlay/blind/menuOverlay.hpp"
#include "platform/display/image.hpp"
#include "platform/files/files.hpp"
#include "platform/platform.hpp"
#include "shared/catalogue/catList.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

/// The home picture's size in design units, and the room it leaves at the page's edges.
constexpr Vec2 pictureSize{1024, 775};
// Taken off the whole width and the whole height, so 12.5 is left on each side in the tighter
// direction.
constexpr double pictureMargin = 25;

}  // namespace

// The site is read once, from the catalogue as it was at the start, and every view made later uses
// it.
HomeScreen::HomeScreen(Context& context, const PageServices& services)
    : context_(context),
      services_(services),
      site_(readHomeSite(context.platform.settings, context.catList.startUp())) {}

HomeScreen::~HomeScreen() = default;

void HomeScreen::createScene(const PageArea& area) {
  services_.ads.googleAnalytics->visitPage("/home", "Home");
  // A view kept from an earlier visit is fitted to the present area before it shows.
  if (view1_) {
    view1_->updateView(area);
    view1_->show();
  } else if (!context_.screen.isTV) {
    MenuOverlay& blind = services_.blind;
    view1_ = WebviewManager::make(context_, site_, services_.reloadTabButton, area,
                                  {.openSettings = [&blind] { blind.autoSettings(); }});
  }
  // One test covers both a television, where no view is tried, and a make() that gave none.
  if (!view1_) drawPicture(area);
  services_.blind.reenableTabPress();
}

void HomeScreen::exitScene() {
  if (view1_) view1_->hide();
  picture_.reset();
}

// With neither a picture nor a view, as before the first visit, there is nothing to do. A view
// that is already visible only follows the blind; a hidden one is switched on.
void HomeScreen::followBlind(bool isRaised) {
  if (picture_) {
    picture_->isVisible = !isRaised;
  } else if (!view1_) {
    return;
  } else if (isRaised) {
    if (view1_->isVisible()) view1_->hide();
  } else if (view1_->isVisible()) {
    view1_->followBlind();
  } else {
    view1_->on();
  }
}

void HomeScreen::drawPicture(const PageArea& area) {
  const std::string file =
      context_.screen.isAmazonTVBuild ? "Home_FireTV.png" : "Home_AndroidTV.png";
  // The content store's copy, fetched at the start, stands in for ours once it is whole.
  const bool isDownloaded = context_.platform.files.exists(file, Directory::temporary);
  const Bounds& room = area.bounds;
  // The whole picture fits the page whichever way the device is held.
  const double scale = std::min((room.width() - pictureMargin) / pictureSize.x,
                                (room.height() - pictureMargin) / pictureSize.y);
  picture_ = area.group->add<Group>({.position = room.center(), .name = "homePicture"});
  // Path and directory must change together: the downloaded copy has the bare name in the
  // temporary directory, ours lies under images/ in the resources.
  picture_->add<Image>({.file = isDownloaded ? file : "images/" + file,
                        .size = pictureSize * scale,
                        .directory = isDownloaded ? Directory::temporary : Directory::resources});
  // Starts as followBlind() would leave it, so a picture drawn under a raised blind is hidden.
  picture_->isVisible = !services_.blind.getIsBlindRaised();
}

}  // namespace vantoro
