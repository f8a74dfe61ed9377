#include "questions/text/plate.hpp"

#include "shared/view.hpp"

namespace vantoro {

Plate::Plate(const Context& context, Group& parent, std::string name)
    : group(parent.add<Group>()),
      shadow(group->add<Rect>({.position = {0, 10}, .color = Color::black(0.3)})),
      face(group->add<Rect>(
          {.fill = Gradient{context.images.logoColor, context.images.logoColor.shaded(0.5)}})) {
  face->name = std::move(name);
}

void Plate::place(const Bounds& bounds, double cornerRadius) const {
  group->setPosition(bounds.center());
  for (const auto& layer : {shadow, face}) {
    layer->setSize(bounds.size());
    layer->cornerRadius = cornerRadius;
  }
}

}  // namespace vantoro
