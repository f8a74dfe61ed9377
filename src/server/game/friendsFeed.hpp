#pragma once

#include <optional>
#include <string>
#include <vector>

#include "player/tables/history.hpp"
#include "server/client/serverTypes.hpp"
#include "shared/kinds/language.hpp"

namespace vantoro {

class DebugLog;
struct Catalogue;
struct LoginState;

/// What the timeline's texts are made of.
struct FeedWording {
  const Catalogue& catalogue;
  Language language = Language::en;
  /// One unlock opens every block, so a friend's unlock names none.
  bool usingSingleBlockUnlock = true;
  /// Hears of each event that gets no text, in debug builds.
  const DebugLog* dprnt = nullptr;
};

/// The text of an event, read after the person's name: it begins with a blank. Nothing for a kind
/// of event that the timeline does not show, or for an edition, achievement, block, prize or name
/// that the catalogue lacks.
std::optional<std::string> historyText(const HistoryRow& row, const std::string& game,
                                       const FeedWording& wording);

/// Puts the events of the player and of the friends who play at the front of the timeline, in the
/// server's order, with their texts. Rows of anyone else, of an edition that is not complete, or
/// without a text are dropped, and so is an achievement or an unlock that the timeline already
/// holds for that person. Only a player of the social network has a timeline: for anyone else
/// nothing changes and false comes back.
bool applyFriendsHistory(const std::vector<HistoryRow>& rows, const LoginState& login,
                         const FeedWording& wording, std::vector<FriendsHistoryItem>& history);

}  // namespace vantoro
