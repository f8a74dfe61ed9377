/*
 * Chooses a set of empty seats from the state of the board. It gathers the untouched rows and the
 * patterns that fit the emptiest block, lets the parity of the day decide between them, and falls
 * back to scattered seats when there are neither. The board is only read, and the random choices
 * come from the caller's generator.
 */
#include "progression/challenges/challengeChoice.hpp"

#include <algorithm>

#include "platform/core/random.hpp"
#include "seating/seatingPlan.hpp"

namespace vantoro {
namespace {

using Seats = std::vector<int>;

constexpr std::size_t shortestRow = 6;
constexpr std::size_t mostRandomSeats = 8;

/// Those of the seats that are empty and in an open block.
Seats playable(const ChallengeBoard& board, const auto& seats) {
  Seats numbers;
  for (const SeatRecord& seat : seats) {
    if (board.isBlockUnlocked(seat.blockNumber) && !board.isFilled(seat.number)) {
      numbers.push_back(seat.number);
    }
  }
  return numbers;
}

std::vector<Seats> candidateRows(const ChallengeBoard& board) {
  std::vector<Seats> rows;
  for (const int block : board.seating.editPolyTable().numbers()) {
    for (const int row : board.seating.block(block).rowSeats.numbers()) {
      const auto seats = board.seating.seatsOfRow(block, row);
      Seats empty = playable(board, seats);
      // One filled seat or a locked block makes the two sizes differ, and the row is out.
      if (seats.size() >= shortestRow && empty.size() == seats.size()) {
        rows.push_back(std::move(empty));
      }
    }
  }
  return rows;
}

/// The first of those with the most playable seats.
std::optional<int> emptiestBlock(const ChallengeBoard& board) {
  std::optional<int> emptiest;
  std::size_t most = 0;
  for (const int block : board.seating.editPolyTable().numbers()) {
    const std::size_t count = playable(board, board.seating.seatsOfBlock(block)).size();
    // On a tie the earlier block stays. A count of 0 never wins, so the result is empty when no
    // seat is playable.
    if (count <= most) continue;
    most = count;
    emptiest = block;
  }
  return emptiest;
}

std::vector<Seats> candidatePatches(const ChallengeBoard& board) {
  const std::optional<int> block = emptiestBlock(board);
  std::vector<Seats> patches;
  for (const BlockChallengePattern& pattern : board.patterns) {
    // Without an emptiest block no pattern matches, and the list stays empty.
    if (pattern.block != block || pattern.seats.empty()) continue;
    Seats empty;
    for (const std::string& name : pattern.seats) {
      const SeatRecord* seat = board.seating.find(name);
      // Whether the block is open needs no check here, since emptiestBlock() counts seats of open
      // blocks only. A name that is not found is left out, which makes the sizes differ and drops
      // the whole pattern.
      if (seat != nullptr && !board.isFilled(seat->number)) empty.push_back(seat->number);
    }
    if (empty.size() == pattern.seats.size()) patches.push_back(std::move(empty));
  }
  return patches;
}

}  // namespace

std::optional<ChosenChallenge> chooseChallenge(const ChallengeBoard& board, int dayOfYear,
                                               Random& random) {
  const std::vector<Seats> rows = candidateRows(board);
  const std::vector<Seats> patches = candidatePatches(board);
  // With both on offer, day 100 gives a patch and day 101 a row. On day 101 without any row it is
  // a patch after all.
  if (!patches.empty() && (rows.empty() || dayOfYear % 2 == 0)) {
    return ChosenChallenge{ChallengeKind::block, random.pick(patches)};
  }
  if (!rows.empty()) return ChosenChallenge{ChallengeKind::row, random.pick(rows)};

  Seats seats = playable(board, board.seating.seatsTable());
  if (seats.empty()) return std::nullopt;
  random.shuffle(seats);
  // Cutting the shuffled list leaves a random selection: 8 of 300 seats, or all 5 of 5.
  seats.resize(std::min(seats.size(), mostRandomSeats));
  return ChosenChallenge{ChallengeKind::random, std::move(seats)};
}

}  // namespace vantoro
