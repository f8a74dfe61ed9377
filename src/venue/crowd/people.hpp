#pragma once

#include <span>
#include <utility>
#include <vector>

#include "platform/core/clock.hpp"
#include "platform/core/geometry.hpp"
#include "shared/kinds/editionKey.hpp"

namespace vantoro {

struct SeatRecord;

/// The kinds of people are numbered as their pictures are.
inline constexpr int mascotKind = 1;
inline constexpr int festiveMascotKind = 2;
inline constexpr int firstCrowdKind = 3;
inline constexpr int maxKinds = 20;

/// Who sits on a seat.
struct PersonLook {
  int kind = mascotKind;
  bool isMirrored = false;

  friend bool operator==(const PersonLook&, const PersonLook&) = default;
};

/// The two kinds that never sit in a block, so that each block has a crowd of its own.
std::pair<int, int> excludedKinds(int block);

/// A member of the crowd who, as far as the draws allow, is none of `neighbours`: the kinds already
/// in the seat's row and column. The same seat with the same neighbours always gets the same one.
PersonLook choosePerson(const SeatRecord& seat, std::span<const int> neighbours, int kindCount,
                        bool usesExclusions);

/// The mascot wears his winter hat from 12 December to 6 January.
bool isFestiveSeason(const DateTime& date);

/// What an edition's picture of one kind needs to sit well.
struct ScaleOffset {
  double scale = 1;
  Vec2 offset;
};

ScaleOffset getScaleOffsets(EditionKey edition, int kind);

/// The kinds that have been seated since the game started.
class FoundPeople {
public:
  /// Gives a flag for each kind. The mascot's two looks are found together.
  const std::vector<bool>& add(int kind, int kindCount);
  void resetAllFound() { found_.clear(); }

private:
  std::vector<bool> found_;
};

}  // namespace vantoro
