#pragma once

#include "platform/core/geometry.hpp"

namespace vantoro {

enum class DeviceType { phoneTall, phoneShort, tablet };

/// By the ratio of the screen's short side to its long one.
constexpr DeviceType deviceTypeOf(Vec2 screenSize) {
  const double ratio = std::min(screenSize.x, screenSize.y) / std::max(screenSize.x, screenSize.y);
  if (ratio <= 0.6) return DeviceType::phoneTall;
  return ratio <= 0.7 ? DeviceType::phoneShort : DeviceType::tablet;
}

}  // namespace vantoro
