/*
 * Holds the rules of asking a friend that need no screen: choosing a share code, wording the
 * message, and working out where the picture and its two buttons go.
 */
#include "screens/sharing/shareRules.hpp"

namespace vantoro {
namespace {

constexpr int letters = 26;
// 26 single letters and 676 pairs make 702 codes, with indexes 0 to 701.
constexpr int codeCount = letters + letters * letters;

// Index 25 gives "Z". Index 26 gives 26 / 26 - 1 = 0 and 26 % 26 = 0, so "AA"; 701 gives 25 and
// 25, so "ZZ". The index must stay below codeCount, or the first letter runs past 'Z'.
std::string shareCode(int index) {
  const auto letter = [](int number) { return static_cast<char>('A' + number); };
  if (index < letters) return {letter(index)};
  return {letter(index / letters - 1), letter(index % letters)};
}

}  // namespace

std::optional<std::string> freeShareCode(const AskedSeats& askedSeats) {
  for (int index = 0; index < codeCount; ++index) {
    if (std::string code = shareCode(index); !askedSeats.contains(code)) return code;
  }
  return std::nullopt;
}

std::string shareText(const std::optional<std::string>& code, const std::string& questionText) {
  return (code ? *code + ") " : "") + questionText + "\n\n#Vantoro";
}

ShareLayout::ShareLayout(const Bounds& screen, Vec2 pictureSize) {
  const bool isScreenWide = screen.width() > screen.height();
  const bool isPictureWide = pictureSize.x > pictureSize.y;
  if (isScreenWide == isPictureWide) {
    // A screen 2048 high and a picture 2048 high give 0.8. Held the other way, a picture 2048 high
    // on a screen 1536 high gets 0.95 * 1536 / 2048, about 0.71.
    pictureScale = 0.8 * screen.height() / pictureSize.y;
  } else {
    pictureScale =
        0.95 * (isScreenWide ? screen.height() / pictureSize.y : screen.width() / pictureSize.x);
  }

  // The picture stands off the middle, to leave room for the buttons below it or beside it.
  constexpr double offCenter = 0.075;
  constexpr double halfSpacing = 150 * buttonScale;
  // Half the picture plus 0.6 of a button, so a gap of a tenth of a button remains between the
  // picture's edge and the buttons.
  const Vec2 reach = pictureSize * (pictureScale / 2) + buttonSize * 0.6;
  center = screen.center() -
           (isScreenWide ? Vec2{screen.width(), 0} : Vec2{0, screen.height()}) * offCenter;
  const Vec2 between = center + (isScreenWide ? Vec2{reach.x, 0} : Vec2{0, reach.y});
  const Vec2 spread = isScreenWide ? Vec2{0, halfSpacing} : Vec2{halfSpacing, 0};
  shareButton = between - spread;
  cancelButton = between + spread;
}

}  // namespace vantoro
