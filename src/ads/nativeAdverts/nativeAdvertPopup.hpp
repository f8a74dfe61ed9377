#pragma once

#include <string>
#include <vector>

#include "ads/billboards.hpp"
#include "platform/display/scope.hpp"
#include "shared/widgets/popup.hpp"

namespace vantoro {

struct Ads;
class NativeAdvertService;
class ShadowText;

/// The size of a tapped big screen's title: the longer the text (in bytes), the smaller.
double nativeAdvertTitleSize(std::string_view title);

/// A tapped big screen's advert, large: an "Ad" mark, the network's ad-choices link, the title,
/// the cover, the body, the call to action and "Back". The call to action, or a touch on the
/// cover, hands the click to the network's plug-in, or for the house panel opens the family's
/// store page. The big screens' refresh waits while it is open.
class NativeAdvertPopup final : public FbAdPopup {
public:
  NativeAdvertPopup(const Context& context, Ads& ads);

  bool open(const ScreenAdvert& advert) override;
  void close() override;
  bool isShowing() const override { return popup_.isShowing(); }

private:
  void layOut(Group& content);
  void addCover(Group& content, Vec2 panel);
  /// Hands the click over, once the pop-up is on its way out.
  void takeAction();
  void openHouseLink();
  /// Amazon's store pages of the sibling editions, for the house panel on an Amazon television.
  std::vector<std::string> siblingStoreLinks() const;

  const Context& context_;
  Ads& ads_;
  NativeAdvertService& sdk_;
  ScreenAdvert advert_;
  Scope scope_;  ///< Outlasts the pop-up, for the click handed over as it slides out.
  Popup popup_;
};

}  // namespace vantoro
