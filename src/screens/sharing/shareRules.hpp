#pragma once

#include <optional>
#include <string>

#include "platform/core/geometry.hpp"
#include "player/tables/seatProgress.hpp"

namespace vantoro {

/// The first of "A" to "Z" and "AA" to "ZZ" that no seat carries; nothing when all are taken.
std::optional<std::string> freeShareCode(const AskedSeats& askedSeats);

/// What friends read beside the picture.
std::string shareText(const std::optional<std::string>& code, const std::string& questionText);

/// Where the parts of the ask-a-friend pop-up lie on the screen.
struct ShareLayout {
  static constexpr double buttonScale = 1.33;
  static constexpr Vec2 buttonSize = Vec2{256, 268} * buttonScale;

  /// The picture may have been taken with the device held the other way.
  ShareLayout(const Bounds& screen, Vec2 pictureSize);

  double pictureScale = 1;
  Vec2 center;
  Vec2 shareButton;
  Vec2 cancelButton;
};

}  // namespace vantoro
