/*
 * Stacks the privacy button, the legal text, one edition's supplier credit and the version down
 * the page, each placed at a running `y` that the part above it has moved on. The legal text is
 * put together by free functions that need just the edition and a phrase lookup, not the page. The
 * version line is kept in a member, because `refresh` writes it anew with the catalogue's number.
 */
#include "screens/settings/infoPage.hpp"

#include <fmt/format.h>

#include "platform/device/settings.hpp"
#include "platform/platform.hpp"
#include "screens/settings/settingsActions.hpp"
#include "shared/catalogue/catList.hpp"
#include "shared/catalogue/downloads.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr double buttonHeight = 200;
/// Room above the privacy button for its plate's outline, which the sheet's edge would cut.
constexpr double topMargin = 8;
constexpr double gap = 50;
constexpr double legalSize = 45;
constexpr double versionSize = 60;
constexpr double versionMargin = 15;
constexpr Vec2 supplierLogoSize{358.4, 65.1};

constexpr const char* builtInTalbriskText =
    "Developed by Vantoro and distributed by its publisher. This game and its assets are the "
    "property of the rights holder. No part may be copied, reproduced or distributed without the "
    "rights holder's written permission. All rights reserved.";

/// The phrase of what an edition adds to the common notice; null for nothing.
const char* noticeOf(EditionKey edition) {
  switch (edition) {
    case EditionKey::corrandel: return "legalHestrel";
    case EditionKey::ondrela: return "legalOndrela";
    case EditionKey::fenwarra: return "legalQEV";
    default: return nullptr;
  }
}

/// The parts that are not empty, with the separator between them.
std::string joinPresent(std::initializer_list<std::string> parts, std::string_view separator) {
  // The separator goes in only once something has been joined, so empty parts at the start, middle
  // or end leave no trace: "a", "" and "b" with a space give "a b".
  std::string joined;
  for (const std::string& part : parts) {
    if (part.empty()) continue;
    if (!joined.empty()) joined += separator;
    joined += part;
  }
  return joined;
}

}  // namespace

// Two forms. For `talbrisk` the notice has a built-in fallback, so the result is never empty. For
// the others each part may be missing: without the common notice, an edition's notice N and trade
// marks T give N, a blank line, then T; with no phrase at all the result is empty.
std::string legalText(EditionKey edition, const PhraseLookup& phrase) {
  const std::string trademarks = phrase("trademarkText");
  if (edition == EditionKey::talbrisk) {
    std::string notice = phrase("legalTalbrisk");
    if (notice.empty()) notice = builtInTalbriskText;
    return notice + "\n\n" + joinPresent({"Powered by VANTORO.", trademarks}, " ");
  }
  // Null must be tested before the lookup, as a `std::string_view` cannot be made from a null
  // pointer.
  const char* editionNotice = noticeOf(edition);
  const std::string notices =
      joinPresent({phrase("legalText"), editionNotice ? phrase(editionNotice) : ""}, "\n");
  return joinPresent({notices, trademarks}, "\n\n");
}

InfoPage::InfoPage(const Context& gameContext, Group& parent, const Bounds& box,
                   SettingsActions& actions)
    : SubPage(gameContext, parent, box, /*showsScrollBar=*/true), actions_(actions) {
  const auto privacy = content().add<Group>(
      {.position = {width() / 2, topMargin + buttonHeight / 2}, .name = "viewPP"});
  drawButton(*privacy, {0.8 * width(), buttonHeight}, context.phrases("viewPP"),
             width() / 19 * fontFactor({Language::fr, Language::it}, 0.85));
  onPress(*privacy, [&actions] { actions.showPrivacyPolicy(); });
  addItem(privacy);

  // Starts at 8 + 200 + 50 = 258, beneath the button. The legal text's height is measured after it
  // has wrapped, since its length differs with edition and language.
  double y = topMargin + buttonHeight + gap;
  y += addSmallPrint(legalText(context.unique.quizName, std::cref(context.phrases)), legalSize,
                     {width() / 2, y}, 0.5, 0.95 * width())
           ->size()
           .y;
  if (context.unique.is(EditionKey::fenwarra)) y = addSupplierCredit(y + gap);
  y += 2 * gap;
  // The catalogue's number is not in the line yet; `refresh` adds it.
  version_ = addSmallPrint(versionText(), versionSize, {versionMargin, y}, 0);
  // Shares the version's `y`, at the opposite margin.
  if (context.config.isDebug) addDisplayFigures(y);
  // The cursor has no item down there to scroll to.
  if (context.screen.isTV) shrinkToFit();
}

void InfoPage::refresh() {
  const std::string& catalogue = context.catList.startUp().catalogVersionNumber;
  // Built from `versionText` each time, not from the text on show, so repeated calls do not pile
  // up suffixes. An empty number leaves the suffix out.
  version_->setText(versionText() + (catalogue.empty() ? "" : " cl" + catalogue));
}

Ref<ShadowText> InfoPage::addSmallPrint(std::string text, double fontSize, Vec2 position,
                                        double anchorX, double wrapWidth) const {
  // `position` is the top of the text, which lets callers stack by adding its height. Across, an
  // `anchorX` of 0 puts the left edge there, 0.5 the middle and 1 the right edge.
  return newShadowText(content(), {.text = std::move(text),
                                   .fontSize = fontSize,
                                   .position = position,
                                   .anchor = {anchorX, 0},
                                   .width = wrapWidth,
                                   .align = TextAlign::center,
                                   .yOffset = -5});
}

double InfoPage::addSupplierCredit(double top) const {
  content().add<Image>({.file = "images/qev_logo_sidebyside_512x93.png",
                        .size = supplierLogoSize,
                        .position = {width() / 2, top},
                        .anchor = {0.5, 0}});
  // Both links share this row, centred at a quarter and three quarters of the width.
  const double y = top + supplierLogoSize.y + gap;
  const auto addLink = [&](const char* setting, const std::string& scheme, double across) {
    const std::string address = context.platform.settings.text(setting);
    const auto link = addSmallPrint(address, legalSize, {across * width(), y}, 0.5);
    // Shows the plain address but opens it with the scheme in front, so the mail link reads as an
    // address and still starts a mail. The whole URL is copied into the handler, as `address` ends
    // with this call.
    onPress(*link, [this, url = scheme + address] { context.downloads.openLink(url); });
  };
  addLink("pictureSupplierURL", "", 0.25);
  addLink("pictureSupplierEmail", "mailto:", 0.75);
  // Counts one line at the nominal font size and does not measure the links, so an address must
  // stay on one line.
  return y + legalSize;
}

void InfoPage::addDisplayFigures(double top) const {
  const std::string& suffix = context.stage.imageSuffix();
  addSmallPrint(
      fmt::format("TexMax {} {}", context.stage.maxTextureSize(), suffix.empty() ? "@1x" : suffix),
      versionSize, {width() - versionMargin, top}, 1);
}

std::string InfoPage::versionText() const {
  // The ad network's text follows the number with nothing between them, so any separator has to be
  // part of that text.
  return context.phrases("version") + ": " + context.config.versionNumber +
         actions_.lastAdNetwork();
}

}  // namespace vantoro
