#pragma once

#include "platform/core/color.hpp"
#include "platform/core/geometry.hpp"
#include "platform/display/ref.hpp"

namespace vantoro {

inline constexpr double marqueeWidth = 26;

/// A theatre sign's frame, set with lamps. It lies just inside a box of `size` around the origin.
Ref<Group> addMarquee(Group& parent, Vec2 size, double cornerRadius, Color metal);

}  // namespace vantoro
