#pragma once

#include <optional>
#include <string>

#include "overlay/ticker/tickerQueue.hpp"

namespace vantoro {

class Phrases;
struct Catalogue;
struct LoginState;

/// The ticker's line for a friend's event, without its age. Nothing for an event that is spent, the
/// player's own, from an edition that is not live, a fresh return to the game, or by a stranger.
std::optional<TickerItem> friendsLine(const FriendsHistoryItem& event, const LoginState& login,
                                      const Catalogue& catalogue, EpochTime now);

/// " (2m ago)", in the largest unit that fits. A friend's clock may run ahead: the future is 0.
std::string ageText(Seconds age, const Phrases& phrases);

}  // namespace vantoro
