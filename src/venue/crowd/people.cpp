/*
 * Decides who sits on a seat and how that picture is fitted. The seat number seeds the draws, the
 * block excludes two kinds, and neighbours cause redraws. A table corrects single pictures of some
 * editions, and a list of flags records the kinds seen.
 */
#include "venue/crowd/people.hpp"

#include <algorithm>
#include <array>

#include "platform/core/random.hpp"
#include "seating/seatingPlan.hpp"

namespace vantoro {
namespace {

struct Adjustment {
  EditionKey edition;
  int kind;
  ScaleOffset fit;
};

using enum EditionKey;

constexpr auto adjustments = std::to_array<Adjustment>({
    {ondrela, 5, {1, {-20, 20}}},
    {ondrela, 7, {1.08, {-20, 0}}},
    {mirrowen, 1, {1.2, {-20, -20}}},
    {mirrowen, 7, {1.15}},
    {mirrowen, 9, {0.95}},
    {mirrowen, 11, {1.05}},
    {mirrowen, 17, {0.9}},
    {tollabray, 1, {1.2, {0, -20}}},
    {tollabray, 3, {1.15}},
    {tollabray, 4, {1.05}},
    {tollabray, 7, {1.1}},
    {tollabray, 11, {1.15}},
    {tollabray, 12, {1.05}},
    {tollabray, 13, {1.1}},
    {tollabray, 15, {1.05}},
    {fenwarra, 1, {0.9}},
    {fenwarra, 3, {0.65}},
    {fenwarra, 4, {0.85}},
    {fenwarra, 5, {0.8, {0, 25}}},
    {fenwarra, 6, {0.9, {0, 10}}},
    {fenwarra, 7, {0.7}},
    {fenwarra, 8, {0.7, {0, -20}}},
    {fenwarra, 9, {0.75}},
    {fenwarra, 10, {0.75, {0, -20}}},
    {fenwarra, 11, {0.85, {0, -20}}},
    {fenwarra, 12, {0.75, {0, 10}}},
    {fenwarra, 13, {0.75, {0, -20}}},
    {fenwarra, 14, {0.75, {0, -20}}},
    {fenwarra, 15, {0.8}},
    {fenwarra, 16, {0.75, {0, -20}}},
    {fenwarra, 17, {0.85, {0, 10}}},
});

}  // namespace

// Block 8 has base 7, so its pair is 3 and 5; block 7 is its own base and gets 9 and 11. Block 1
// shares the first kind with block 8, but its pair is 3 and 4.
std::pair<int, int> excludedKinds(int block) {
  constexpr int cycle = 7;
  const int base = block - block % cycle;
  const int first = festiveMascotKind + (block == base ? cycle : block - base);
  return {first, first + (base < cycle ? 1 : base <= 2 * cycle ? 2 : 5)};
}

PersonLook choosePerson(const SeatRecord& seat, std::span<const int> neighbours, int kindCount,
                        bool usesExclusions) {
  Random draws(seat.number);
  const auto draw = [&] { return draws.between(firstCrowdKind, kindCount); };
  // With only kinds 3 and 4, block 1 would exclude both and the last loop below would never end.
  const bool hasKindsToSpare = kindCount >= firstCrowdKind + 2;
  const auto isExcluded = [&, pair = excludedKinds(seat.blockNumber)](int kind) {
    return usesExclusions && hasKindsToSpare && (kind == pair.first || kind == pair.second);
  };
  const auto clashes = [&](int kind) {
    return isExcluded(kind) || std::ranges::count(neighbours, kind) > 0;
  };

  int kind = draw();
  // Neighbours may cover all the kinds, so they give way after a limited number of draws. The
  // exclusions do not.
  for (int attempt = 0; attempt <= kindCount && clashes(kind); ++attempt) kind = draw();
  while (isExcluded(kind)) kind = draw();
  return {.kind = kind, .isMirrored = draws.fraction() > 0.5};
}

bool isFestiveSeason(const DateTime& date) {
  return (date.month == 12 && date.day >= 12) || (date.month == 1 && date.day <= 6);
}

ScaleOffset getScaleOffsets(EditionKey edition, int kind) {
  for (const Adjustment& entry : adjustments) {
    if (entry.edition == edition && entry.kind == kind) return entry.fit;
  }
  // A kind without an entry keeps scale 1 and no offset.
  return {};
}

const std::vector<bool>& FoundPeople::add(int kind, int kindCount) {
  // A mascot sets the first two flags, so there must be at least two whatever `kindCount` is.
  found_.resize(std::max({kindCount, kind, festiveMascotKind}));
  found_[kind - 1] = true;
  if (kind < firstCrowdKind) found_[mascotKind - 1] = found_[festiveMascotKind - 1] = true;
  return found_;
}

}  // namespace vantoro
