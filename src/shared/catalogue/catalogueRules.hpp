#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shared/catalogue/catalogue.hpp"

namespace vantoro {

class VisibleArea;
struct GameConfig;

// How a catalogue is fitted to this platform and this edition.

/// The flag of `platformLive` that speaks for this build.
std::string_view livePlatformOf(const GameConfig& config, const VisibleArea& screen);

/// Sets `complete` of the editions in `gameorder` from that flag.
void markLiveEditions(Catalogue& catalogue, std::string_view livePlatform);

/// Makes sure that the own edition is complete and listed, and is not offered to its own players.
void adoptOwnEdition(Catalogue& catalogue, const std::string& editionKey);

/// The picture edition has its own names for the power-ups.
void overwriteStrings(Catalogue& catalogue);

/// The rows that have a link for this build's shop. The simulator keeps all, and shows a sample
/// when there is none.
std::vector<AdvertRow> advertsForShop(std::vector<AdvertRow> rows, const GameConfig& config);

}  // namespace vantoro
