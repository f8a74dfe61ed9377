/*
 * Stacks a shadow, a face and a ring in one group, so that they move, fade and hide together. The
 * layers have no size until place is called, while colours and ring can be set before or after it.
 */
#include "questions/text/plate.hpp"

#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr double edgeWidth = 4;
constexpr double edgeLightness = 0.28;
constexpr double footShade = 0.62;
constexpr double ringWidth = 12;

}  // namespace

// Members are initialised in the order the struct declares them, which puts the shadow at the back
// and the ring in front.
Plate::Plate(const Context& context, Group& parent, std::string name)
    : group(parent.add<Group>()),
      shadow(group->add<Rect>({.position = {0, shadowDrop}, .color = Color::black(0.3)})),
      face(group->add<Rect>({})),
      ring(group->add<Rect>({.color = Color::white(0)})) {
  face->name = std::move(name);
  face->strokeWidth = edgeWidth;
  ring->strokeWidth = ringWidth;
  ring->strokeColor = context.images.accentColor;
  paint(context.images.logoColor);
  highlight(false);
}

void Plate::place(const Bounds& bounds, double cornerRadius) const {
  group->setPosition(bounds.center());
  for (const auto& layer : {shadow, face, ring}) {
    layer->setSize(bounds.size());
    layer->cornerRadius = cornerRadius;
  }
}

// Leaves the width of the edge alone, so a face once painted plain stays without one.
void Plate::paint(Color color) const {
  face->setFill(Gradient{color, color.shaded(footShade)});
  face->strokeColor = mix(color, Color::white(), edgeLightness);
}

void Plate::paintPlain(Color color, double footShade) const {
  face->setFill(Gradient{color, color.shaded(footShade)});
  face->strokeWidth = 0;
}

void Plate::highlight(bool isOn) const {
  ring->isVisible = isOn;
}

}  // namespace vantoro
