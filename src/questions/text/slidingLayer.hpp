#pragma once

#include <string>

#include "platform/display/group.hpp"
#include "platform/display/scope.hpp"

namespace vantoro {

class Overlay;
struct Context;

/// What a text question lies on. It takes every touch and shades the venue, so that nothing
/// distracts between the plates, and slides its content in from the right as it is made.
class SlidingLayer {
public:
  SlidingLayer(const Context& context, const Overlay& overlay, std::string name);

  void layOut();
  void slideOut();

  Group& root() const { return *root_; }
  /// In screen coordinates, once it is in place.
  Group& content() const { return *content_; }

private:
  const Context& context_;
  const Overlay& overlay_;
  Owned<Group> root_;
  Ref<Rect> shade_;
  Ref<Group> content_;
  Scope scope_;
};

}  // namespace vantoro
