#pragma once

#include <string>

#include "platform/core/color.hpp"
#include "platform/core/geometry.hpp"
#include "platform/display/ref.hpp"

namespace vantoro {

struct Context;

/// A shaded, rounded face over its shadow: the card, an answer or a hint button. What is added to
/// its group is measured from the middle of the face.
struct Plate {
  /// How far the shadow reaches below the face.
  static constexpr double shadowDrop = 10;

  Plate(const Context& context, Group& parent, std::string name);

  /// Gives the face this place in the parent.
  void place(const Bounds& bounds, double cornerRadius) const;
  /// The face is shaded down from this colour, and edged with a lighter one.
  void paint(Color color) const;
  /// The face runs down from `color` to `footShade` of it, and has no edge.
  void paintPlain(Color color, double footShade) const;
  /// A bright ring shows that the remote control's cursor is on it.
  void highlight(bool isOn) const;

  Ref<Group> group;
  Ref<Rect> shadow;
  Ref<Rect> face;
  Ref<Rect> ring;
};

}  // namespace vantoro
