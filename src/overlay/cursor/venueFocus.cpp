/*
 * Finds where an arrow takes the focus among seats, signs and billboards. Close up, a seat first
 * tries its neighbour in the block; otherwise, or if there is none, a search looks over the whole
 * venue in the pressed direction. The seat number outlives a focus on a sign or billboard, so
 * clearing those two is enough to return to it.
 */
#include "overlay/cursor/venueFocus.hpp"

#include <algorithm>

#include "seating/seatingPlan.hpp"

namespace vantoro {
namespace {

/// A target far off the pressed direction loses against one straight ahead, even a farther one.
constexpr double offAxisWeight = 5;
/// On the screen.
constexpr double searchReach = 10000;
/// Squared, on the screen: a block's middle seat is taken only from this near its middle.
constexpr double middleReachSquared = 10000000;

/// Keeps the best of the points that lie strictly in one direction. Ties go to the earlier.
class TargetSearch {
public:
  TargetSearch(Vec2 origin, VenueStep step, double reach)
      : origin_(origin), step_(step), best_(reach) {}

  bool isNewBest(Vec2 point) {
    const Vec2 way = point - origin_;
    const double ahead = way.x * step_.cols + way.y * step_.rows;
    const double aside = step_.cols != 0 ? way.y : way.x;
    // For a step to the right, a point 100 ahead and 10 aside counts as hypot(100, 50), about 112,
    // and loses to one 110 straight ahead.
    const double distance = std::hypot(ahead, aside * offAxisWeight);
    if (ahead <= 0 || distance >= best_) return false;
    best_ = distance;
    return true;
  }

  std::optional<std::size_t> newBestOf(const std::vector<Vec2>& points) {
    std::optional<std::size_t> found;
    for (std::size_t index = 0; index < points.size(); ++index) {
      if (isNewBest(points[index])) found = index;
    }
    return found;
  }

private:
  Vec2 origin_;
  VenueStep step_;
  double best_;
};

}  // namespace

Vec2 VenueFocus::point() const {
  if (sign_) return signs_[*sign_];
  return billboard_ ? billboards_[*billboard_] : plan_.seat(seat_).point;
}

void VenueFocus::focusSeat(int seat) {
  seat_ = seat;
  sign_.reset();
  billboard_.reset();
}

void VenueFocus::setSigns(std::vector<Vec2> signs) {
  signs_ = std::move(signs);
  sign_.reset();
}

void VenueFocus::setBillboards(std::vector<Vec2> billboards) {
  // Has to be read before the new list comes in, as billboard_ is an index into the old one.
  const Vec2 place = point();
  billboards_ = std::move(billboards);
  if (!std::exchange(billboard_, {})) return;
  for (std::size_t index = 0; index < billboards_.size(); ++index) {
    if ((billboards_[index] - place).length() < 1) billboard_ = index;
  }
}

void VenueFocus::move(VenueStep step, double scale, bool mayLeaveBlock) {
  // Where no seat adjoins, as at the edge of a block, the search takes over, but only if the block
  // may be left.
  if (scale > closeUpScale && stepToNeighbour(step)) return;
  if (mayLeaveBlock) search(step, scale);
}

bool VenueFocus::stepToNeighbour(VenueStep step) {
  const SeatRecord& from = plan_.seat(seat_);
  const SeatRecord* to = plan_.find(from.blockNumber, from.row + step.rows, from.col + step.cols);
  // seat_ still names a seat while a sign or billboard has the focus, and must not be stepped from
  // then.
  if (!isOnSeat() || to == nullptr) return false;
  seat_ = to->number;
  return true;
}

void VenueFocus::search(VenueStep step, double scale) {
  // The reach is in screen units and the points are the level's: at scale 2 it is 5000 of theirs.
  TargetSearch targets(point(), step, searchReach / scale);
  // One search runs over all three lists, so a later find has beaten every earlier one. That is
  // why a seat goes before a billboard below, and a billboard before a sign.
  const auto sign = targets.newBestOf(signs_);
  const auto billboard = targets.newBestOf(billboards_);
  const int ownBlock = isOnSeat() ? plan_.seat(seat_).blockNumber : 0;
  const SeatRecord* found = nullptr;
  for (const SeatRecord& seat : plan_.seatsTable()) {
    if (seat.blockNumber != ownBlock && targets.isNewBest(seat.point)) found = &seat;
  }

  if (found != nullptr) {
    const SeatRecord& middle = middleSeat(found->blockNumber);
    // The limit is about 3162 on the screen. At scale 1 a middle seat 2000 from the block's centre
    // is taken; at 4000 the found seat is kept.
    const double away = (middle.point - plan_.block(found->blockNumber).center()).length() * scale;
    const bool isMiddleNear = away * away < middleReachSquared;
    focusSeat(scale > closeUpScale || !isMiddleNear ? found->number : middle.number);
  } else if (billboard || sign) {
    billboard_ = billboard;
    sign_ = billboard ? std::nullopt : sign;
  }
}

const SeatRecord& VenueFocus::middleSeat(int block) const {
  const Vec2 middle = plan_.block(block).center();
  // The block must have a seat, or there is no element to read; search() passes the block of a
  // seat it has just found.
  return *std::ranges::min_element(plan_.seatsOfBlock(block), {}, [middle](const SeatRecord& seat) {
    return (seat.point - middle).length();
  });
}

}  // namespace vantoro
