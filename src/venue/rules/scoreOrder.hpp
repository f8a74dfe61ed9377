#pragma once

#include <vector>

#include "player/tables/history.hpp"

namespace vantoro {

class JsonHandler;

/// Stores the order of the friends' best scores, and tells whether it differs from the one stored
/// before. An empty order is compared but not stored.
bool updateScoreOrder(JsonHandler& jsonHandler, std::vector<ScoreRow> scores);

}  // namespace vantoro
