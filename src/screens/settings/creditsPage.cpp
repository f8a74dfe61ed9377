/*
 * Lays out the credits from top to bottom, a row at a time, then two badges that open web
 * addresses. The constructor keeps each line under its row number, and `refresh` asks for the rows
 * again and puts the new texts into the same lines.
 */
#include "screens/settings/creditsPage.hpp"

#include "platform/device/settings.hpp"
#include "platform/platform.hpp"
#include "shared/catalogue/downloads.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

/// A blank row follows every line, so this is half a line. A little more than 50, at which a
/// heading's descenders touch the name beneath it.
constexpr double rowHeight = 55;
constexpr double headingSize = 100;
constexpr double nameSize = 90;
constexpr double badgeGap = 50;

}  // namespace

CreditsPage::CreditsPage(const Context& gameContext, Group& parent, const Bounds& box)
    : SubPage(gameContext, parent, box, /*showsScrollBar=*/false) {
  const Theme& theme = context.images;
  const std::vector<CreditsRow> rows = context.unique.devCredits(context.phrases);
  // The first row stands at 110, the next at 165. A line break moves `y` on but adds nothing, so
  // the keys of `lines_` have gaps.
  double y = rowHeight;
  for (std::size_t index = 0; index < rows.size(); ++index) {
    y += rowHeight;
    if (rows[index].style == CreditsRow::Style::lineBreak) continue;
    const bool isHeading = rows[index].style == CreditsRow::Style::heading;
    lines_[index] =
        content().add<Text>({.text = rows[index].text,
                             .font = isHeading ? theme.fontsRaw.OSBold : theme.fontsRaw.OSReg,
                             .fontSize = isHeading ? headingSize : nameSize,
                             .position = {width() / 2, y},
                             .color = isHeading ? theme.accentColor : Color::white()});
    // Names are not items; the headings and the badges are.
    if (isHeading) addItem(lines_[index]);
  }
  // The first badge's lower edge becomes the start for the second: a top of 1000 gives 1625, so
  // the second begins at 1675.
  y = addBadge("images/credits_engine.png", {450, 625}, y + badgeGap, "engineURL");
  addBadge("images/credits_partner.png", {625, 625}, y + badgeGap, "partnerURL");
}

void CreditsPage::refresh() {
  // Each language must give the same rows in the same order, since only the texts change here, not
  // the font or place. A shorter list makes `at` throw.
  const std::vector<CreditsRow> rows = context.unique.devCredits(context.phrases);
  for (const auto& [index, line] : lines_) line->setText(rows.at(index).text);
}

double CreditsPage::addBadge(const char* file, Vec2 size, double top, const char* linkSetting) {
  const auto badge = content().add<Image>(
      {.file = file, .size = size, .position = {width() / 2, top + size.y / 2}});
  // The address is looked up at the tap. The lambda keeps the bare pointer `linkSetting`, so pass
  // a string literal, which outlives the badge.
  badge->onTap([this, linkSetting](const TapEvent&) {
    context.downloads.openLink(context.platform.settings.text(linkSetting));
    return true;
  });
  addItem(badge);
  return top + size.y;
}

}  // namespace vantoro
