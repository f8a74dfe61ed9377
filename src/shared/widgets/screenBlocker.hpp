#pragma once

#include "platform/display/ref.hpp"

namespace vantoro {

class Group;
class Rect;
struct Context;

/// An unseen square that takes every touch on the screen, however the device is turned and even
/// before a turn has been applied: twice the screen's longer side, about its centre.
Ref<Rect> addScreenBlocker(const Context& context, Group& parent);

}  // namespace vantoro
