#pragma once

#include <string>
#include <utility>

#include "shared/kinds/challengeKind.hpp"

namespace vantoro {

/// What a notification bubble announces. No two bubbles on the screen have the same id.
struct BubbleId {
  enum class Kind { challenge, highscores, imageDownload, achievement };

  static BubbleId ofChallenge(ChallengeKind challenge) {
    return {.kind = Kind::challenge, .challenge = challenge};
  }
  static BubbleId highscores() { return {.kind = Kind::highscores}; }
  static BubbleId imageDownload(std::string file) {
    return {.kind = Kind::imageDownload, .data = std::move(file)};
  }
  static BubbleId ofAchievement(int number) {
    return {.kind = Kind::achievement, .achievement = number};
  }

  Kind kind = Kind::highscores;
  ChallengeKind challenge{};
  int achievement = 0;  ///< Its number in the edition's list.
  std::string data;     ///< The picture that is being fetched.

  friend bool operator==(const BubbleId&, const BubbleId&) = default;
};

}  // namespace vantoro
