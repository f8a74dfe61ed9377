/*
 * Works out what the score board shows: its columns, its rows, and how the scores climb from the
 * last board to the latest reply. The constructor of the count merges both lists into shown_ and
 * keeps the rises in changes_. setDrawn() then ties these to the drawn rows and must run before
 * step(), which moves units from changes_ into shown_ until isDone(). order() ranks the rows by
 * what has been counted so far. The positions in the drawn entries have to be indices into
 * shown(), since the look-ups of totals and scores go through them.
 */
#include "screens/scores/scoreBoard.hpp"

#include <algorithm>
#include <charconv>
#include <ranges>

#include "shared/state/loginState.hpp"

namespace vantoro {
namespace {

// The whole text has to be a number: an empty id, "12a" and a value too large for long long all
// give nullopt.
std::optional<long long> asNumber(std::string_view id) {
  long long number = 0;
  const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
  if (error != std::errc{} || end != id.data() + id.size()) return std::nullopt;
  return number;
}

int scoreIn(const ScoreRow& row, int serverid) {
  const int* score = row.scores.find(serverid);
  return score != nullptr ? *score : 0;
}

}  // namespace

std::vector<BoardColumn> boardColumns(const Catalogue& catalogue, const std::string& ownKey) {
  std::vector<std::string> keys{ownKey};
  for (const std::string& key : catalogue.gameorder) {
    // The own key already stands in front, so it is left out here: an order of a, b, c with b as
    // the own edition gives b, a, c.
    if (key != ownKey) keys.push_back(key);
  }
  std::vector<BoardColumn> columns;
  for (const std::string& key : keys) {
    const CatalogueEntry* entry = catalogue.entry(key);
    if (entry == nullptr) continue;
    const bool isComingSoon =
        std::ranges::find(catalogue.comingsoon, key) != catalogue.comingsoon.end();
    // The own edition is shown even when listed as coming soon, but it too must be complete.
    columns.push_back({.key = key,
                       .serverid = entry->serverid,
                       .color = entry->logoColor,
                       .scoretab = entry->scoretab,
                       .isShown = entry->complete && (key == ownKey || !isComingSoon)});
  }
  return columns;
}

std::vector<BoardEntry> chooseBoardRows(const std::vector<ScoreRow>& rows,
                                        const LoginState& login) {
  const auto& social = login.social;
  const std::string& socialID = social.facebookID;
  const std::string& serverID = login.account.userID;
  const bool hasFriends = !social.quizFriendsTable.empty();
  // The player's own row is sought under the social id only when there are friends and that id is
  // known; otherwise under the account's id.
  const std::string& ownID = hasFriends && !socialID.empty() ? socialID : serverID;

  std::vector<BoardEntry> drawn;
  for (std::size_t position = 0; position < rows.size() && drawn.size() < maxBoardRows;
       ++position) {
    const std::string& id = rows[position].id;
    // Skipped before the comparison, so that a row without an id can't pass for the player's when
    // ownID is empty too.
    if (id.empty()) continue;
    if (id == ownID) {
      drawn.push_back({.id = id,
                       .shownID = socialID.empty() ? id : socialID,
                       .position = position,
                       .firstName = social.firstName,
                       .lastName = social.lastName,
                       .isOwn = true});
      continue;
    }
    if (!hasFriends) continue;
    const auto isThem = [&id](const FriendRecord& friendRecord) { return friendRecord.id == id; };
    const auto found = std::ranges::find_if(social.quizFriendsTable, isThem);
    if (found == social.quizFriendsTable.end()) continue;
    drawn.push_back({.id = id,
                     .shownID = id,
                     .position = position,
                     .firstName = found->name,
                     .lastName = found->lastname});
  }
  return drawn;
}

// The dots come on top of the limit. With 10 bytes, "abcdefghi" followed by a two-byte character
// has 11: the cut at 10 would split that character, so it moves back to 9 and gives
// "abcdefghi...".
std::string shortenName(std::string_view name, std::size_t maxBytes) {
  if (name.size() <= maxBytes) return std::string(name);
  std::size_t cut = maxBytes;
  // Step back over the continuation bytes, so that no character is split.
  while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
  return std::string(name.substr(0, cut)) + "...";
}

ScoreRow offlineRow(int seatsFilled, int ownServerid) {
  constexpr int offlineEditions = 9;
  ScoreRow row{.total = seatsFilled, .id = "0", .scores = Numbered<int>(offlineEditions, 0)};
  if (ownServerid >= 1) {
    // Pads first, so that the slot written next exists for an own serverid above offlineEditions.
    row.scores.padTo(ownServerid, 0);
    row.scores[ownServerid] = seatsFilled;
  }
  return row;
}

bool idBefore(std::string_view a, std::string_view b) {
  const auto first = asNumber(a);
  const auto second = asNumber(b);
  if (first && second) return *first < *second;
  // Exactly one is a number here, and it goes first: "9", "12", "bob" is a sorted run.
  if (first || second) return first.has_value();
  return a < b;
}

ScoreCountUp::ScoreCountUp(std::vector<ScoreRow> previous, const std::vector<ScoreRow>& latest)
    : shown_(std::move(previous)) {
  // A first board shows the latest scores as they are.
  if (shown_.empty()) shown_ = latest;
  // A shown total of 5 against a latest 8 stays at 5 with 3 left to count; against a latest 3 it
  // drops to 3 with nothing left. Rows that the latest reply lacks stay in shown_ unchanged.
  for (const ScoreRow& row : latest) {
    const auto found = std::ranges::find(shown_, row.id, &ScoreRow::id);
    if (found == shown_.end()) {
      hasNewPlayer_ = true;
      shown_.push_back(row);
      changes_.push_back({.id = row.id});
      continue;
    }
    // Only a rise is counted: what fell shows its new value at once.
    Change change{.id = row.id, .total = std::max(0, row.total - found->total)};
    found->total = std::min(found->total, row.total);
    for (const int serverid : found->scores.numbers()) {
      int& shown = found->scores[serverid];
      const int now = scoreIn(row, serverid);
      change.scores.push_back(std::max(0, now - shown));
      shown = std::min(shown, now);
    }
    changes_.push_back(std::move(change));
  }
}

void ScoreCountUp::setDrawn(const std::vector<BoardEntry>& drawn) {
  drawn_ = drawn;
  // Changes without a rise in the total go too, so a board where nothing rose is done at once.
  std::erase_if(changes_, [this](Change& change) {
    const auto row = std::ranges::find(drawn_, change.id, &BoardEntry::id);
    if (row == drawn_.end() || change.total == 0) return true;
    change.row = static_cast<std::size_t>(row - drawn_.begin());
    return false;
  });
}

std::optional<std::size_t> ScoreCountUp::focusRow() const {
  const Change* least = nullptr;
  for (const Change& change : changes_) {
    // The strict comparison lets the earlier change win a tie.
    if (change.total > 0 && (least == nullptr || change.total < least->total)) least = &change;
  }
  if (least == nullptr) return std::nullopt;
  return least->row;
}

// One call adds at most one unit to a row. With a total of 3 left and editions at 2, 0, 1, three
// calls tick serverids 1, 1 and 3. Once no edition has units left, the total counts on alone and
// the tick carries no serverid.
std::vector<ScoreCountUp::Tick> ScoreCountUp::step() {
  std::vector<Tick> ticks;
  for (Change& change : std::views::reverse(changes_)) {
    if (change.total <= 0) continue;
    ScoreRow& row = shown_[drawn_[change.row].position];
    ++row.total;
    --change.total;
    Tick tick{.row = change.row};
    const auto next = std::ranges::find_if(change.scores, [](int left) { return left > 0; });
    if (next != change.scores.end()) {
      const int serverid = static_cast<int>(next - change.scores.begin()) + 1;
      ++row.scores[serverid];
      --*next;
      tick.serverid = serverid;
    }
    ticks.push_back(tick);
  }
  // Finished changes are erased only after the loop, which is still walking the vector before
  // that.
  std::erase_if(changes_, [](const Change& change) { return change.total <= 0; });
  return ticks;
}

std::vector<std::size_t> ScoreCountUp::order() const {
  std::vector<std::size_t> rows(drawn_.size());
  for (std::size_t row = 0; row < rows.size(); ++row) rows[row] = row;
  // Yields indices into drawn_, not positions in shown_. Rows 0 to 2 with totals 5, 8, 8 and ids
  // 12, 10, 9 come out as 2, 1, 0. Stability settles ids that compare equal, such as "7" and "07".
  std::ranges::stable_sort(rows, [this](std::size_t a, std::size_t b) {
    const int first = shownTotal(a);
    const int second = shownTotal(b);
    if (first != second) return first > second;
    return idBefore(drawn_[a].id, drawn_[b].id);
  });
  return rows;
}

int ScoreCountUp::shownTotal(std::size_t row) const {
  return shownRow(row).total;
}

// An edition that the row has no score for reads as 0.
int ScoreCountUp::shownScore(std::size_t row, int serverid) const {
  return scoreIn(shownRow(row), serverid);
}

}  // namespace vantoro
