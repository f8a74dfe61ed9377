#pragma once

#include <functional>
#include <utility>

namespace vantoro {

/// Holds at most one handler; a new one replaces the old.
class HandlerSlot {
public:
  /// Give an owner to be able to release() the slot. Guard a handler that may outlive its owner.
  void set(std::function<void()> handler, const void* owner = nullptr) {
    handler_ = std::move(handler);
    owner_ = owner;
  }
  void clear() { set(nullptr); }
  /// Clears the slot unless someone else has filled it since.
  void release(const void* owner) {
    if (owner_ == owner) clear();
  }

  /// Calls the handler, which may change the slot. False when there is none.
  bool call() const {
    const auto handler = handler_;
    if (handler) handler();
    return handler != nullptr;
  }
  explicit operator bool() const { return handler_ != nullptr; }

private:
  std::function<void()> handler_;
  const void* owner_ = nullptr;
};

/// What the back key does while a pop-up or a page is open.
struct BackKey {
  HandlerSlot pressPopupBackKey;
  HandlerSlot backButtonFunction;

  /// Calls the first slot that is filled. False when neither is.
  bool press() const { return pressPopupBackKey.call() || backButtonFunction.call(); }
};

}  // namespace vantoro
