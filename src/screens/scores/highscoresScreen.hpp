#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "overlay/blind/tabScreen.hpp"
#include "platform/core/signal.hpp"
#include "platform/display/group.hpp"
#include "platform/display/scope.hpp"
#include "screens/pages/pageServices.hpp"
#include "screens/scores/boardContainer.hpp"
#include "screens/scores/incentPage.hpp"
#include "screens/scores/scoreBoard.hpp"

namespace vantoro {

class PictureAhead;
class ShadowText;
struct Context;

/// The scores page of the blind: the player and the friends who play, as rows with their total
/// and one column per edition of the family, the own edition first. An edition not played shows a
/// button to its store page. Each time the page is built it counts every score that has risen
/// since the board was shown last up one unit at a time, and re-sorts the rows as players
/// overtake each other. A player whom the game server does not know sees a board of the device's
/// own progress, with the page that tells what logging in brings under it.
///
/// The page and its board are built anew by every createScene().
class HighscoresScreen : public TabScreen {
public:
  /// `logIn` starts the social log-in from the incentive page.
  HighscoresScreen(const Context& context, const PageServices& services,
                   std::function<void()> logIn);
  ~HighscoresScreen() override;

  void createScene(const PageArea& area) override;
  void exitScene() override;

  /// Counts up the built board, unless it is counting already; the host calls it once he has
  /// explained the page.
  void startAnimation();
  /// Stops the count where it is, and keeps the latest scores as the ones shown.
  void endAnimation();
  /// For a player who has logged in: an empty board, and the board asked for again.
  void reloadCurrentBoard();
  /// True while a built board has yet to finish its count, and before any count has ended.
  bool getIsAnimating() const override { return !hasEndedARun_ || (isBuilt_ && !isFinished_); }

  std::vector<Ref<DisplayObject>> getButtons() const override;
  std::optional<int> getCurrentIndex() const override;
  void scrollInDirection(ScrollDirection direction, int index,
                         std::function<void(bool hasMoved)> onDone) override;
  Ref<DisplayObject> getCurrentCell() const override;
  void callCellTouch() override;

  /// The host should explain the page, which it does over the lowered blind.
  Signal<> explanationWanted;

  /// Null while no board is built.
  const BoardContainer* board() const { return board_.get(); }
  const ScoreCountUp* countUp() const { return countUp_.get(); }

private:
  struct Cell {
    Ref<ShadowText> label;
    Ref<Group> pulse;        // What a count scales.
    Ref<Group> getButton;    // Absent once the edition has a point.
    Ref<DisplayObject> bar;  // The cell's background, the cursor's target.
  };
  struct Row {
    Ref<Group> group;      // The names and the total.
    Ref<Group> cellGroup;  // The edition cells, which move sideways with the columns.
    Cell total;
    std::vector<std::optional<Cell>> cells;          // One per column; none in a hidden column.
    bool isFilled = false;                           // Drawn in a later frame than its place.
    std::optional<std::string> photo;                // The friend's own picture, when there is one,
    std::shared_ptr<const PictureAhead> photoAhead;  // decoded while the row waits.
  };
  struct Geometry {
    double width = 0;
    double height = 0;
    double column = 0;  // Of an edition.
    double total = 0;
    double names = 0;
    double row = 0;
    double pitch = 0;
    double landscapeDrop = 0;
    double stripWidth() const { return width - names - total; }
    double slot(std::size_t index) const {
      return landscapeDrop + static_cast<double>(index) * pitch + row / 2;
    }
  };

  /// The row at that place on the board, from 1 at the top; null past either end.
  const Row* rowAt(int slot) const;
  /// An empty board container, in the board's place.
  void makeBoard();
  /// The board ordered by the current column, from the server.
  void askForBoard();
  void requestBoard();
  void receiveRows(std::optional<std::vector<ScoreRow>> rows);
  void showPlaceholder();
  void reauthenticate();
  void buildBoard(const std::vector<ScoreRow>& rows);
  void drawColumns();
  void drawHeader();
  void makeRows(std::size_t count);
  /// Draws the next rows that wait, top first; tells whether any still wait.
  bool fillRows(std::size_t count);
  void fillRow(std::size_t index);
  Cell drawCell(Group& parent, Vec2 position, int value, const BoardColumn* column, bool canGet);
  void drawBottomPanel(std::size_t rowCount);
  void openStore(const BoardColumn& column, bool isRemote);
  void saveShownScores();

  void frame();
  void startRun(bool isDelayedStart);
  void prepare(bool afterResort);
  void step();
  void resort();
  void finish();
  void showCount(std::size_t row, const std::optional<int>& serverid, Milliseconds pulseTime);
  void pulse(const Ref<Group>& target, Milliseconds time);
  void moveRow(Row& row, double y, Milliseconds time);
  void placeEggs();
  /// On a television, while the remote's cursor is on this page.
  void fadeCursor(double alpha);

  const Context& context_;
  PageServices services_;
  IncentPage incentPage_;
  Geometry geometry_;
  std::vector<BoardColumn> columns_;
  Owned<Group> group_;
  std::unique_ptr<BoardContainer> board_;
  std::unique_ptr<ScoreCountUp> countUp_;
  std::vector<ScoreRow> rowsToSave_;
  std::vector<Row> rows_;
  std::vector<std::size_t> unfilled_;  // Rows yet to draw, the next last.
  Ref<Group> header_;
  std::vector<std::size_t> order_;
  std::optional<std::size_t> focus_;
  std::optional<std::size_t> lastScrolledFocus_;
  Milliseconds stepDelay_{};
  bool isActive_ = false;
  bool isBuilt_ = false;
  bool isStarted_ = false;
  bool isRunning_ = false;
  bool isFinished_ = true;
  bool hasEndedARun_ = false;  // A count has finished or been cut short since the page was made.
  bool isDelayedRun_ = false;
  bool hasNewPlayer_ = false;
  bool hasPlacedEggs_ = false;
  bool hasHiddenCursor_ = false;
  Vec2 boardPosition_;
  std::string columnKey_ = "total";  ///< What the board is ordered by.
  int rowIndex_ = 1;
  int columnIndex_ = 1;
  Task pendingStep_;
  Task fillTask_;
  Task spinnerTimeout_;
  struct Retired {
    Owned<Group> group;
    std::unique_ptr<BoardContainer> board;
    std::vector<Row> rows;
  } retired_;        // The last visit's page, until it is taken down.
  Scope runScope_;   // The count and its pulses.
  Scope scope_;      // Of one visit.
  Scope lifeScope_;  // Of the page's whole life.
};

}  // namespace vantoro
