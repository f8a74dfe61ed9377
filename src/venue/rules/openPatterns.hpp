#pragma once

#include <string>

#include "seating/challengePatterns.hpp"

namespace vantoro {

class JsonHandler;
class Log;
class Player;

/// The challenge patterns that hold no filled seat. The daily challenge reads them from the
/// documents directory.
class OpenPatterns {
public:
  OpenPatterns(JsonHandler& jsonHandler, const Log& log, const Player& player)
      : jsonHandler_(jsonHandler), log_(log), player_(player) {}

  /// Starts again from the shipped patterns, and saves.
  void rebuild();
  /// Drops the patterns that hold the seat, and saves if there were any.
  void dropSeat(const std::string& seatName);

private:
  void save();

  JsonHandler& jsonHandler_;
  const Log& log_;
  const Player& player_;
  ChallengePatterns patterns_;
};

}  // namespace vantoro
