#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.hpp"
#include "platform/core/geometry.hpp"
#include "platform/core/numbered.hpp"
#include "shared/kinds/challengeKind.hpp"

namespace vantoro {

class Json;

/// Font names by role; an empty one is the system font.
struct FontRoles {
  std::string OSReg;
  std::string OSSemiBold;
  std::string OSBold;
  std::string OSExBold;
  std::string GochiHand;  ///< Handwriting.
};

struct ChallengeLook {
  std::string name;  ///< The challenge's seats are the frame "chair_" + name.
  Color color;
};

struct ThemePicture {
  std::string name;          ///< Its file.
  std::optional<Vec2> size;  ///< "w" and "h"; without them it is drawn at its own size.
};

/// The look of the edition, from "edition/theme.json".
struct Theme {
  static Theme read(const Json& document, std::string_view platformName);

  FontRoles fontsRaw;

  Color logoColor;  ///< Panels, frames and buttons.
  Color secondaryColor;
  Color accentColor;
  Color wrongTextColor;
  std::vector<Color> sequinPalette;  ///< Never empty.
  Color sequinBG1;
  Color sequinBG2;
  Color menuBGColorEdge;
  Color menuBGColorCenter;

  std::string chairColor;  ///< A plain seat is the frame "chair_" + chairColor.
  std::array<ChallengeLook, 3> challengeLooks;
  Numbered<std::string> sceneryCharacters;

  std::vector<ThemePicture> loadingScreens;  ///< Pictures shown before the splash.
  std::optional<ThemePicture> partnerLogo;

  const ChallengeLook& challengeColor(ChallengeKind kind) const {
    return challengeLooks.at(static_cast<std::size_t>(kind));
  }
};

}  // namespace vantoro
