#pragma once

#include <set>

namespace vantoro {

class JsonHandler;

// The seats whose picture the player has marked as a favourite, in the picture edition.

std::set<int> loadFavourites(JsonHandler& jsonHandler, int seatCount);
void saveFavourites(JsonHandler& jsonHandler, const std::set<int>& favourites, int seatCount);

}  // namespace vantoro
