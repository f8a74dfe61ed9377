#pragma once

// Everything that a view needs to draw and animate.

#include "platform/display/group.hpp"
#include "platform/display/image.hpp"
#include "platform/display/scope.hpp"
#include "platform/display/shape.hpp"
#include "platform/display/stage.hpp"
#include "platform/display/text.hpp"
