#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "overlay/blind/tabScreen.hpp"
#include "platform/display/group.hpp"
#include "platform/display/scope.hpp"
#include "screens/pages/catalogueListing.hpp"
#include "screens/pages/pageServices.hpp"

namespace vantoro {

class ScrollBar;
class ScrollView;
struct Context;

/// The catalogue page of the blind: a banner with a play-now bar for each other edition of the
/// family, which opens that edition in the device's store; the editions to come; and the
/// catalogue's recommended adverts, whose looks and presses are counted by the game server. The
/// remote control's cursor steps through the banners.
class CatalogueScreen : public TabScreen {
public:
  CatalogueScreen(const Context& context, const PageServices& services);
  ~CatalogueScreen() override;

  void createScene(const PageArea& area) override;
  void exitScene() override;
  void blindDown(bool isDown) override;

  std::vector<Ref<DisplayObject>> getButtons() const override { return targets_; }
  std::optional<int> getCurrentIndex() const override { return cursorIndex_; }
  void scrollInDirection(ScrollDirection direction, int index,
                         std::function<void(bool hasMoved)> onDone) override;

  /// Opens the store's page of another edition, for a push message that names it. An edition
  /// that the catalogue lacks does nothing.
  void openGame(const std::string& editionKey);

  /// For tests: the list, while the page is built.
  const ScrollView* listView() const { return view_.get(); }

private:
  double drawSiblings(const std::vector<SiblingBanner>& siblings, double top);
  double drawHeader(const std::string& phrase, double top);
  double drawComingSoon(const std::vector<std::string>& pictures, double top);
  double drawRecommended(const std::vector<AdvertBanner>& adverts, double top);
  Ref<Image> addBanner(const PictureFile& picture, double top, double height);
  /// Runs `action` on a press, unless a bonus can has just taken it.
  void onBannerPress(DisplayObject& object, std::function<void()> action);

  void openSibling(const StoreTarget& target);
  void openOnAndroid(const StoreTarget& target);
  void openOnIOS(const StoreTarget& target);
  void openAdvert(const AdvertBanner& advert);
  /// Hands the link to the Amazon shop where it takes it, and else opens it.
  void openInAmazonStore(const std::string& link);
  void logPlay(const std::string& editionKey);
  void reportImpression(const AdvertBanner& advert);
  void placeEggsLater();

  const Context& context_;
  PageServices services_;
  Owned<Group> group_;
  Ref<ScrollView> view_;
  std::unique_ptr<ScrollBar> scrollBar_;
  double rowWidth_ = 0;
  double bannerHeight_ = 0;
  double contentBottom_ = 0;
  std::vector<Ref<DisplayObject>> targets_;
  int cursorIndex_ = 1;
  bool hasEggs_ = false;
  /// The advert pictures whose look has been counted in this run.
  std::set<std::string> reportedImpressions_;
  Scope scope_;  // Of one visit.
};

}  // namespace vantoro
