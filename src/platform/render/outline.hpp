#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/display/affine.hpp"

namespace vantoro {

/// The points along the edge of a shape, in pixels, with no two neighbours in one place.
using Outline = std::vector<Vec2>;

/// A box with elliptical corners, in as many steps as its size on the screen needs.
Outline roundedOutline(const Bounds& box, Vec2 radius, const Affine& view);
Outline outlineThrough(std::span<const Vec2> points, const Affine& view, bool isClosed);

/// For each point, the step that moves the edges on both sides of it by one pixel: outwards, for a
/// closed outline.
std::vector<Vec2> edgeNormals(const Outline& outline, bool isClosed);

/// Three indices for each triangle of a closed outline, which may be concave.
std::vector<std::uint16_t> triangulate(const Outline& outline);

}  // namespace vantoro
