#pragma once

#include <array>
#include <optional>

namespace vantoro {

/// How the blind travels between its two ends: eased a share of the way each frame, or dragged.
class BlindMotion {
public:
  enum class End { up, down };

  struct Step {
    /// Set while the blind presses against an end. Merely easing towards one never gets there.
    std::optional<End> limit;
    int detentsPassed = 0;
  };

  /// Starts raised.
  BlindMotion(double raisedY, double loweredY);
  /// Puts the blind at the top of a new travel, out of any finger's hold. The detents stay.
  void reset(double raisedY, double loweredY);

  double y() const { return y_; }
  bool isRaised() const { return y_ < raisedY_ + 1; }
  bool isLowered() const { return y_ > loweredY_ - 1; }

  void headFor(End end) { targetY_ = end == End::up ? raisedY_ : loweredY_; }

  bool isHeld() const { return fingerY_.has_value(); }
  void grab(double fingerY) { fingerY_ = fingerY; }
  void drag(double fingerY);
  /// Gives the end that the blind now heads for: that of a flick, or else the nearer one.
  End release();

  Step step();

private:
  double raisedY_ = 0;
  double loweredY_ = 0;
  double y_ = 0;
  double targetY_ = 0;
  std::array<double, 6> detents_{};
  std::optional<double> fingerY_;
  double lastMove_ = 0;
};

}  // namespace vantoro
