#pragma once

#include <optional>
#include <vector>

namespace vantoro {

class Json;

/// The day's challenge, as it is kept between runs.
struct SavedChalData {
  std::vector<int> seats;  ///< The seats marked today, in the order of marking.

  // The seats still to answer in the running challenge; absent for a kind that is not running.
  std::optional<int> row;
  std::optional<int> block;
  std::optional<int> random;

  /// The venue is about to be built afresh, and must mark the seats again.
  bool startup = false;

  // Rewards not yet taken.
  bool dailyBonus = false;
  bool wheel = false;

  friend bool operator==(const SavedChalData&, const SavedChalData&) = default;
};

inline constexpr const char* savedChalDataFile = "savedChalData.json";

SavedChalData readSavedChalData(const Json& document);
Json writeSavedChalData(const SavedChalData& data);

}  // namespace vantoro
