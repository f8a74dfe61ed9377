/*
 * One JSON document becomes a filled Theme in a single pass, with a substitute for much of what it
 * may leave out. The order of the reads matters, because later colours fall back on earlier ones:
 * the logo, secondary and accent colours come first, then the palette, then the sequin backgrounds
 * that default to its first two entries.
 */
#include "shared/catalogue/theme.hpp"

#include "shared/storage/resourceData.hpp"

namespace vantoro {
namespace {

/// How much lighter than the main colour the edge of the blind is, in each channel.
constexpr double edgeLift = 0.1;

Color themeColor(const Json& channels, const Color& fallback = {}) {
  return readColor(channels, 255, fallback);
}

// Both Apple names lead to one column, so a font set for iPhone also applies on the Mac.
FontRoles readFonts(const Json& columns, std::string_view platformName) {
  std::string_view column;
  if (platformName == "iPhone OS" || platformName == "Mac OS X") column = "apple";
  if (platformName == "Android") column = "android";
  if (platformName == "Win") column = "windows";
  const Json& roles = columns[column];
  return {roles["OSReg"].stringOr(), roles["OSSemiBold"].stringOr(), roles["OSBold"].stringOr(),
          roles["OSExBold"].stringOr(), roles["GochiHand"].stringOr()};
}

// A picture without a name is dropped altogether. A size counts when both sides are positive: "w"
// of 300 with no "h" reads as 300 by 0 and leaves the size unset.
std::optional<ThemePicture> readPicture(const Json& entry) {
  ThemePicture picture{.name = entry["name"].stringOr()};
  if (picture.name.empty()) return std::nullopt;
  const Vec2 size{entry["w"].numberOr(0), entry["h"].numberOr(0)};
  if (size.x > 0 && size.y > 0) picture.size = size;
  return picture;
}

}  // namespace

Theme Theme::read(const Json& document, std::string_view platformName) {
  Theme theme;
  theme.fontsRaw = readFonts(document["fontsRaw"], platformName);

  const Color logo = theme.logoColor = themeColor(document["logoColor"]);
  theme.secondaryColor = themeColor(document["secondaryColor"]);
  theme.accentColor = themeColor(document["accentColor"]);
  theme.wrongTextColor = themeColor(document["wrongTextColor"], theme.secondaryColor);
  // The edge is derived from the logo colour and has no key of its own: a logo channel of 0.5
  // gives 0.6.
  theme.menuBGColorEdge = {logo.r + edgeLift, logo.g + edgeLift, logo.b + edgeLift};
  theme.menuBGColorCenter = themeColor(document["menuBGColorCenter"], logo);

  std::vector<Color>& palette = theme.sequinPalette;
  for (const Json& color : document["sequinPalette"].items()) palette.push_back(themeColor(color));
  // The two lines below index entries 0 and 1, so the palette must hold at least two. One colour
  // in the file gains the accent colour as its second, none gives the accent twice, and three stay
  // as they are.
  if (palette.size() < 2) palette.resize(2, theme.accentColor);
  theme.sequinBG1 = themeColor(document["sequinBG1"], palette[0]);
  theme.sequinBG2 = themeColor(document["sequinBG2"], palette[1]);

  theme.chairColor = document["chairColor"].stringOr();
  // The number behind each kind is its index in `challengeLooks`, the same one that
  // challengeColor() uses. The array has three places, and at() throws for a kind beyond them.
  for (const ChallengeKind kind : allOf<ChallengeKind>()) {
    const Json& look = document["challengeColor"][toText(kind)];
    theme.challengeLooks.at(static_cast<std::size_t>(kind)) = {look["name"].stringOr(),
                                                               themeColor(look["color"])};
  }
  theme.sceneryCharacters = readNumberedTexts(document["sceneryCharacters"]);
  for (const Json& entry : document["loadingScreens"].items()) {
    if (auto picture = readPicture(entry)) theme.loadingScreens.push_back(std::move(*picture));
  }
  theme.partnerLogo = readPicture(document["partnerLogo"]);
  return theme;
}

}  // namespace vantoro
