/*
 * Turns boxes, filled outlines and strokes into vertices in pixels and adds them to a pass's
 * batches. Outlines and strokes get soft edges from a fringe one pixel wide, whose outer vertices
 * are transparent, so that interpolation makes the slope. Boxes get no fringe, but an upright
 * square picture may shrink to a single point. Large opaque insides go into batches without
 * blending, while fringes are always blended.
 */
#include "platform/render/shapeMeshes.hpp"

namespace vantoro {
namespace {

/// Drawing without blending takes a batch of its own, which pays only for something large.
constexpr double minOpaqueArea = 128 * 128;
// The fringe lies half within the true edge and half outside, so that the edge itself is half
// covered.
constexpr double halfFringe = 0.5;
// Across a stroke: transparent, coloured, coloured, transparent.
constexpr std::size_t ringsOfStroke = 4;

// `area` is in pixels and decides whether it pays; `box` is in the brush's own units. 200 by 100
// pixels, 20000, is enough; 128 by 100, 12800, is not.
bool paysToBeOpaque(const Brush& brush, const Bounds& box, const Bounds& area) {
  return area.width() * area.height() >= minOpaqueArea && brush.isOpaqueOver(box);
}

/// Whether the quad shows its whole picture on an upright square, with one colour, in a way that a
/// point can stand in for.
bool isSprite(const Pass& pass, const Material& material, const Affine& view,
              const std::array<Vertex, 4>& corners) {
  constexpr double tolerance = 1e-5;
  constexpr double pixelTolerance = 1e-3;
  const auto& [topLeft, topRight, bottomRight, bottomLeft] = corners;
  const double side = bottomRight.x - topLeft.x;
  // A point cannot be turned, mirrored or stretched, so both axes must keep their direction and
  // the sides must agree.
  const bool isSquare = view.keepsUpright() && view.xAxis.x > 0 && view.yAxis.y > 0 &&
                        std::abs(bottomRight.y - topLeft.y - side) < pixelTolerance;
  // gl_PointCoord runs from 0 to 1 whatever the vertex says, so a part of a picture needs a quad.
  const bool showsWhole = std::abs(topLeft.u) < tolerance && std::abs(topLeft.v) < tolerance &&
                          std::abs(bottomRight.u - 1) < tolerance &&
                          std::abs(bottomRight.v - 1) < tolerance;
  const bool isPlain = topLeft.color == topRight.color && topLeft.color == bottomRight.color &&
                       topLeft.color == bottomLeft.color;
  // The driver leaves out a point whose middle is off the surface, edge and all.
  const Bounds& surface = pass.clip(0).box;
  const Vec2 middle((topLeft.x + bottomRight.x) / 2, (topLeft.y + bottomRight.y) / 2);
  const bool isOnSurface = middle.x > surface.xMin && middle.x < surface.xMax &&
                           middle.y > surface.yMin && middle.y < surface.yMax;
  return material.shading == Shading::picture && pass.clip(material.clip).masks.empty() &&
         side >= 1 && side <= pass.largestSprite() && isSquare && showsWhole && isPlain &&
         isOnSurface;
}

/// The triangles between neighbouring rings of `count` vertices each.
std::vector<Batch::Index> joinRings(std::size_t rings, std::size_t count, bool isClosed) {
  // Vertex `step` of a ring is at ring * count + step. Two closed rings of 3 give 0 1 4, 0 4 3,
  // then 1 2 5, 1 5 4, and finally 2 0 3, 2 3 5, where the remainder leads back to the start. An
  // open ring leaves out that last pair. The reserve is an upper bound.
  std::vector<Batch::Index> triangles;
  triangles.reserve(6 * rings * count);
  for (std::size_t start = 0; start + count < rings * count; start += count) {
    for (std::size_t step = 0; step < (isClosed ? count : count - 1); ++step) {
      const std::size_t here = start + step;
      const std::size_t next = start + (step + 1) % count;
      for (const std::size_t corner :
           {here, next, next + count, here, next + count, here + count}) {
        // The callers turn down meshes of more than Pass::maxVertices vertices, which bounds these
        // indices.
        triangles.push_back(static_cast<Batch::Index>(corner));
      }
    }
  }
  return triangles;
}

// Scales all four bytes, as a premultiplied colour needs: 0xff804020 at 0.5 becomes 0x7f402010.
// `share` must lie from 0 to 1, or a channel would spill into its neighbour.
std::uint32_t faded(std::uint32_t color, double share) {
  std::uint32_t result = 0;
  for (const int shift : {0, 8, 16, 24}) {
    result |= static_cast<std::uint32_t>((color >> shift & 0xff) * share) << shift;
  }
  return result;
}

}  // namespace

void fillBox(Pass& pass, const Brush& brush, const Bounds& box, const Affine& view) {
  const Bounds area = view(box);
  Material material = brush.material;
  material.isOpaque = paysToBeOpaque(brush, box, area);
  // Only for an upright box is `area` the box itself; around a turned one it takes in corners that
  // the box does not cover.
  if (material.isOpaque && view.keepsUpright()) pass.cover(area, material.clip);
  const auto corner = [&](double x, double y) { return brush.vertex({x, y}, view(Vec2(x, y))); };
  const std::array corners{corner(box.xMin, box.yMin), corner(box.xMax, box.yMin),
                           corner(box.xMax, box.yMax), corner(box.xMin, box.yMax)};
  if (isSprite(pass, material, view, corners)) {
    material.shading = Shading::sprite;
    const Vertex& topLeft = corners[0];
    const Vertex& bottomRight = corners[2];
    // Corners at (10, 20) and (42, 52) become a point at (26, 36) with a side of 32, which travels
    // in the hue that a plain picture does not use.
    Vertex point = topLeft;
    point.x = (topLeft.x + bottomRight.x) / 2;
    point.y = (topLeft.y + bottomRight.y) / 2;
    point.hue = bottomRight.x - topLeft.x;
    pass.batchFor(material, area).vertices.push_back(point);
  } else {
    pass.batchFor(material, area).addQuad(corners);
  }
}

// `outline` is in pixels already, `box` in the units that `view` maps from. Nothing is drawn when
// the view has no inverse, as the brush could not be asked for its colours, nor when both rings
// together have too many vertices.
void fillOutline(Pass& pass, const Brush& brush, const Outline& outline, const Bounds& box,
                 const Affine& view) {
  const std::size_t count = outline.size();
  const auto toLocal = view.inverse();
  if (count < 3 || 2 * count > Pass::maxVertices || !toLocal) return;

  // Something thinner than the fringe is drawn that wide, and fainter.
  const double thickness = std::min(view.direction({box.width(), 0}).length(),
                                    view.direction({0, box.height()}).length());
  // A shape 10 pixels thick is inset by 0.5. One 0.4 thick is inset by 0.2, to its middle line,
  // and faded to 0.4: the slopes on its two sides then add up to 0.2 + 0.2, its true cover.
  const double inset = std::min(halfFringe, thickness / 2);
  const std::vector<Vec2> normals = edgeNormals(outline, true);
  std::vector<Vertex> vertices(2 * count);
  for (std::size_t index = 0; index < count; ++index) {
    const Vec2 inner = outline[index] - normals[index] * inset;
    const Vec2 outer = inner + normals[index];
    // The brush is asked at the moved point, so that pictures and gradients stay in place despite
    // the inset.
    vertices[index] = brush.vertex((*toLocal)(inner), inner);
    if (thickness < 1) vertices[index].color = faded(vertices[index].color, thickness);
    vertices[count + index] = {outer, brush.toTexture((*toLocal)(outer)), 0, brush.hue};
  }

  // The outer ring lies 1 - inset beyond the outline, which comes near a whole pixel for thin
  // shapes.
  const Bounds area = grown(boundsOf(outline), 1);
  Material inside = brush.material;
  inside.isOpaque = thickness >= 1 && paysToBeOpaque(brush, box, area);
  // The inner ring has the outline's vertices in the same order, so the outline's triangles fit
  // it.
  pass.batchFor(inside, area).addMesh({vertices.data(), count}, triangulate(outline));
  pass.batchFor(brush.material, area).addMesh(vertices, joinRings(2, count, true));
}

void strokeOutline(Pass& pass, const Brush& brush, const Outline& outline, bool isClosed,
                   double widthPixels) {
  const std::size_t count = outline.size();
  // Written this way round, the test also turns down a width that is not a number.
  if (count < 2 || ringsOfStroke * count > Pass::maxVertices || !(widthPixels > 0)) return;
  // The tint is taken at one place, so a stroke has a single colour throughout.
  const std::uint32_t color = faded(brush.tint.at({}), std::min(widthPixels, 1.0));
  // A width of 4 gives a core of 1.5 and rings at -2.5, -1.5, 1.5 and 2.5, half covered at the
  // true edges, 2 from the middle. A width of 0.5 gives -1, 0, 0 and 1, in a colour faded by half.
  const double core = std::max(widthPixels / 2 - halfFringe, 0.0);
  const std::array<std::pair<double, std::uint32_t>, ringsOfStroke> rings{
      {{-core - 1, 0}, {-core, color}, {core, color}, {core + 1, 0}}};

  const std::vector<Vec2> normals = edgeNormals(outline, isClosed);
  std::vector<Vertex> vertices;
  vertices.reserve(ringsOfStroke * count);
  // Starts at a point of the outline, so that the area takes in nothing but the stroke.
  Bounds area = Bounds::around(outline.front(), {});
  for (const auto& [offset, ringColor] : rings) {
    for (std::size_t index = 0; index < count; ++index) {
      const Vec2 pixel = outline[index] + normals[index] * offset;
      vertices.emplace_back(pixel, Vec2(), ringColor);
      area = area.unitedWith(Bounds::around(pixel, {}));
    }
  }
  // An open stroke ends straight at its first and last points, without a fringe there.
  pass.batchFor(brush.material, area).addMesh(vertices, joinRings(ringsOfStroke, count, isClosed));
}

}  // namespace vantoro
