/*
 * Stores a set of seat numbers as a JSON array with one flag for each seat from 1 to seatCount.
 */
#include "shared/storage/favourites.hpp"

#include "platform/json/json.hpp"
#include "shared/storage/jsonHandler.hpp"

namespace vantoro {
namespace {

constexpr const char* favouritesFile = "favourite_images.json";

}  // namespace

std::set<int> loadFavourites(JsonHandler& jsonHandler, int seatCount) {
  const Json document = jsonHandler.loadFile(favouritesFile);
  std::set<int> favourites;
  for (const auto& [seat, flag] : document.numberedItems(seatCount)) {
    if (flag.boolOr(false)) favourites.insert(seat);
  }
  return favourites;
}

void saveFavourites(JsonHandler& jsonHandler, const std::set<int>& favourites, int seatCount) {
  Json flags = Json::array();
  // Seats 1 and 3 out of four become true, false, true, false. With no favourites left the array
  // still holds its flags, so saveData() does not skip it as empty.
  for (int seat = 1; seat <= seatCount; ++seat) flags.append(favourites.contains(seat));
  jsonHandler.saveData(flags, favouritesFile);
}

}  // namespace vantoro
