#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/time.hpp"
#include "player/tables/history.hpp"

namespace vantoro {

class Phrases;
struct Catalogue;
struct LoginState;

// What the activity timeline lists, apart from its pictures.

inline constexpr std::size_t maxFeedRows = 100;
/// The own history shows this many of the latest events.
inline constexpr std::size_t maxOwnRows = 151;

/// A row of the friends' feed.
struct FeedRow {
  const FriendsHistoryItem* item = nullptr;
  std::string name;  ///< Whose event it is, as the text names them.
  bool isOwn = false;
};

/// The events to list, newest first: the player's own and those of the friends who play whose
/// photo is in, in editions that the catalogue has complete. Coming back to play is not listed, nor
/// are the kinds of event that have no text. `anyPhoto` lists the player's own without a photo too,
/// as the desktop simulator does.
std::vector<FeedRow> chooseFeedRows(const std::vector<FriendsHistoryItem>& history,
                                    const LoginState& login, const Catalogue& catalogue,
                                    bool anyPhoto);

/// The event's text with the person's name in it.
std::string feedText(const FriendsHistoryItem& item, const std::string& name);

/// How long ago, in the largest unit that fits, rounded: "#s ago" up to "#d ago". A clock that
/// runs ahead of ours reads as just now.
std::string ageText(const Phrases& phrases, Seconds age);

/// The own events to list, newest first, at most maxOwnRows; hidden ones are left out.
std::vector<const HistoryEvent*> chooseOwnRows(const std::vector<HistoryEvent>& history);

/// The own event's text, with `you` for the player: "#" is replaced, or it leads.
std::string ownText(const HistoryEvent& event, const std::string& you);

}  // namespace vantoro
