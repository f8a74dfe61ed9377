#pragma once

#include "platform/display/ref.hpp"

namespace vantoro {

class Overlay;
struct Context;
struct QuestionModules;

/// A question covers the screen from here down, and leaves the energy bar clear.
double questionAreaTop(const Context& context, const Overlay& overlay);

/// The venue's dimmer and its blocker over the top bar, which the question pop-up keeps fitted to
/// the screen. Both are empty until the venue hands them over.
struct BorrowedCovers {
  void layOut(const QuestionModules& game) const;

  Ref<Rect> dimmer;
  Ref<Rect> topBlocker;
};

}  // namespace vantoro
