/*
 * Keeps one picture, and setCallback() and setShown() do nothing while there is none. The callback
 * sits on the picture itself, so it has to be set after create(), and again after each new one.
 */
#include "shared/widgets/reloadTabButton.hpp"

#include "platform/display/image.hpp"
#include "shared/widgets/press.hpp"

namespace vantoro {

void ReloadTabButton::create(Group& parent, Vec2 position) {
  constexpr Vec2 size{592.5, 384};
  picture_ = Ref<DisplayObject>(
      parent.add<Image>({.file = "images/disconnected.png", .size = size, .position = position}));
}

void ReloadTabButton::setCallback(std::function<void()> callback) {
  if (picture_) onPress(*picture_, std::move(callback));
}

bool ReloadTabButton::isActive() const {
  // The picture may have been removed along with its parent while this handle still holds it.
  return picture_ && !picture_->isRemoved() && picture_->isVisible;
}

void ReloadTabButton::setShown(bool isShown) const {
  if (picture_) picture_->isVisible = isShown;
}

}  // namespace vantoro
