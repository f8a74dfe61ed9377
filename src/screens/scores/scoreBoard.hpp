#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.hpp"
#include "player/tables/history.hpp"
#include "shared/catalogue/catalogue.hpp"

namespace vantoro {

struct LoginState;

// What the friends' score board shows, apart from its pictures.

/// The most rows that the board draws.
inline constexpr std::size_t maxBoardRows = 100;

/// One edition's column of the board.
struct BoardColumn {
  std::string key;
  int serverid = 0;  ///< Which of a row's scores the column shows.
  Color color;
  TitlePicture scoretab;
  /// Complete and not coming soon; a hidden column keeps its cells but takes no room.
  bool isShown = false;
};

/// The own edition first, then the others in the catalogue's order.
std::vector<BoardColumn> boardColumns(const Catalogue& catalogue, const std::string& ownKey);

/// A row that the board draws: whose entry it shows, and under which name.
struct BoardEntry {
  std::string id;        ///< Of the entry, by which its changes are matched.
  std::string shownID;   ///< Whose photo and colour it has: the social id for the player's own.
  std::size_t position;  ///< In the list of rows that the board walks.
  std::string firstName;
  std::string lastName;
  bool isOwn = false;
};

/// The rows to draw, in list order: the player's and the playing friends', at most maxBoardRows.
std::vector<BoardEntry> chooseBoardRows(const std::vector<ScoreRow>& rows, const LoginState& login);

/// A name cut to at most `maxBytes` bytes, at a character's boundary, followed by "..." when it
/// was cut.
std::string shortenName(std::string_view name, std::size_t maxBytes = 10);

/// The board of a player whom the game server does not know: the seats filled, in total and in
/// the own edition's column.
ScoreRow offlineRow(int seatsFilled, int ownServerid);

/// Orders ids as numbers, so that 9 comes before 10; ids that are not numbers come after, by text.
bool idBefore(std::string_view a, std::string_view b);

/// Counts the scores of the rows the board showed last up to those of the latest reply, one unit
/// of each row at a time, and tells the order that the drawn rows then stand in.
class ScoreCountUp {
public:
  /// Where a step added a unit.
  struct Tick {
    std::size_t row;              ///< Of the drawn rows.
    std::optional<int> serverid;  ///< The edition cell that counted with the total, if any.
  };

  /// `previous` is what the board showed last (empty when it never did). A row of `latest` that
  /// `previous` lacks is added to it as it is, with nothing to count.
  ScoreCountUp(std::vector<ScoreRow> previous, const std::vector<ScoreRow>& latest);

  /// The rows as the board shows them now: the previous ones, counted up so far.
  const std::vector<ScoreRow>& shown() const { return shown_; }
  /// A row came that the previous board lacked; the first re-order then jumps.
  bool hasNewPlayer() const { return hasNewPlayer_; }

  /// Ties the count to the rows that are drawn; the changes of any other entry are dropped, for
  /// nothing would show them end.
  void setDrawn(const std::vector<BoardEntry>& drawn);
  const std::vector<BoardEntry>& drawn() const { return drawn_; }

  bool isDone() const { return changes_.empty(); }
  /// The drawn row that has the least left to count, if any has.
  std::optional<std::size_t> focusRow() const;
  /// Adds one to the total of every row with some left, and to its first edition with some left.
  std::vector<Tick> step();

  /// The drawn rows by their shown total, highest first, ties by id.
  std::vector<std::size_t> order() const;
  int shownTotal(std::size_t row) const;
  int shownScore(std::size_t row, int serverid) const;

private:
  struct Change {
    std::string id;
    std::size_t row = 0;  ///< Of the drawn rows.
    int total = 0;
    std::vector<int> scores;  ///< By serverid, from 1.
  };

  const ScoreRow& shownRow(std::size_t row) const { return shown_[drawn_[row].position]; }

  std::vector<ScoreRow> shown_;
  std::vector<Change> changes_;
  std::vector<BoardEntry> drawn_;
  bool hasNewPlayer_ = false;
};

}  // namespace vantoro
