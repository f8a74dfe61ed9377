/*
 * Shows one web page in a platform web view, with a pop-up as the frame that dims the game and
 * carries the close button. `open` creates the view before the frame, whose layout then places
 * both from the same bounds. The backdrop, the cross and `close` all go through the frame, and its
 * `onClosing` is the one place where the view is stopped and let go.
 */
#include "screens/settings/privacyPage.hpp"

#include "platform/net/url.hpp"
#include "platform/platform.hpp"
#include "platform/services/services.hpp"
#include "platform/services/webView.hpp"
#include "progression/popups/popupParts.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/state/visibleArea.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

/// Of the visible area, around the page and its button.
constexpr double viewShare = 0.95;
constexpr double buttonGap = 2 * layoutUnit;

}  // namespace

PrivacyPage::PrivacyPage(const Context& context) : context_(context), frame_(context) {}

// Defined here because the header only declares `WebView`, and `std::unique_ptr` needs the full
// type to delete it.
PrivacyPage::~PrivacyPage() = default;

bool PrivacyPage::open(const std::string& page) {
  if (view_) return false;
  view_ = context_.platform.services.webViews->open(viewBounds(), /*hasBackground=*/true);
  if (!view_) return false;
  // The view loads nothing but the privacy page: its links lead nowhere.
  view_->decideNavigation = [page = Url::parse(page)](const std::string& url, NavigationKind) {
    // The query and the fragment are not compared, so the same page with another of either is let
    // through. If one of the addresses cannot be parsed, the answer is to refuse.
    const auto parts = Url::parse(url);
    const bool isThePage = parts && page && parts->scheme == page->scheme &&
                           parts->host == page->host && parts->port == page->port &&
                           parts->path == page->path;
    return isThePage ? NavigationDecision::allow : NavigationDecision::refuse;
  };
  // Asked for after the rule is set, so that the rule already covers this first load.
  view_->request(page);
  frame_.open({.name = "privacyPage",
               .dim = 0.5,
               .backSlot = Popup::BackSlot::backButtonFunction,
               .slideIn = {.time = 0ms},
               .slideOut = {.time = 0ms},
               .claim = Cover::privacyPage,
               .claimEndsOnClose = true,
               .soundOnOpen = false,
               .layOut = [this](Group& content) { layOut(content); },
               .onBackdrop =
                   [this] {
                     buttonPress(context_);
                     close();
                   },
               .onClosing =
                   [this] {
                     view_->stop();
                     // From here `isOpen` is false and `open` can succeed again.
                     view_.reset();
                   }});
  return true;
}

void PrivacyPage::close() {
  frame_.close();
}

void PrivacyPage::layOut(Group& content) {
  const Bounds bounds = viewBounds();
  if (view_) view_->setBounds(bounds);
  const Vec2 button = panelButtonSize(context_.screen.popupSize);
  const auto cross =
      addPanelButton(context_, content, PanelButton::cross, context_.screen.popupSize,
                     {bounds.xMax - button.x / 2, bounds.yMin - buttonGap - button.y / 2});
  frame_.closeOnPress(*cross);
}

// Centred across, and beneath the row of its close button.
Bounds PrivacyPage::viewBounds() const {
  const VisibleArea& screen = context_.screen;
  // With a screen 2000 high, a button of 100 and a gap of 20, the area is 1900 and the button row
  // 140. The view is then 1760 high with its centre moved down by 70, so it spans 190 to 1950, and
  // the cross, centred at 120, has 20 free on both sides.
  const Vec2 area = screen.size() * viewShare;
  const double buttonRow = panelButtonSize(screen.popupSize).y + 2 * buttonGap;
  const Vec2 size{area.x, area.y - buttonRow};
  return Bounds::around(screen.center() + Vec2{0, buttonRow / 2}, size);
}

}  // namespace vantoro
