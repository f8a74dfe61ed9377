#pragma once

#include <string>

#include "platform/core/geometry.hpp"
#include "platform/display/ref.hpp"

namespace vantoro {

struct Context;

/// A shaded, rounded face over its shadow: the card, an answer or a hint button. What is added to
/// its group is measured from the middle of the face.
struct Plate {
  Plate(const Context& context, Group& parent, std::string name);

  /// Gives the face this place in the parent.
  void place(const Bounds& bounds, double cornerRadius) const;

  Ref<Group> group;
  Ref<Rect> shadow;
  Ref<Rect> face;
};

}  // namespace vantoro
