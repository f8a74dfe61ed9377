#pragma once

#include <memory>

#include "overlay/blind/tabScreen.hpp"
#include "platform/display/group.hpp"
#include "screens/home/homeSite.hpp"
#include "screens/home/webviewManager.hpp"
#include "screens/pages/pageServices.hpp"

namespace vantoro {

struct Context;

/// The first tab: the home page in a web view, made at the first visit and shown again at each
/// later one until the blind is removed. Television builds, and devices without web views, show
/// the home picture instead, which the content store may replace and each visit draws anew.
class HomeScreen : public TabScreen {
public:
  HomeScreen(Context& context, const PageServices& services);
  ~HomeScreen() override;

  void createScene(const PageArea& area) override;
  /// Hides the view, which lives on, and removes the picture.
  void exitScene() override;
  /// Shows the view while the blind is down and hides it while it is up.
  void followBlind(bool isRaised) override;
  void blindRemoved() override { view1_.reset(); }

  const HomeSite& site() const { return site_; }
  /// Null before the first visit, after the blind's removal, and where the picture shows.
  const WebviewManager* view() const { return view1_.get(); }
  /// Empty where the web view shows.
  Ref<DisplayObject> picture() const { return picture_ ? Ref<DisplayObject>(picture_) : nullptr; }

private:
  void drawPicture(const PageArea& area);

  Context& context_;
  PageServices services_;
  HomeSite site_;
  std::unique_ptr<WebviewManager> view1_;
  Owned<Group> picture_;
};

}  // namespace vantoro
