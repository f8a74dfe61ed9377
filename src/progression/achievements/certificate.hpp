#pragma once

#include "platform/core/geometry.hpp"
#include "platform/display/ref.hpp"

namespace vantoro {

struct Context;

/// Draws the certificate of an achievement that the edition has: a square of that side, made out to
/// the player and dated today.
Ref<Group> drawCertificate(const Context& context, Group& parent, int achievement, Vec2 centre,
                           double side);

}  // namespace vantoro
