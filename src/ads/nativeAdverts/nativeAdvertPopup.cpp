/*
 * Shows one advert, from the network or from the house, in a pop-up with a title, a text, a cover
 * and two buttons. open() stores the advert and the shared pop-up then calls back to lay it out,
 * with sizes and places worked out from the background panel. Pressing the cover or the action
 * button closes the pop-up and, a moment later, follows the advert: a click reported to the
 * plug-in for a network advert, a store link for a house one. Closing lets the big screens'
 * refresh timer run again.
 */
#include "ads/nativeAdverts/nativeAdvertPopup.hpp"

#include "ads/ads.hpp"
#include "platform/core/random.hpp"
#include "platform/device/settings.hpp"
#include "platform/platform.hpp"
#include "platform/services/nativeAdverts.hpp"
#include "platform/services/services.hpp"
#include "shared/catalogue/catList.hpp"
#include "shared/catalogue/downloads.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/widgets/phraseAlert.hpp"
#include "shared/widgets/popupBGClass.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr double adMarkSize = 70;
constexpr double adMarkMargin = 40;
constexpr double adChoicesShare = 0.05;
constexpr double adChoicesGap = 10;
constexpr std::string_view adChoicesPath = "/ads/ad_choices";
constexpr double titleWidthShare = 0.85;
constexpr double titleTop = 40;
constexpr double bodyStartSize = 75;
constexpr double tallestBody = 250;
constexpr double bodyShrink = 0.9;
constexpr double bodyMargin = 100;
constexpr double coverWidthShare = 0.95;
constexpr double coverLift = 0.115;
constexpr double buttonWidthShare = 0.4;
constexpr double buttonHeight = 150;
constexpr double buttonCornerShare = 0.01;
constexpr double buttonOffsetShare = 0.25;
constexpr double buttonBottomMargin = 40;
constexpr double buttonLabelSize = 100;
// Used twice: as the share of the button's width that a label must stay under, and as the factor
// of each step that shrinks it.
constexpr double labelShrink = 0.95;
constexpr Vec2 buttonShadowDrop{0, 10};
/// The click goes once the slide-out has begun, so that the store or the advert opens over a
/// pop-up that is already leaving.
constexpr Milliseconds actionDelay = 100ms;

Ref<ShadowText> addLabel(Group& parent, const ShadowText::Options& base) {
  ShadowText::Options options = base;
  options.shadowColor = Color::black(0.3);
  return newShadowText(parent, options);
}

/// A button in the theme's colour over its shadow, whose label is shrunk to fit it.
Ref<Group> addRaisedButton(const Context& context, Group& parent, const std::string& label,
                           Vec2 position, const std::string& name) {
  const Vec2 size{buttonWidthShare * context.screen.Wp, buttonHeight};
  const double corner = buttonCornerShare * context.screen.Wp;
  auto button = parent.add<Group>({.position = position, .name = name});
  button->add<Rect>({.size = size,
                     .position = buttonShadowDrop,
                     .color = Color::black(0.4),
                     .cornerRadius = corner});
  const Color colour = context.images.logoColor;
  button->add<Rect>(
      {.size = size, .cornerRadius = corner, .fill = Gradient{colour, colour.shaded(0.6)}});
  const auto text = newShadowText(*button, {.text = label,
                                            .font = context.images.fontsRaw.OSReg,
                                            .fontSize = buttonLabelSize,
                                            .textColor = Color::white()});
  // On a button 400 wide the label must come under 380: one of 440 goes to 418, 397 and then 377,
  // and stops after three steps. The lower limit on the scale ends the loop for a label that never
  // fits.
  for (double scale = 1; text->face().size().x * scale >= labelShrink * size.x && scale > 0.05;) {
    scale *= labelShrink;
    text->setScale(scale);
  }
  return button;
}

}  // namespace

// Counts bytes and not letters, so a title with accented letters in UTF-8 reaches the smaller
// sizes sooner. 24 bytes give 100, 25 give 70 and 50 give 35.
double nativeAdvertTitleSize(std::string_view title) {
  if (title.size() >= 50) return 35;
  if (title.size() >= 25) return 70;
  return 100;
}

NativeAdvertPopup::NativeAdvertPopup(const Context& context, Ads& ads)
    : context_(context),
      ads_(ads),
      sdk_(*context.platform.services.nativeAdverts),
      scope_(context.scheduler),
      popup_(context) {}

bool NativeAdvertPopup::open(const ScreenAdvert& advert) {
  if (isShowing()) return false;
  // Stored before the pop-up opens, because layOut() and addCover() read it from there.
  advert_ = advert;
  return popup_.open({.name = "fbAdPopup",
                      .dim = 0.5,
                      .dimLeavesFirst = true,
                      .backSlot = Popup::BackSlot::backButtonFunction,
                      .layOut = [this](Group& content) { layOut(content); },
                      .onClosing = [this] { ads_.fbAudienceManager->resumeTimer(); }});
}

void NativeAdvertPopup::close() {
  ads_.fbAudienceManager->resumeTimer();
  popup_.close();
}

