#pragma once

#include <vector>

namespace vantoro {

class Platform;
class Vibrator;
struct GameConfig;
struct PlayerSettings;

/// The vibration patterns. Each plays only while `canVibrate` is on and the device has a vibrator.
class Vibrate {
public:
  Vibrate(Platform& platform, const GameConfig& config, const PlayerSettings& settings);

  bool getHasVibrator() const { return hasVibrator_; }

  void blindMove() const { tick(); }
  void buttonPress() const { tick(); }
  void wheelSpin() const { tick(); }
  void question() const { tick(); }
  void questionTimeout() const;
  void wrongAnswer() const;
  void collectCan() const;
  void correctAnswer() const;

private:
  void tick() const;
  void play(const std::vector<int>& pattern) const;

  Vibrator& vibrator_;
  const PlayerSettings& settings_;
  bool hasVibrator_;
};

}  // namespace vantoro
