#pragma once

#include "platform/core/geometry.hpp"
#include "platform/core/numbered.hpp"

namespace vantoro {

struct Context;

/// Where the faces of a text question's card and plates lie on the screen: the answers in a column
/// in portrait, and two by two in landscape.
struct PanelLayout {
  static PanelLayout of(const Bounds& screen, bool isSmallDevice);
  static PanelLayout of(const Context& context);

  Bounds card;
  Numbered<Bounds> answers;
  Numbered<Bounds> hints;
  double cornerRadius = 0;
  // What the texts are wrapped to.
  double questionWidth = 0;
  double answerWidth = 0;
};

}  // namespace vantoro
