#pragma once

#include <cstddef>
#include <functional>

#include "platform/display/group.hpp"
#include "platform/display/scope.hpp"

namespace vantoro {

struct Context;

/// The pictures that some editions show before the splash, one after another on a plain cover.
class LoadingScreens {
public:
  /// After `onDone` the cover fades away and removes itself.
  LoadingScreens(Context& context, std::function<void()> onDone);

  /// Centres it on the screen as that now is.
  void layOut();

private:
  void showPicture(std::size_t index);

  Context& context_;
  std::function<void()> onDone_;
  Milliseconds fadeTime_;
  Owned<Group> group_;
  Ref<Rect> cover_;
  Scope scope_;
};

}  // namespace vantoro
