#pragma once

#include "platform/render/brush.hpp"
#include "platform/render/outline.hpp"

namespace vantoro {

// Shapes as triangles. Edges are smoothed by a fringe, one pixel wide, that fades to nothing.

/// With hard edges: for pictures, and for boxes that lie along the pixels.
void fillBox(Pass& pass, const Brush& brush, const Bounds& box, const Affine& view);
/// `box` is the shape's in its own frame, which `view` maps to the outline's pixels.
void fillOutline(Pass& pass, const Brush& brush, const Outline& outline, const Bounds& box,
                 const Affine& view);
void strokeOutline(Pass& pass, const Brush& brush, const Outline& outline, bool isClosed,
                   double widthPixels);

}  // namespace vantoro
