/*
 * Turns shapes into points in pixels, and those points into the normals for strokes and the
 * triangles for fills. Both kinds of outline end in outlineThrough, which drops points that fall
 * almost on their neighbour, because edgeNormals divides by the length of each edge. The direction
 * an outline runs in is measured when needed, so mirrored views work too. Triangulation uses plain
 * halving where no corner turns the wrong way and ear clipping elsewhere.
 */
#include "platform/render/outline.hpp"

#include <numeric>

namespace vantoro {
namespace {

constexpr double curveTolerance = 0.2;  // Pixels between an arc and its chords.
constexpr int maxCornerSteps = 32;
constexpr double minEdgePixels = 0.01;
constexpr double maxMitre = 3;  // Keeps a sharp corner from becoming a spike.

double cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

double dot(Vec2 a, Vec2 b) {
  return a.x * b.x + a.y * b.y;
}

/// 1 for an outline that runs clockwise on the screen, else -1.
double windingOf(const Outline& outline) {
  // This adds up to twice the signed area, positive for clockwise because y points down. The
  // square (0,0), (2,0), (2,2), (0,2) gives 8.
  double area = 0;
  Vec2 previous = outline.back();
  for (const Vec2 point : outline) {
    area += cross(previous, point);
    previous = point;
  }
  return area >= 0 ? 1 : -1;
}

/// Halving a convex outline again and again gives few slivers, which are slow to fill.
void halve(std::vector<std::uint16_t>& triangles, std::uint16_t first, std::uint16_t last) {
  // Two neighbours are only an edge, which ends the recursion. Four points give the triangles 0 2
  // 3 and 0 1 2.
  if (last - first < 2) return;
  const auto middle = static_cast<std::uint16_t>((first + last + 1) / 2);
  triangles.insert(triangles.end(), {first, middle, last});
  halve(triangles, first, middle);
  halve(triangles, middle, last);
}

// Cuts off one corner at a time, if it does not turn inwards and no other remaining point lies in
// its triangle. Multiplying by `winding` makes the tests the same for both directions. Points in
// the same place as a corner are ignored, or an outline that touches itself would block its own
// ears. A whole round without an ear, as a self-crossing outline may cause, ends the loop with the
// triangles found so far.
std::vector<std::uint16_t> clipEars(const Outline& outline, double winding) {
  std::vector<std::uint16_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  const auto turn = [&](std::uint16_t a, std::uint16_t b, std::uint16_t c) {
    return cross(outline[b] - outline[a], outline[c] - outline[a]) * winding;
  };
  std::vector<std::uint16_t> triangles;
  for (std::size_t at = 0, failures = 0; left.size() >= 3 && failures < left.size();) {
    at %= left.size();
    const std::uint16_t a = left[(at + left.size() - 1) % left.size()];
    const std::uint16_t b = left[at];
    const std::uint16_t c = left[(at + 1) % left.size()];
    const auto liesInside = [&](std::uint16_t point) {
      return outline[point] != outline[a] && outline[point] != outline[b] &&
             outline[point] != outline[c] && turn(a, b, point) >= 0 && turn(b, c, point) >= 0 &&
             turn(c, a, point) >= 0;
    };
    if (turn(a, b, c) >= 0 && std::ranges::none_of(left, liesInside)) {
      triangles.insert(triangles.end(), {a, b, c});
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
      failures = 0;
    } else {
      ++failures;
    }
    ++at;
  }
  return triangles;
}

}  // namespace

Outline roundedOutline(const Bounds& box, Vec2 radius, const Affine& view) {
  const double radiusPixels = std::max({radius.x, radius.y, 0.0}) * view.scale();
  const double quarterTurn = radians(90);
  // A chord over the angle t strays from its arc by about r * t * t / 8, which is solved here for
  // the number of chords in a quarter turn. A radius of 40 pixels gives 1.57 * sqrt(40 / 1.6) =
  // 7.9, so 8 steps. A radius of 0 gives one step, whose doubled points outlineThrough removes.
  const double needed = std::ceil(quarterTurn * std::sqrt(radiusPixels / (8 * curveTolerance)));
  const int steps = needed > 1 ? static_cast<int>(std::min<double>(needed, maxCornerSteps)) : 1;
  const Vec2 reach = Vec2(std::abs(box.width()), std::abs(box.height())) / 2 - radius;

  std::vector<Vec2> points(4 * static_cast<std::size_t>(steps + 1));
  for (int step = 0; step <= steps; ++step) {
    const double angle = quarterTurn * step / steps;
    const Vec2 point = reach + Vec2(radius.x * std::cos(angle), radius.y * std::sin(angle));
    // The other three corners are mirror images of the bottom right one.
    points[step] = box.center() + point;
    // Mirroring one way reverses the direction, so this corner and the last are filled from their
    // far ends to keep the points in order round the box.
    points[2 * steps + 1 - step] = box.center() + Vec2(-point.x, point.y);
    points[2 * steps + 2 + step] = box.center() - point;
    points[4 * steps + 3 - step] = box.center() + Vec2(point.x, -point.y);
  }
  return outlineThrough(points, view, true);
}

Outline outlineThrough(std::span<const Vec2> points, const Affine& view, bool isClosed) {
  const auto areApart = [](Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) > minEdgePixels;
  };
  Outline outline;
  outline.reserve(points.size());
  for (const Vec2 point : points) {
    // The comparison is with the last point kept, not the last one seen, so tiny steps add up
    // until they count. Of points 0.004 pixels apart in a row, every third is kept.
    const Vec2 pixel = view(point);
    if (outline.empty() || areApart(pixel, outline.back())) outline.push_back(pixel);
  }
  if (isClosed && outline.size() > 1 && !areApart(outline.front(), outline.back())) {
    outline.pop_back();
  }
  return outline;
}

