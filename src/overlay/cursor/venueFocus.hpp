#pragma once

#include <optional>
#include <vector>

#include "platform/core/geometry.hpp"

namespace vantoro {

class SeatingPlan;
struct SeatRecord;

/// One step along one axis; rows count downwards and columns to the right.
struct VenueStep {
  int cols = 0;
  int rows = 0;
};

/// What the cursor rests on in the venue, and where an arrow takes it. All points are the level's.
class VenueFocus {
public:
  /// Above this scale the cursor goes from seat to seat, and below it from block to block.
  static constexpr double closeUpScale = 1.21;

  VenueFocus(const SeatingPlan& plan, int seat) : plan_(plan), seat_(seat) {}

  /// The seat focused last, also while a sign or a billboard has the focus.
  int seat() const { return seat_; }
  /// Places in the lists given below; at most one is set.
  std::optional<std::size_t> sign() const { return sign_; }
  std::optional<std::size_t> billboard() const { return billboard_; }
  Vec2 point() const;

  void focusSeat(int seat);
  void setSigns(std::vector<Vec2> signs);
  /// The focus stays with a billboard in the same place, and otherwise goes back to the seat.
  void setBillboards(std::vector<Vec2> billboards);

  void move(VenueStep step, double scale, bool mayLeaveBlock);

private:
  bool isOnSeat() const { return !sign_ && !billboard_; }
  bool stepToNeighbour(VenueStep step);
  void search(VenueStep step, double scale);
  const SeatRecord& middleSeat(int block) const;

  const SeatingPlan& plan_;
  int seat_;
  std::vector<Vec2> signs_;
  std::vector<Vec2> billboards_;
  std::optional<std::size_t> sign_;
  std::optional<std::size_t> billboard_;
};

}  // namespace vantoro
