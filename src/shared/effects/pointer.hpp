#pragma once

#include <optional>

#include "platform/display/image.hpp"
#include "platform/display/scope.hpp"

namespace vantoro {

struct Context;

/// The pointing hand of the tutorials. It fades in, then bobs until it is destroyed.
class Pointer {
public:
  enum class Direction { up, down, left, right };

  struct Options {
    Vec2 position;      ///< The point that the hand rests on.
    double offset = 0;  ///< How far it draws back, in fives of units.
    Direction direction = Direction::down;
    Milliseconds time = 500ms;  ///< Of each move.
    Milliseconds delay{};
    std::optional<Vec2> start;  ///< Where it comes from.
  };

  Pointer(const Context& context, Group& parent, const Options& options);

  const Ref<Image>& image() const { return hand_.ref(); }

private:
  void moveTo(Vec2 target, Vec2 next, Milliseconds delay);

  Milliseconds time_;
  Owned<Image> hand_;
  Scope scope_;
};

}  // namespace vantoro