std::vector<Vec2> edgeNormals(const Outline& outline, bool isClosed) {
  const std::size_t count = outline.size();
  const double winding = windingOf(outline);
  const auto normalAfter = [&](std::size_t index) {
    const Vec2 edge = outline[(index + 1) % count] - outline[index];
    return Vec2(edge.y, -edge.x) * (winding / std::sqrt(dot(edge, edge)));
  };
  std::vector<Vec2> normals;
  normals.reserve(count);
  Vec2 before = normalAfter(isClosed ? count - 1 : 0);
  for (std::size_t index = 0; index < count; ++index) {
    const Vec2 after = isClosed || index + 1 < count ? normalAfter(index) : before;
    const Vec2 middle = (before + after) / 2;
    // The mean of two unit normals shrinks as the corner sharpens, and dividing by its squared
    // length makes up for that. At a right angle, (0,-1) and (1,0) give (0.5,-0.5) / 0.5 = (1,-1),
    // which moves both edges by one pixel. The lower limit of 1/9 keeps the result within 3 pixels
    // and avoids dividing by zero where the line doubles back.
    normals.push_back(middle / std::max(dot(middle, middle), 1 / (maxMitre * maxMitre)));
    before = after;
  }
  return normals;
}

std::vector<std::uint16_t> triangulate(const Outline& outline) {
  const std::size_t count = outline.size();
  const double winding = windingOf(outline);
  for (std::size_t index = 0; index < count; ++index) {
    const Vec2 corner = outline[(index + 1) % count];
    const double turn = cross(corner - outline[index], outline[(index + 2) % count] - corner);
    // One corner turning against the winding is enough to need the slower ear clipping. The
    // tolerance lets nearly straight corners pass as convex.
    if (turn * winding < -minEdgePixels) return clipEars(outline, winding);
  }
  std::vector<std::uint16_t> triangles;
  triangles.reserve(3 * count);
  halve(triangles, 0, static_cast<std::uint16_t>(count - 1));
  return triangles;
}

}  // namespace vantoro
