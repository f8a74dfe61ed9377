#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/task.hpp"

namespace vantoro {

/// An event with any number of listeners, which join through Scope::listen.
///
/// A listener may end itself or others, destroy its owner or destroy the signal. One that joins
/// during an event first hears the next.
template <class Result, class... Args>
class BasicSignal {
public:
  using Listener = std::function<Result(Args...)>;

  BasicSignal() = default;
  BasicSignal(const BasicSignal&) = delete;
  BasicSignal& operator=(const BasicSignal&) = delete;

  /// Calls the listeners in the order they joined. A Chain stops at the first that answers true,
  /// and tells whether one did.
  Result emit(Args... args) {
    dropEnded();
    for (const auto& slot : std::vector(slots_)) {
      if (slot->hasEnded || slot->isPaused) continue;
      if constexpr (std::is_void_v<Result>) {
        slot->listener(args...);
      } else if (slot->listener(args...)) {
        return true;
      }
    }
    return Result();
  }

private:
  friend class Scope;

  struct Slot : Job {
    explicit Slot(Listener function) : listener(std::move(function)) {}
    Listener listener;
  };

  std::weak_ptr<Job> connect(Listener listener) {
    dropEnded();
    return slots_.emplace_back(std::make_shared<Slot>(std::move(listener)));
  }

  void dropEnded() { dropEndedJobs(slots_); }

  std::vector<std::shared_ptr<Slot>> slots_;
};

/// An event that every listener hears.
template <class... Args>
using Signal = BasicSignal<void, Args...>;

/// An event that goes from listener to listener until one handles it.
template <class... Args>
using Chain = BasicSignal<bool, Args...>;

}  // namespace vantoro
