/*
 * Shows a tapped poster as a pop-up with a picture, a headline, a body and one button. `show`
 * stores the advert and opens the popup, whose callbacks lay out the content from that copy and,
 * on a press of the button, run `follow` to report a traded advert and open its link. The backdrop
 * and the back key close it without following the link.
 */
#include "ads/billboards/billboardPopup.hpp"

#include "server/game/remoteConnect.hpp"
#include "server/server.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/visibleArea.hpp"
#include "shared/widgets/popupBGClass.hpp"
#include "shared/widgets/popupButton.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

/// The panel's measures are given for one 1920 units wide.
constexpr double designWidth = 1920;
constexpr double textSize = 120;
constexpr double pictureShare = 0.25;
constexpr double marginShare = 0.06;
constexpr double headlineWidthShare = 0.62;
constexpr double bodyInset = 100;
// Shares of the panel's width and height: on a panel of 1600 by 900 the button is 800 by 90.
constexpr Vec2 buttonShare{0.5, 0.1};
constexpr double buttonFromBottom = 0.13;

}  // namespace

BillboardPopup::BillboardPopup(const Context& context, Server& server)
    : context_(context), server_(server), popup_(context) {}

// Longer headlines get smaller type: 24 bytes give 120, 25 give 84 and 50 give 42, before scaling
// to the panel.
double BillboardPopup::headlineSize(std::string_view headline) {
  if (headline.size() < 25) return textSize;
  return headline.size() < 50 ? 84 : 42;
}

void BillboardPopup::show(const BillboardAdRecord& advert) {
  // A second call must not replace `advert_` while the open pop-up still needs it for the button's
  // press.
  if (isShowing()) return;
  advert_ = advert;
  popup_.open({.name = "pubAdPopup",
               .dim = 0.5,
               .dimLeavesFirst = true,
               .backSlot = Popup::BackSlot::backButtonFunction,
               .layOut = [this](Group& content) { layOut(content); },
               // The back key only closes: it is no press of the pop-up's.
               .onBack = [this] { close(); },
               .onBackdrop =
                   [this] {
                     buttonPress(context_);
                     close();
                   }});
}

void BillboardPopup::layOut(Group& content) {
  const PopupBGClass background(context_, content);
  const Vec2 panel = background.panel->size();
  const Vec2 middle = context_.screen.center();
  const Vec2 topLeft = middle - panel / 2;
  // Turns design type sizes into the panel's: at 960 units wide the scale is 0.5, so 120 becomes
  // 60.
  const double scale = panel.x / designWidth;
  const FontRoles& fonts = context_.images.fontsRaw;

  const double side = pictureShare * panel.x;
  // The margin is a share of the width on both axes, so the gaps on the left and at the top are
  // equal. On a panel 1920 wide the side is 480 and the centre lies 355.2 in from both edges.
  const Vec2 pictureCentre =
      topLeft + Vec2{marginShare * panel.x + side / 2, marginShare * panel.x + side / 2};
  content
      .add<Image>({.file = advert_.filename,
                   .size = Vec2{side, side},
                   .position = pictureCentre,
                   .directory = pictureDirectory(advert_)})
      ->name = "pubAdPicture";
  // On the same panel the headline's box runs from 652.8 to 1843.2, leaving 76.8 to the right
  // edge.
  const double headlineLeft = pictureCentre.x + side / 2 + marginShare * panel.x / 2;
  const double headlineWidth = headlineWidthShare * panel.x;
  newShadowText(content, {.text = advert_.headline,
                          .font = fonts.OSSemiBold,
                          .fontSize = headlineSize(advert_.headline) * scale,
                          .position = {headlineLeft + headlineWidth / 2, pictureCentre.y},
                          .width = headlineWidth,
                          .align = TextAlign::center})
      ->name = "pubAdHeadline";
  newShadowText(content, {.text = advert_.body,
                          .font = fonts.OSSemiBold,
                          .fontSize = textSize * scale,
                          .position = {middle.x, middle.y + 0.08 * panel.y},
                          .width = panel.x - bodyInset,
                          .align = TextAlign::center})
      ->name = "pubAdBody";

  const std::string label =
      advert_.buttonName.empty() ? context_.phrases.findOr("yes", "Yes") : advert_.buttonName;
  const auto button =
      newPopupButton(context_, content,
                     {.position = {middle.x, topLeft.y + (1 - buttonFromBottom) * panel.y},
                      .size = {buttonShare.x * panel.x, buttonShare.y * panel.y},
                      .label = label,
                      .name = "pubAdButton",
                      .color = context_.images.logoColor,
                      .cornerRadius = context_.screen.popupCornerRad,
                      .labelFont = fonts.OSReg,
                      .labelSize = textSize * scale});
  // Only the face takes a press: its shadow plate stands behind it, outside the button.
  const Ref<DisplayObject> shadow = button->children().front();
  content.insert(shadow);
  // The shadow's position was relative to the button; adding the button's own keeps it in the same
  // place within the content.
  shadow->setPosition(shadow->position() + button->position());
  content.insert(button);
  popup_.closeOnPress(*button, [this] { follow(); });
  popup_.setMiscOptions({.buttons = {button}});
}

void BillboardPopup::follow() {
  // A click is reported only for a traded advert that is not also a house one, and not from the
  // simulator. The report goes out before the link hands the player over to the store or the
  // system.
  if (advert_.isTradedAd && !advert_.isHouseAd && !context_.config.isSimulator) {
    server_.remoteConnect->trackCrossPromo(
        {.promotedGame = advert_.tradeAdName, .placement = "billboard", .click = 1}, nullptr);
  }
  // The charity's shop has no address, and the sentinels are never opened.
  openAdvertLink(context_, advert_.clickUrl);
}

std::unique_ptr<PubAdPopup> makeBillboardPopup(const Context& context, Server& server) {
  return std::make_unique<BillboardPopup>(context, server);
}

}  // namespace vantoro
