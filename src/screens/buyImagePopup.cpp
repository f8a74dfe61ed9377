/*
 * Sells and downloads one picture through a pop-up. open() keeps the offer and hands Popup the
 * callback that builds the content, with sizes and places derived from the panel. A press on the
 * button runs getPic(), which either downloads an owned picture at once or asks for agreement,
 * spends a token and then downloads. The token count and the set of purchased pictures live in the
 * player, and showCount() brings the counter and the button into line with them.
 */
#include "screens/buyImagePopup.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "platform/alerts/alerts.hpp"
#include "platform/platform.hpp"
#include "player/player.hpp"
#include "server/server.hpp"
#include "shared/widgets/popupBGClass.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr Color buttonRed = Color::bytes(218, 72, 58);
constexpr Color bandColor = Color::black(0.2);
constexpr Gradient goldFace{Color{1, 0.945, 0}, Color{1, 0.718, 0}};
constexpr double designWidth = 1920;  // Of the panel, in the units that the sizes below use.
constexpr double faceLift = -10;      // In content units, whatever the panel's size.
constexpr double noTokenOpacity = 0.3;
constexpr const char* ticketFile = "images/PicTicket.png";
constexpr const char* termsTitle = "Image Licence Terms and Conditions";

/// Where each part lies, as a share of the panel's height from its middle. In landscape the panel
/// is as tall as the screen, so the parts keep clear of its top and bottom and of each other.
constexpr double titleY = -0.41;
constexpr double lineY = -0.295;
constexpr double termsY = -0.195;
constexpr double counterY = -0.08;
constexpr double counterHeight = 0.12;
constexpr double getPicY = 0.115;
constexpr double tipY = 0.345;
constexpr double tipHeight = 0.19;
constexpr double lineWidth = 0.92;   // Of the panel's.
constexpr double getPicSide = 0.22;  // Of the panel's width.
/// The room on either side of the title's ticket, as a share of the title's font size.
constexpr double ticketGap = 0.3;

constexpr const char* fullTerms =
    "This picture is for your personal use only: as wallpaper, as a screensaver, or on your "
    "personal blog or web site.\n"
    "It must not be published, used in any commercial context or offered for sale.\n"
    "It must not be passed to anyone else or shared on social media.\n"
    "The photographer and the picture supplier hold the rights to it, and the credit line "
    "within the file must stay with it.\n"
    "By downloading it you agree to these terms.";
constexpr const char* shortTerms =
    "• Personal use only (wallpaper, screensaver, blog)\n• No commercial use\n• No sharing or "
    "social media\n• No alteration or cropping";

}  // namespace

// scope_ is the last member declared, so it is destroyed first, before popup_ and the other
// members that the callbacks guarded by it reach through `this`.
BuyImagePopup::BuyImagePopup(const Context& context, Player& player, Server& server)
    : context_(context),
      player_(player),
      server_(server),
      popup_(context),
      scope_(context.scheduler) {}

bool BuyImagePopup::open(PictureOffer offer) {
  // Tested first, so that a refused call leaves the open pop-up's question alone.
  if (isShowing()) return false;
  // Stored before the pop-up opens, because building the content reads offer_.seat through
  // showCount().
  offer_ = std::move(offer);
  return popup_.open({.name = "buyImagePopup",
                      .dim = 0.5,
                      .dimLeavesFirst = true,
                      .backSlot = Popup::BackSlot::backButtonFunction,
                      .onTurn = Popup::OnTurn::rebuildAndSlide,
                      .layOut = [this](Group& content) { layOut(content); },
                      .onBackdrop = [this] { close(); }});
}

