/*
 * Collects the states in which a stop could leave a game's documents, and checks a game's counts
 * against its answers. stopsDuring() copies the directory from the hook that is asked before a
 * file changes. startingOn() turns such a copy into the options of another game, which the two
 * expect functions can then examine.
 */
#include "support/stoppedDead.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files/diskFile.hpp"
#include "platform/files/files.hpp"
#include "player/player.hpp"
#include "seating/unlockLimits.hpp"

namespace vantoro {
namespace {

namespace fs = std::filesystem;

/// What a draft holds when the stop came while it was being written.
constexpr std::string_view tornDraft = "{\"cut\": [1, 2";

}  // namespace

Documents documentsOnDisk(const GameDriver& game) {
  const fs::path root = game->files.path("");
  Documents documents;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    documents[fs::relative(entry.path(), root)] = readDiskFile(entry.path()).value_or("");
  }
  return documents;
}

std::vector<Documents> stopsDuring(GameDriver& game, const std::function<void()>& play) {
  std::vector<Documents> states{documentsOnDisk(game)};
  auto permit = std::exchange(game->files.permit, nullptr);
  // The copy is taken before the former permit is asked, so a refused change adds a state too. If
  // play changes documents twice, four states come back: the first, one before each change, and
  // the last.
  game->files.permit = [&](const FileOperation& operation) {
    if (operation.directory == Directory::documents) {
      Documents& state = states.emplace_back(documentsOnDisk(game));
      if (operation.kind == FileOperation::Kind::write)
        state[draftPath(operation.name)] = tornDraft;
    }
    return !permit || permit(operation);
  };
  play();
  // The hook refers to locals of this call, so it must be replaced before they go.
  game->files.permit = std::move(permit);
  states.push_back(documentsOnDisk(game));
  return states;
}

TestOptions startingOn(Documents documents, const GameDriver& earlier) {
  // Cut to whole seconds, so the next game starts up to a second earlier, never later.
  return {.start = std::chrono::floor<Seconds>(earlier.clock.now()),
          .documents = std::move(documents)};
}

void expectCountersAgree(const GameDriver& game) {
  const Player& player = game.player();
  const int filled = countRightAnswers(player.prevA);
  EXPECT_EQ(game.progress().scores.seatsFilled, filled);
  EXPECT_TRUE(game.shows(std::to_string(filled))) << "in the top bar";

  // The recount works on a copy, which leaves the player's own rows to compare it with.
  FilledRows rows = player.filledRows;
  recountRows(rows, player.seating.editPolyTable(), player.prevA);
  EXPECT_EQ(player.filledRows, rows);
}

void expectMilestonesAgree(const GameDriver& game) {
  const Player& player = game.player();
  for (const FilledRow& row : player.filledRows) EXPECT_EQ(row.filled, row.seatsRemaining == 0);

  for (const int block : player.seating.editPolyTable().numbers()) {
    bool isFull = true;
    int hosts = 0;
    for (const SeatRecord& seat : player.seating.seatsOfBlock(block)) {
      isFull &= player.prevA[seat.number].isRight();
      // Counts entries, not seats: one seat listed twice gives two and fails.
      hosts +=
          static_cast<int>(std::ranges::count(player.progress().unlocks.pembleSeats, seat.number));
    }
    EXPECT_EQ(player.blocksFilled.blocks.contains(block), isFull) << "block " << block;
    EXPECT_EQ(hosts, isFull ? 1 : 0) << "block " << block;
  }
}

}  // namespace vantoro