void NativeAdvertPopup::layOut(Group& content) {
  // Made first, since everything below is placed by the size of its panel.
  const PopupBGClass background(context_, content);
  const Vec2 panel = background.panel->size();
  const Vec2 middle = context_.screen.center();
  const Vec2 topLeft = middle - panel / 2;
  const auto& fonts = context_.images.fontsRaw;

  const auto mark = content.add<Text>({.text = context_.phrases("adMark"),
                                       .font = fonts.OSReg,
                                       .fontSize = adMarkSize,
                                       .position = topLeft + Vec2{adMarkMargin, adMarkMargin / 2},
                                       .anchor = {0, 0},
                                       .color = Color::black(0.5)});
  // A house panel is no network advert and gets no such icon.
  if (!advert_.isDefault) {
    const double side = adChoicesShare * panel.x;
    const auto choices =
        content.add<Image>({.file = "images/adChoiceIcon.png",
                            .size = Vec2{side, side},
                            .position = mark->position() + Vec2{0, mark->size().y + adChoicesGap},
                            .anchor = {0, 0}});
    choices->name = "adChoices";
    // With no host in the settings a press does nothing.
    popup_.onPress(*choices, [this] {
      const std::string host = context_.platform.settings.text("adChoicesHost");
      if (!host.empty())
        context_.downloads.openLink("https://" + host + std::string(adChoicesPath));
    });
  }

  addLabel(content, {.text = advert_.title,
                     .font = fonts.OSSemiBold,
                     .fontSize = nativeAdvertTitleSize(advert_.title),
                     .position = {middle.x, topLeft.y + titleTop},
                     .anchor = {0.5, 0},
                     .width = titleWidthShare * panel.x,
                     .align = TextAlign::center})
      ->name = "title";

  const ShadowText::Options body{.text = advert_.body,
                                 .font = fonts.OSSemiBold,
                                 .fontSize = bodyStartSize,
                                 .position = middle + Vec2{0, panel.y / 4},
                                 .width = panel.x - bodyMargin,
                                 .align = TextAlign::center};
  auto bodyText = addLabel(content, body);
  // The text is made again at 90% of the size until it is at most 250 tall: 75, then 67.5, then
  // 60.75. The width stays the same, so the lines break anew each time. `body` keeps the first
  // options, and the loop ends only because a smaller font gives a lower text.
  for (ShadowText::Options smaller = body; bodyText->face().size().y > tallestBody;) {
    smaller.fontSize *= bodyShrink;
    bodyText->remove();
    bodyText = addLabel(content, smaller);
  }
  bodyText->name = "body";

  addCover(content, panel);

  // The middle of the buttons, measured up from the panel's lower edge: with the screen's middle
  // at 400 and a panel 600 tall, 400 + 300 - 40 - 75 = 585.
  const double buttonY = middle.y + panel.y / 2 - buttonBottomMargin - buttonHeight / 2;
  const auto action =
      addRaisedButton(context_, content, advert_.callToAction,
                      {middle.x - buttonOffsetShare * panel.x, buttonY}, "callToAction");
  const auto back = addRaisedButton(context_, content, context_.phrases("back"),
                                    {middle.x + buttonOffsetShare * panel.x, buttonY}, "back");
  popup_.closeOnPress(*action, [this] { takeAction(); });
  popup_.closeOnPress(*back);
  popup_.setMiscOptions({.buttons = {action, back}});
}

void NativeAdvertPopup::addCover(Group& content, Vec2 panel) {
  // Keeps the advert's shape at the panel's width: a house panel of 426 by 222 on a panel 1000
  // wide becomes 950 by about 495. A width of 0 gives a height of 0 instead of a division by zero.
  const double ratio = advert_.size.x > 0 ? advert_.size.y / advert_.size.x : 0;
  const double width = coverWidthShare * panel.x;
  const auto cover = content.add<Image>(
      {.file = advert_.imgName,
       .size = Vec2{width, width * ratio},
       .position = context_.screen.center() - Vec2{0, coverLift * panel.y},
       .directory = advert_.isDefault ? Directory::resources : Directory::temporary});
  cover->name = "cover";
  popup_.closeOnPress(*cover, [this] { takeAction(); });
}

void NativeAdvertPopup::takeAction() {
  // The advert is copied, because another open() during the wait would replace `advert_`. The wait
  // runs in this object's own scope, not in the pop-up that is closing.
  scope_.after(actionDelay, [this, advert = advert_] {
    if (advert.isDefault) {
      openHouseLink();
    } else if (context_.config.isAndroid()) {
      // On Android the plug-in is told the placement's number, counted from 1; elsewhere it is
      // told the placement's id.
      sdk_.click(advert.index);
    } else {
      sdk_.click(advert.placementId);
    }
  });
}

void NativeAdvertPopup::openHouseLink() {
  if (context_.config.isAmazon && context_.screen.isAmazonTVBuild) {
    const auto links = siblingStoreLinks();
    // pick() needs something to choose from; with no sibling to offer, the advert's own link is
    // tried below.
    if (!links.empty()) {
      context_.downloads.openLink(context_.random.pick(links));
      return;
    }
  }
  // The player is told when the link is refused, since the pop-up is already closing and nothing
  // else would show it.
  if (!openAdvertLink(context_, advert_.url)) sayLinkCannotOpen(context_, scope_);
}

std::vector<std::string> NativeAdvertPopup::siblingStoreLinks() const {
  const Catalogue& catalogue = context_.catList.startUp();
  std::vector<std::string> links;
  for (const std::string& key : catalogue.logGameorder) {
    // The game that is running does not advertise itself.
    if (key == context_.unique.key()) continue;
    const CatalogueEntry* entry = catalogue.entry(key);
    // The order may name a key without an entry, so the pointer is tested before the listing and
    // the address.
    if (entry && entry->logtab.listedOnAmazonTV && isAdvertLink(entry->logtab.amazonAddress)) {
      links.push_back(entry->logtab.amazonAddress);
    }
  }
  return links;
}

}  // namespace vantoro