// Builds the whole content from the panel's present size, so it can run again when the screen
// turns. Sizes written for a panel 1920 wide are multiplied by `unit`: on a panel 960 wide, unit
// is 0.5 and a font size of 95 becomes 47.5. Heights go by shares of the panel instead.
void BuyImagePopup::layOut(Group& content) {
  const PopupBGClass background(context_, content);
  const Vec2 panel = background.panel->size();
  const double unit = panel.x / designWidth;
  const Vec2 middle = context_.screen.center();
  const std::string& font = context_.images.fontsRaw.OSSemiBold;
  // Shares count from the middle, with negative ones above it: on a panel 1000 high, -0.41 lies
  // 410 above the centre.
  const auto at = [&](double shareOfHeight) { return middle + Vec2{0, shareOfHeight * panel.y}; };

  // Every line is centred, white over its shadow, and no wider than the panel.
  const auto addLine = [&](const char* text, double fontSize, double y) {
    auto line = newShadowText(content, {.text = text,
                                        .font = font,
                                        .fontSize = fontSize * unit,
                                        .position = at(y),
                                        .align = TextAlign::center,
                                        .yOffset = faceLift});
    line->shrinkToWidth(lineWidth * panel.x);
    return line->xScale;
  };
  addTitle(content, panel);
  addLine("Download HD Pics for personal use ONLY.\n e.g. Wallpaper", 95, lineY);

  const Vec2 termsSize{panel.x / 4, panel.x / 20};
  auto terms = content.add<Group>({.position = at(termsY), .name = "licenseInfo"});
  terms->add<Rect>({.size = termsSize, .color = buttonRed, .cornerRadius = termsSize.y / 3});
  newShadowText(*terms, {.text = "License Info", .font = font, .fontSize = 70 * unit});
  popup_.onPress(*terms, [this] { showTerms(); });

  // The counter comes before the button, so on the first build showCount() runs once with no
  // button yet; that is why it tests both references.
  addCounter(content, panel);
  addGetPicButton(content, panel);

  const Vec2 tipSize{0.5 * panel.x, tipHeight * panel.y};
  content.add<Rect>(
      {.size = tipSize, .position = at(tipY), .color = bandColor, .cornerRadius = tipSize.y / 8});
  addLine("TIP: Login to\nFacebook for\n1 FREE token", 85, tipY);

  // Has to follow addGetPicButton(), which sets getPicButton_; a rebuild makes a new button, which
  // is handed over here again.
  popup_.setMiscOptions({.buttons = {getPicButton_}});
}

// Lays the row out around the ticket at x = 0, measures both halves, then scales and shifts the
// group. The halves are anchored at their inner edges, so they grow away from the ticket and the
// gaps stay the same for texts of any length.
void BuyImagePopup::addTitle(Group& content, Vec2 panel) {
  constexpr double fontSize = 135;
  const double unit = panel.x / designWidth;
  const Vec2 ticket = Vec2{256, 173} * unit;
  const double gap = ticketGap * fontSize * unit;
  // The ticket stands between the title's two halves, a small gap from each; the whole row is
  // centred and shrinks as one when the panel is narrow.
  auto title = content.add<Group>({.name = "buyImageTitle"});
  const auto addHalf = [&](const char* text, double x, double anchor) {
    return newShadowText(*title, {.text = text,
                                  .font = context_.images.fontsRaw.OSSemiBold,
                                  .fontSize = fontSize * unit,
                                  .position = {x, 0},
                                  .anchor = {anchor, 0.5},
                                  .yOffset = faceLift});
  };
  // The widths come from the texts' faces, before the group is scaled, so they are in the same
  // units as the ticket and the gap.
  const double before = addHalf("Spend 1x", -ticket.x / 2 - gap, 1)->face().size().x;
  const double after = addHalf("to get this pic?", ticket.x / 2 + gap, 0)->face().size().x;
  title->add<Image>({.file = ticketFile, .size = ticket});
  const double width = before + after + ticket.x + 2 * gap;
  // Set before the position, which uses xScale. On a panel 1920 wide, halves of 400 and 600 make a
  // row of 400 + 600 + 256 + 81 = 1337, below the limit of 1766.4, so the scale stays 1.
  title->setScale(std::min(1.0, lineWidth * panel.x / width));
  // The ticket is not the middle of the row when the halves differ. With halves of 400 and 600 the
  // row reaches from -568.5 to 768.5, and the shift of (400 - 600) / 2 = -100 centres it.
  title->setPosition(context_.screen.center() +
                     Vec2{(before - after) / 2 * title->xScale, titleY * panel.y});
}

// The number is anchored at its right edge, 0.1 of the panel's width right of the middle, so more
// digits push it leftwards and not into the ticket. The ticket is 358.4 / 1920, about 0.187 of the
// width, and centred at 0.22, so its left edge lies near 0.127. At its widest, 0.5, the number
// reaches -0.4, still within the band's -0.45.
void BuyImagePopup::addCounter(Group& content, Vec2 panel) {
  const double unit = panel.x / designWidth;
  const Vec2 middle = context_.screen.center() + Vec2{0, counterY * panel.y};
  content.add<Rect>(
      {.size = {0.9 * panel.x, counterHeight * panel.y}, .position = middle, .color = bandColor});
  counter_ = newShadowText(content, {.text = "",
                                     .font = context_.images.fontsRaw.OSBold,
                                     .fontSize = 200 * unit,
                                     .position = middle + Vec2{0.1 * panel.x, 0},
                                     .anchor = {1, 0.5},
                                     .yOffset = faceLift});
  counter_->face().setFill(goldFace);
  // Needed by showCount() below, which fills in the empty text and shrinks it to this width.
  counterWidth_ = 0.5 * panel.x;
  content.add<Image>({.file = ticketFile,
                      .size = Vec2{358.4, 242.2} * unit,
                      .position = middle + Vec2{0.22 * panel.x, 0}});
  showCount();
}

