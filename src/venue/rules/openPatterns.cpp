/*
 * Keeps a list of challenge patterns in memory and writes it to storage whenever it is rebuilt or
 * shrinks. dropSeat prunes that list, which is empty until rebuild has loaded it.
 */
#include "venue/rules/openPatterns.hpp"

#include "platform/core/log.hpp"
#include "platform/json/json.hpp"
#include "player/player.hpp"
#include "shared/storage/jsonHandler.hpp"

namespace vantoro {

void OpenPatterns::rebuild() {
  patterns_ =
      readChallengePatterns(jsonHandler_.loadFile(challengePatternsFile, Directory::resources));
  if (patterns_.empty()) log_.write("blockChallenges was nil");

  // A name that no seat bears does not count as filled, so it does not cost its pattern the place.
  pruneBlockChallenges(patterns_, [this](const std::string& name) {
    const SeatRecord* seat = player_.seating.find(name);
    return seat != nullptr && player_.prevA[seat->number].isRight();
  });
  save();
}

void OpenPatterns::dropSeat(const std::string& seatName) {
  const auto before = patterns_.size();
  pruneBlockChallenges(patterns_, [&](const std::string& name) { return name == seatName; });
  if (patterns_.size() != before) save();
}

void OpenPatterns::save() {
  // IfEmpty::write lets the loss of the last pattern reach the file too.
  jsonHandler_.saveData(writeChallengePatterns(patterns_), challengePatternsFile,
                        JsonHandler::IfEmpty::write);
}

}  // namespace vantoro
