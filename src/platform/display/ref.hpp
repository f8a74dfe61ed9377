#pragma once

#include <memory>
#include <utility>

namespace vantoro {

class DisplayObject;
class Group;
class Image;
class Rect;
class Text;

/// A reference to a display object. It stays safe to use after the object has been removed: the
/// object is then simply off the screen, without listeners or transitions.
template <class T>
using Ref = std::shared_ptr<T>;

/// A reference that removes its object when it is destroyed, reset or given another. Hold the top
/// group of a pop-up or a page this way, and no handler in it can outlive its owner.
template <class T>
class Owned {
public:
  Owned() = default;
  Owned(Ref<T> object) : object_(std::move(object)) {}  // NOLINT(google-explicit-constructor)
  Owned(Owned&&) noexcept = default;
  Owned& operator=(Owned other) noexcept {
    object_.swap(other.object_);
    return *this;
  }
  ~Owned() { reset(); }

  void reset() {
    if (const Ref<T> object = std::exchange(object_, nullptr)) object->remove();
  }

  const Ref<T>& ref() const { return object_; }
  T* operator->() const { return object_.get(); }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }

  template <class Base>
  requires std::derived_from<T, Base>
  operator Ref<Base>() const {  // NOLINT(google-explicit-constructor)
    return object_;
  }

private:
  Ref<T> object_;
};

}  // namespace vantoro
