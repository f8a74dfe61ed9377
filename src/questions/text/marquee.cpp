/*
 * Draws a metal band around a box and sets lamps along its middle, all in one new group that is
 * handed back. The band is two outlines on the same line, a narrower and darker one over a wider
 * one. Nothing here follows a later change of size, so a box of another size needs a new marquee.
 */
#include "questions/text/marquee.hpp"

#include "platform/display/group.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shape.hpp"

namespace vantoro {
namespace {

constexpr double bevelWidth = 4;
constexpr double lampSpacing = 110;
constexpr double lampRadius = 9;
constexpr double glowRadius = 19;
constexpr Color lampColor = Color::bytes(255, 252, 232);
constexpr Color glowColor = Color::bytes(255, 226, 140, 0.4);

/// A picture is one quad, where a Circle is cut into triangles for every frame.
void addDisc(Group& parent, Vec2 place, double radius, Color color) {
  parent.add<Image>({.file = "images/circle64.png",
                     .size = Vec2(radius, radius) * 2,
                     .position = place,
                     .color = color});
}

/// Evenly from `from` to `to`, with one on each end.
void addLamps(Group& marquee, Vec2 from, Vec2 to) {
  // At least one gap, so a short side never leads to a division by zero. A side of 600 gives 5.45,
  // rounded to 5 gaps of 120 and so 6 lamps.
  const long gaps = std::max(1L, std::lround((to - from).length() / lampSpacing));
  for (long lamp = 0; lamp <= gaps; ++lamp) {
    const Vec2 place = from + (to - from) * (static_cast<double>(lamp) / static_cast<double>(gaps));
    addDisc(marquee, place, glowRadius, glowColor);
    addDisc(marquee, place, lampRadius, lampColor);
  }
}

}  // namespace

Ref<Group> addMarquee(Group& parent, Vec2 size, double cornerRadius, Color metal) {
  const auto marquee = parent.add<Group>();
  // Runs 13 in from each side of the box: 800 by 400 gives 774 by 374. The corner radius below
  // shrinks by the same 13.
  const Vec2 middleLine = size - Vec2(marqueeWidth, marqueeWidth);
  const auto addBand = [&](double width, Color color) {
    const auto band = marquee->add<Rect>({.size = middleLine,
                                          .color = Color::white(0),
                                          .cornerRadius = cornerRadius - marqueeWidth / 2});
    band->strokeWidth = width;
    band->strokeColor = color;
  };
  addBand(marqueeWidth + bevelWidth, metal);
  // Has to come second to lie on top. At 22 wide over 30, it leaves 4 of the brighter metal
  // showing along each side.
  addBand(marqueeWidth - bevelWidth, metal.shaded(0.78));

  const Vec2 half = middleLine / 2;
  const Vec2 end = half - Vec2(lampSpacing, lampSpacing) / 2;
  for (const double side : {-1, 1}) {
    addLamps(*marquee, {-end.x, side * half.y}, {end.x, side * half.y});
    addLamps(*marquee, {side * half.x, -end.y}, {side * half.x, end.y});
  }
  return marquee;
}

}  // namespace vantoro
