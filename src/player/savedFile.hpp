#pragma once

#include "platform/core/enumSet.hpp"

namespace vantoro {

/// The files that Player writes, in the order in which it writes them: the credit files first, so
/// that a refund reaches the disk before its answer, then the order of a full save, with the
/// answers first, then the unlock record.
enum class SavedFile {
  creditData,
  consumableData,
  prevAnswers,
  prevTimes,
  scores,
  filledBlocks,
  filledRows,
  friendsHistory,
  friendsScores,
  prevScores,
  playerHistory,
  askedSeats,
  savedChalData,
  profile,
  unlockData,
};

using SavedFiles = EnumSet<SavedFile, SavedFile::unlockData>;

/// What the energy account keeps.
inline constexpr SavedFiles energyFiles{SavedFile::creditData, SavedFile::consumableData};

/// What a full save writes: the tables but for the energy account's, and the profile.
inline constexpr SavedFiles gameDataFiles{
    SavedFile::prevAnswers,   SavedFile::prevTimes,     SavedFile::scores,
    SavedFile::filledBlocks,  SavedFile::filledRows,    SavedFile::friendsHistory,
    SavedFile::prevScores,    SavedFile::playerHistory, SavedFile::askedSeats,
    SavedFile::savedChalData, SavedFile::profile};

/// The tables that are written one file each: those of a full save, the friends' score board,
/// which only the server's answer changes, and the board as it was shown last.
inline constexpr SavedFiles tableFiles =
    gameDataFiles | SavedFiles{SavedFile::friendsScores, SavedFile::prevScores};

}  // namespace vantoro
