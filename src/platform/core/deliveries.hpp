#pragma once

#include "platform/core/signal.hpp"

namespace vantoro {

/// Tells when the game has finished with what the platform handed it. A delivery is one frame, or
/// one touch, key, turn or lifecycle event that the shell feeds between two frames; it is over
/// before the next frame is drawn. One may start inside another, as a touch handler that suspends
/// the game does, and they count as one: `settled` comes once, when the outermost ends.
///
/// Costs a counter and an emit. Used from the game's one thread only.
class Deliveries {
public:
  /// Holds a delivery open for as long as it lives.
  class [[nodiscard]] Open {
  public:
    Open(const Open&) = delete;
    Open& operator=(const Open&) = delete;
    ~Open() { deliveries_.close(); }

  private:
    friend class Deliveries;
    explicit Open(Deliveries& deliveries) : deliveries_(deliveries) { ++deliveries_.depth_; }

    Deliveries& deliveries_;
  };

  Deliveries() = default;
  Deliveries(const Deliveries&) = delete;
  Deliveries& operator=(const Deliveries&) = delete;

  Open open() { return Open(*this); }
  bool isDelivering() const { return depth_ > 0; }

  /// The outermost delivery has ended: what it changed may now be written out. A listener that
  /// opens a delivery of its own settles once more when that ends.
  Signal<> settled;

private:
  void close() {
    if (--depth_ == 0) settled.emit();
  }

  int depth_ = 0;
};

}  // namespace vantoro
