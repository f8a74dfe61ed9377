#pragma once

#include <memory>

namespace vantoro {

template <auto release>
struct ReleaseWith {
  void operator()(auto* object) const { release(object); }
};

/// Owns an object of a C library: `CHandle<SDL_Window, SDL_DestroyWindow>`.
template <class T, auto release>
using CHandle = std::unique_ptr<T, ReleaseWith<release>>;

}  // namespace vantoro
