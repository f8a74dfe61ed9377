#pragma once

#include "shared/kinds/enumText.hpp"

namespace vantoro {

/// Which way up the game is laid out.
enum class Orientation { portrait, portraitUpsideDown, landscapeLeft, landscapeRight };

constexpr auto storedTexts(Orientation) {
  return textList("portrait", "portraitUpsideDown", "landscapeLeft", "landscapeRight");
}

constexpr bool isLandscape(Orientation orientation) {
  return orientation == Orientation::landscapeLeft || orientation == Orientation::landscapeRight;
}

}  // namespace vantoro
