/*
 * Turns friends' history events into ticker items and words how old they are. friendsLine screens
 * an event and builds its text, with the name looked up in the login's own data. The age is worded
 * apart by ageText, so that it can be worked out when a line comes up, not when it is queued.
 */
#include "overlay/ticker/friendsLines.hpp"

#include <algorithm>

#include "shared/catalogue/catalogue.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/state/loginState.hpp"
#include "shared/util/text.hpp"

namespace vantoro {
namespace {

std::string nameOf(const FriendsHistoryItem& event, const LoginState& login) {
  // Without the check for empty, an event that carries no ID would match a login that has none and
  // take the player's first name.
  if (!event.facebook_id.empty() && event.facebook_id == login.social.facebookID) {
    return login.social.firstName;
  }
  const auto& friends = login.social.quizFriendsTable;
  const auto record = std::ranges::find(friends, event.player_id, &FriendRecord::player_id);
  return record == friends.end() ? "" : record->name;
}

}  // namespace

std::optional<TickerItem> friendsLine(const FriendsHistoryItem& event, const LoginState& login,
                                      const Catalogue& catalogue, EpochTime now) {
  const CatalogueEntry* edition = catalogue.entry(event.game);
  const bool isFreshReturn =
      event.type == HistoryEventType::cameBack && event.server_time > now - 24h;
  const std::string name = nameOf(event, login);
  if (event.lives == TickerItem::spent || event.server_time == EpochTime() ||
      event.player_id == login.account.userID || isFreshReturn || edition == nullptr ||
      !edition->complete || name.empty()) {
    return std::nullopt;
  }
  // A phrase without "#" gets the name put straight in front, with no space added.
  const bool hasPlaceForName = event.string.find('#') != std::string::npos;
  return TickerItem{
      .kind = TickerItem::Kind::friendsEvent,
      // Only "#" stands for the name here; an "@" is part of the line.
      .text = hasPlaceForName ? fillPhrase(event.string, name, "@") : name + event.string,
      .lives = event.lives.value_or(0),
      .cycles = event.cycles.value_or(0),
      .event = event};
}

std::string ageText(Seconds age, const Phrases& phrases) {
  age = std::max(age, 0s);
  const auto in = [&](Seconds unit, const char* phrase) {
    // Adding half a unit rounds to the nearest: 90 s gives (90 + 30) / 60 = 2 minutes. Just under
    // an hour can therefore read as 60 minutes.
    return " (" + phrases.fill(phrase, std::to_string((age + unit / 2) / unit)) + ")";
  };
  if (age < 1min) return in(1s, "sAgo");
  if (age < 1h) return in(1min, "mAgo");
  return age < 24h ? in(1h, "hAgo") : in(24h, "dAgo");
}

}  // namespace vantoro
