#include "platform/render/material.hpp"

namespace vantoro {
namespace {

/// Up to this many texels along a pixel, bilinear filtering is sharp and does not shimmer.
constexpr double maxTexelsPerPixel = 1.7;

}  // namespace

Sampling Sampling::fit(Texture& texture, double share, double pixelArea) {
  Sampling result{&texture};
  if (texture.isCanvas() || texture.isStreamed()) return result;
  const Vec2 size = texture.pixelSize();
  double texels = std::abs(share) * size.x * size.y;
  const double limit = std::abs(pixelArea) * maxTexelsPerPixel * maxTexelsPerPixel;
  for (double side = std::min(size.x, size.y); texels > limit && side >= 2; side /= 2) {
    texels /= 4;
    ++result.level;
  }
  return result;
}

Vec2 Sampling::stretch() const {
  if (level == 0 || repeats) return {1, 1};
  const auto along = [this](double side) {
    return side / (static_cast<int>(side) >> level << level);
  };
  return {along(texture->pixelSize().x), along(texture->pixelSize().y)};
}

}  // namespace vantoro