// Measures the face, icon and label from one side length, so they keep their proportions: on a
// panel 1920 wide the side is 422.4, with the icon about 51 above the middle and the words about
// 127 below it.
void BuyImagePopup::addGetPicButton(Group& content, Vec2 panel) {
  const double unit = panel.x / designWidth;
  const double side = getPicSide * panel.x;
  getPicButton_ = content.add<Group>(
      {.position = context_.screen.center() + Vec2{0, getPicY * panel.y}, .name = "getPicButton"});
  getPicButton_->add<Rect>({.size = {side, side}, .color = buttonRed, .cornerRadius = side / 8});
  getPicButton_->add<Image>({.file = "images/download_icon.png",
                             .size = Vec2{165.6, 307.2} * (0.62 * unit),
                             .position = {0, -0.12 * side}});
  newShadowText(*getPicButton_, {.text = "Get Pic",
                                 .font = context_.images.fontsRaw.OSSemiBold,
                                 .fontSize = 110 * unit,
                                 .position = {0, 0.3 * side},
                                 .yOffset = faceLift});
  // A press without a token does nothing, so it gives no feedback either.
  onPress(*getPicButton_, [this] {
    if (popup_.isOpen()) getPic();
  });
  // Runs again after addCounter()'s call, because only now does the new button exist to take its
  // opacity.
  showCount();
}

// Called on every build and after a token is spent. The text is set before it is shrunk, since a
// longer number may need a smaller scale.
void BuyImagePopup::showCount() {
  const int tokens = player_.consumableData.imageTokens;
  if (counter_) {
    counter_->setText(fmt::format("You own: {}x", tokens));
    counter_->shrinkToWidth(counterWidth_);
  }
  const bool isOwned = player_.progress().unlocks.purchasedImages.contains(offer_.seat);
  // Dimmed just when getPic() would do nothing: with 0 tokens the button is at 0.3 for a picture
  // not yet bought, but at 1 for an owned one.
  if (getPicButton_) getPicButton_->alpha = tokens > 0 || isOwned ? 1 : noTokenOpacity;
}

void BuyImagePopup::showTerms() const {
  context_.platform.alerts.show(
      {.title = termsTitle, .message = fullTerms, .buttons = {context_.phrases("ok")}});
}

// Ownership is tested before the tokens, so an owned picture downloads with none left and without
// the alert. The feedback of buttonPress() comes only on the two paths that go on.
void BuyImagePopup::getPic() {
  if (player_.progress().unlocks.purchasedImages.contains(offer_.seat)) {
    buttonPress(context_);
    return download(offer_);
  }
  if (player_.consumableData.imageTokens < 1) return;
  buttonPress(context_);
  context_.platform.alerts.show(
      scope_, {.title = termsTitle,
               .message = shortTerms,
               .buttons = {"I agree", "Cancel"},
               .onAnswer = scope_.guard([this, offer = offer_](int button) {
                 if (button != 1) return;
                 // Two alerts agreed to for the same picture spend one token.
                 if (player_.spendPictureToken(offer.seat)) {
                   // Tested because calling an empty std::function throws.
                   if (offer.onBought) offer.onBought();
                   server_.remoteConnect->postPicPurchase(S3Manager::downloadID(offer.image));
                   // The pop-up may be offering another picture by now, and then its counter is
                   // left as it is.
                   if (offer.seat == offer_.seat) showCount();
                 }
                 // Asks for ownership, not for the result of the spending: a second agreement
                 // spends nothing, yet still downloads the picture that the first one bought.
                 if (player_.progress().unlocks.purchasedImages.contains(offer.seat)) {
                   download(offer);
                 }
               })});
}

void BuyImagePopup::download(const PictureOffer& offer) {
  const std::string id = S3Manager::downloadID(offer.image);
  // Without an ID no request is made, and the pop-up stays open.
  if (id.empty()) return;
  server_.s3Manager->getImage(id, offer.seat, scope_.guard([this] { close(); }),
                              offer.onDownloadBegins);
}

}  // namespace vantoro
