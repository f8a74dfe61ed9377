#pragma once

#include "shared/widgets/popup.hpp"

namespace vantoro {

class Overlay;
struct Context;

/// What a text question lies on. It takes every touch and shades the venue below the energy bar, so
/// that nothing distracts between the plates, and slides its content in from the right as it is
/// made and out to the left.
class SlidingLayer {
public:
  /// The caller names it, and gives it its claim and its back key if it has them; the layer gives
  /// it its look and its motion.
  SlidingLayer(const Context& context, const Overlay& overlay, Popup::Options options);

  /// Fits the shade to the screen after it has changed size; a turn is followed without being
  /// asked.
  void layOut();
  void slideOut();

  Group& root() const { return *popup_.group(); }
  /// In screen coordinates, once it is in place.
  Group& content() const { return *popup_.content(); }
  Popup& popup() { return popup_; }

private:
  void placeShade(Rect& shade) const;

  const Context& context_;
  const Overlay& overlay_;
  Popup popup_;
};

}  // namespace vantoro
