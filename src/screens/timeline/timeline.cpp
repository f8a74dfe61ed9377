/*
 * Picks the rows of the two timeline boards and words their text, drawing nothing and keeping no
 * state. Both choosers filter a history and return rows that point into it, so that vector must
 * outlive the rows and stay unchanged meanwhile. The text functions each turn one event or age
 * into a line.
 */
#include "screens/timeline/timeline.hpp"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "shared/catalogue/catalogue.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/state/loginState.hpp"
#include "shared/util/text.hpp"

namespace vantoro {
namespace {

/// Coming back to play is too common to list, and the server sends no text for the end of a
/// session, a new connection or a first start.
bool isListed(HistoryEventType type) {
  // With no default case, a compiler can warn when a new kind of event is missing here; the return
  // after the switch covers a value outside the enum.
  switch (type) {
    case HistoryEventType::cameBack:
    case HistoryEventType::endedSession:
    case HistoryEventType::connectedWithFriends:
    case HistoryEventType::firstOpen:
    case HistoryEventType::none: return false;
    case HistoryEventType::achievement:
    case HistoryEventType::wheelPrize:
    case HistoryEventType::blockUnlocked: return true;
  }
  return false;
}

}  // namespace

std::vector<FeedRow> chooseFeedRows(const std::vector<FriendsHistoryItem>& history,
                                    const LoginState& login, const Catalogue& catalogue,
                                    bool anyPhoto) {
  const LoginState::Social& social = login.social;
  std::vector<FeedRow> rows;
  for (const FriendsHistoryItem& item : history) {
    // The limit counts accepted rows, not events looked at. Nothing is sorted here, so newest
    // first holds only if `history` comes that way.
    if (rows.size() >= maxFeedRows) break;
    if (!isListed(item.type) || item.string.empty()) continue;
    const CatalogueEntry* edition = catalogue.entry(item.game);
    if (edition == nullptr || !edition->complete) continue;

    const auto isThem = [&item](const FriendRecord& friendRecord) {
      return friendRecord.hasPhoto && friendRecord.id == item.facebook_id;
    };
    const auto found = std::ranges::find_if(social.quizFriendsTable, isThem);
    if (found != social.quizFriendsTable.end()) {
      rows.push_back({.item = &item, .name = found->name});
    } else if (!social.facebookID.empty() && item.facebook_id == social.facebookID &&
               (social.userHasPhoto || anyPhoto)) {
      rows.push_back({.item = &item, .name = social.firstName, .isOwn = true});
    }
  }
  return rows;
}

std::string feedText(const FriendsHistoryItem& item, const std::string& name) {
  if (item.string.find('#') != std::string::npos) return replaceAll(item.string, "#", name);
  return name + item.string;
}

std::string ageText(const Phrases& phrases, Seconds age) {
  const double seconds = std::max(0.0, static_cast<double>(age.count()));
  const auto rounded = [](double value) { return static_cast<int>(std::lround(value)); };
  // Halves round away from zero: 90 seconds give 1.5 and read as 2 minutes.
  if (seconds < 60) return phrases.fill("sAgo", rounded(seconds));
  if (seconds < 3600) return phrases.fill("mAgo", rounded(seconds / 60));
  if (seconds < 86400) return phrases.fill("hAgo", rounded(seconds / 3600));
  return phrases.fill("dAgo", rounded(seconds / 86400));
}

std::vector<const HistoryEvent*> chooseOwnRows(const std::vector<HistoryEvent>& history) {
  std::vector<const HistoryEvent*> rows;
  for (const HistoryEvent& event : std::views::reverse(history)) {
    if (rows.size() >= maxOwnRows) break;
    // Hidden events do not use up the limit.
    if (!event.hide) rows.push_back(&event);
  }
  return rows;
}

std::string ownText(const HistoryEvent& event, const std::string& you) {
  if (event.value.find('#') != std::string::npos) return replaceAll(event.value, "#", you) + ".";
  return you + " " + event.value + ".";
}

}  // namespace vantoro
