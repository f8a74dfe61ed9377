/*
 * Shows the score table and counts it up from the last saved scores to the newly received ones.
 * createScene() lays out the page and asks for rows; receiveRows() passes them to buildBoard(),
 * which draws a few rows a frame. The count then loops through prepare(), step() and resort()
 * until finish() saves the new scores. Rows are stored by their index in the drawn list, while the
 * count's order says which slot each one takes. runScope_ holds the work of one count, scope_ that
 * of one visit, and lifeScope_ what has to outlast both.
 */
#include "screens/scores/highscoresScreen.hpp"

#include <algorithm>
#include <cmath>

#include "ads/ads.hpp"
#include "ads/partners.hpp"
#include "overlay/blind/menuOverlay.hpp"
#include "overlay/bubbles/notificationBubbles.hpp"
#include "overlay/cursor/mouseCursor.hpp"
#include "platform/device/settings.hpp"
#include "platform/display/image.hpp"
#include "platform/display/stage.hpp"
#include "platform/platform.hpp"
#include "player/player.hpp"
#include "progression/cans/bonusItem.hpp"
#include "progression/popups/popupParts.hpp"
#include "server/server.hpp"
#include "shared/catalogue/catList.hpp"
#include "shared/catalogue/downloads.hpp"
#include "shared/net/analytics.hpp"
#include "shared/net/connectivity.hpp"
#include "shared/net/storePage.hpp"
#include "shared/state/loginState.hpp"
#include "shared/state/venueState.hpp"
#include "shared/widgets/phraseAlert.hpp"
#include "shared/widgets/reloadTabButton.hpp"
#include "shared/widgets/spinner.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr int scoresPageEgg = 3;
constexpr Milliseconds spinnerLimit = 6000ms;
constexpr Milliseconds listenerDelay = 1200ms;
constexpr Milliseconds delayedStart = 1000ms;
constexpr Milliseconds eggDelay = 1000ms;
constexpr Milliseconds firstStepDelay = 320ms;
// The floor of the delay between steps. resort() shortens the delay by a tenth at each step that
// moves no row, and without a floor it would run down to nothing.
constexpr Milliseconds shortestStep = 15ms;
constexpr double stepSpeedUp = 0.9;
constexpr double pulseScale = 1.2;
constexpr double handOverDistance = 5;
constexpr double landscapeDrop = 20;
constexpr double rowOverlap = 15;
constexpr double photoShare = 0.8;  // Of the row's height.
constexpr double cellInset = 12;
// A row costs a fifth of a millisecond or so to draw, once its photo has been decoded: the page
// draws that many a frame, within a frame's share of the work.
constexpr std::size_t rowsPerFrame = 5;

/// Fast while a finger is on the board, so that the count keeps up with a player who scrolls.
Milliseconds byTouch(bool isTouching, Milliseconds touching, Milliseconds otherwise) {
  return isTouching ? touching : otherwise;
}

}  // namespace

HighscoresScreen::HighscoresScreen(const Context& context, const PageServices& services,
                                   std::function<void()> logIn)
    : context_(context),
      services_(services),
      incentPage_(context, std::move(logIn)),
      runScope_(context.scheduler),
      scope_(context.scheduler),
      lifeScope_(context.scheduler) {}

HighscoresScreen::~HighscoresScreen() = default;

// Builds the page from nothing each time, so it may be called while an earlier scene is still up.
// The layout has to be complete before the rows are asked for.
void HighscoresScreen::createScene(const PageArea& area) {
  // Has to come before isActive_ is set, since it clears that flag along with the scopes that the
  // new scene is about to use.
  exitScene();
  isActive_ = true;
  rowIndex_ = columnIndex_ = 1;
  const std::string ownKey(toText(context_.unique.quizName));
  columns_ = boardColumns(context_.catList.startUp(), ownKey);
  services_.ads.googleAnalytics->visitPage("/highscores", "Highscores");

  if (area.showSpinner) {
    // While the screen is turning, or in a build that does without the spinner, one that is
    // already up is taken down instead.
    if (context_.venue.build.shouldBlockTabSpinner || context_.screen.isTurning()) {
      context_.spinner.hide();
    } else {
      // It waits for the board alone: the tabs and the bar stay free, so that a server that
      // does not answer keeps no one on this page.
      context_.spinner.show([group = area.group, page = area.bounds](Vec2 point) {
        return page.contains(group->contentToLocal(point));
      });
    }
    // Only the spinner is given up after this time, not the request: rows that arrive later still
    // go through receiveRows() and build the board.
    spinnerTimeout_ = scope_.after(spinnerLimit, [this] { context_.spinner.hide(); });
  }

  group_ = area.group->add<Group>({.name = "highscoresScreen"});
  const Bounds& page = area.bounds;
  const double width = page.width() - 25;
  // All later sizes come from here. With a width of 985 and a Wp of 1200, a column is 185, the
  // total 166.5, the names 336, a row 128 high and the pitch 113. Names and total together take
  // half the width plus 10, and neighbouring rows overlap by 15.
  geometry_ = {.width = width,
               .height = page.height() - 35,
               .column = context_.screen.Wp / 6 - 15,
               .landscapeDrop = context_.screen.isLandscape() ? landscapeDrop : 0};
  geometry_.total = 0.9 * geometry_.column;
  geometry_.names = width / 2 + 10 - geometry_.total;
  geometry_.row = 128 * (width - 10) / 975;
  geometry_.pitch = geometry_.row - rowOverlap;

  const Vec2 middle{page.center().x, page.center().y - 10};
  const double placeholderY = page.yMin + page.height() / (context_.screen.isTV ? 3 : 2);
  ReloadTabButton& placeholder = services_.reloadTabButton;
  placeholder.create(*group_, {page.center().x, placeholderY});
  placeholder.setCallback(scope_.guard([this] { reauthenticate(); }));
  placeholder.hide();

  // Kept as a member because reloadCurrentBoard() makes a second board in the same place.
  boardPosition_ = middle;
  makeBoard();
  columnKey_ = "total";

  // This can build the whole board before it returns: for a player without a known account the
  // rows come from the device at once. The board, the placeholder and the column key must
  // therefore be ready by now.
  requestBoard();
  // frame() begins later than the page, so in this time a count can start only through the timer
  // in buildBoard() or through startAnimation().
  scope_.after(listenerDelay,
               [this] { scope_.everyFrame([this](const FrameEvent&) { frame(); }); });
  services_.blind.reenableTabPress();
}

// Can be called when nothing is up. The count is ended first, while its rows are still known,
// because endAnimation() also saves the scores.
void HighscoresScreen::exitScene() {
  // The spinner is shared with the rest of the program, so a page that is not up must leave it
  // alone.
  if (isActive_) context_.spinner.hide();
  spinnerTimeout_.cancel();
  if (isBuilt_ || isActive_) endAnimation();
  isActive_ = false;
  scope_.clear();
  runScope_.clear();
  incentPage_.remove();
  header_.reset();
  countUp_.reset();
  if (group_) {
    services_.reloadTabButton.remove();
    // Taking a hundred rows down costs as much as drawing a few, so it waits, hidden, for the
    // next frame rather than add to the frame that builds the next page.
    group_->isVisible = false;
    // The release is put on lifeScope_ because the other two scopes have just been cleared, and
    // createScene() goes on to use scope_. If a second page is retired before the task has run,
    // this assignment frees the first one right away.
    retired_ = {.group = std::move(group_), .board = std::move(board_), .rows = std::move(rows_)};
    lifeScope_.after(0ms, [this] { retired_ = {}; });
  }
  // A vector that has been moved from holds nothing one may rely on, and without a group nothing
  // was moved at all. Clearing makes both cases the same.
  rows_.clear();
  board_.reset();
  group_.reset();
}

void HighscoresScreen::makeBoard() {
  board_ = std::make_unique<BoardContainer>(
      context_.scheduler, *group_,
      BoardContainer::Options{.size = {geometry_.width, geometry_.height},
                              .position = boardPosition_,
                              .rowPitch = geometry_.pitch,
                              .firstSlot = geometry_.slot(0),
                              .columnWidth = geometry_.column,
                              .stripWidth = geometry_.stripWidth()});
  // Asked through a callback instead of set once, because counts start and end long after the
  // board is made.
  board_->canDrag = [this] { return !getIsAnimating(); };
}

void HighscoresScreen::askForBoard() {
  services_.server.remoteConnect->getBestScores(
      columnKey_, scope_.guard([this](std::optional<std::vector<ScoreRow>> rows) {
        receiveRows(std::move(rows));
      }));
}

// Chooses between three cases: a known player who is checked in gets the server's rows, a known
// player who is not gets the placeholder, and an unknown one gets a row made on the device. A
// userID of "0" counts as unknown, just as an empty one does.
void HighscoresScreen::requestBoard() {
  const LoginState::Account& account = context_.login.account;
  const bool isKnown = !account.userID.empty() && account.userID != "0";
  if (isSocialUser(context_.login) || isKnown) {
    if (!account.checkedInServer) return receiveRows(std::nullopt);
    return askForBoard();
  }
  // A player whom the server does not know: the device's own progress, shown as it stands.
  const int seatsFilled = services_.player.progress().scores.seatsFilled;
  // The same row is stored as the previous scores and then shown, so the count is given equal
  // start and end values.
  services_.player.prevScores = {offlineRow(seatsFilled, context_.catList.ownEntry().serverid)};
  services_.player.requestSave({SavedFile::prevScores});
  receiveRows(services_.player.prevScores);
}

// Takes each answer, from the server or the device. No value means failure and brings up the
// placeholder; an empty list is a valid answer and goes on to buildBoard().
void HighscoresScreen::receiveRows(std::optional<std::vector<ScoreRow>> rows) {
  if (!isActive_) return;
  context_.spinner.hide();
  // The player may have changed tabs while the server was answering. The spinner has been taken
  // down by then, but nothing is drawn.
  if (services_.blind.getCurrentTab().kind != TabKind::scores) return;
  if (!rows) return showPlaceholder();
  buildBoard(*rows);
}

void HighscoresScreen::showPlaceholder() {
  services_.reloadTabButton.show();
  // buildBoard() makes the clip visible again. Until then scrollInDirection() reads this flag and
  // refuses to move a board that cannot be seen.
  if (board_) board_->clip().isVisible = false;
}

void HighscoresScreen::reauthenticate() {
  // A failure is handled like an answer without rows, so the placeholder returns and can be
  // pressed again. If the player is on another tab by then, only the alert appears.
  const auto onFail = scope_.guard([this] {
    receiveRows(std::nullopt);
    context_.spinner.hide();
    showOkAlert(context_, scope_, "noInternet", context_.phrases("checkNetwork"));
  });
  services_.server.remoteConnect->authenticate(onFail, {}, /*silent=*/false);
}

// The order of the steps matters: makeRows() and fillRow() read countUp_, so it must exist and
// know the drawn rows first, and the header comes after the rows, which have to pass beneath it.
void HighscoresScreen::buildBoard(const std::vector<ScoreRow>& rows) {
  // The full list is kept, not just the rows chosen for drawing. It replaces prevScores only when
  // the count finishes or is cut short, so until then the old scores remain the starting point.
  rowsToSave_ = rows;
  if (!context_.screen.isTV) services_.reloadTabButton.hide();
  board_->clip().isVisible = true;

  countUp_ = std::make_unique<ScoreCountUp>(services_.player.prevScores, rows);
  const std::vector<BoardEntry> drawn = chooseBoardRows(countUp_->shown(), context_.login);
  countUp_->setDrawn(drawn);

  drawColumns();
  makeRows(drawn.size());
  drawBottomPanel(drawn.size());
  drawHeader();
  // The rows are drawn from the next frame on, top first, a few a frame, so that no frame waits.
  // Meanwhile their photos are decoded on another thread, in the same order.
  unfilled_ = countUp_->order();
  for (const std::size_t index : unfilled_) {
    Row& row = rows_[index];
    row.photo = findPhoto(context_, drawn[index].shownID);
    if (row.photo) row.photoAhead = context_.stage.decodeAhead(*row.photo, Directory::documents);
  }
  // fillRows() takes from the back, which is cheap for a vector, so the top row has to be last. An
  // order of 2, 0, 1 becomes 1, 0, 2, and row 2 is drawn first.
  std::ranges::reverse(unfilled_);
  // The first call does nothing but clear its flag. With 12 rows the next calls draw 5, 5 and 2,
  // and the last of these finds the list empty and cancels the task.
  fillTask_ = scope_.everyFrame([this, isBuildFrame = true](const FrameEvent&) mutable {
    if (std::exchange(isBuildFrame, false)) return;
    if (!fillRows(rowsPerFrame)) fillTask_.cancel();
  });

  scope_.after(eggDelay, [this] { services_.bonusItem.moveToFront(); });
  header_->toFront();
  hasNewPlayer_ = countUp_->hasNewPlayer();
  isBuilt_ = true;
  isFinished_ = false;
  isStarted_ = false;
  hasPlacedEggs_ = false;
  // If the blind is not down yet, or the explanation is still due, no timer is set here and
  // frame() starts the count once both are settled.
  if (services_.blind.getIsBlindLowered() &&
      (services_.player.progress().tutorial.hasExplainedScores ||
       !context_.settings.isUsingTutorials)) {
    runScope_.after(delayedStart, [this] { startRun(/*isDelayedStart=*/true); });
    fadeCursor(0);
  }
}

// Paints the coloured backgrounds behind the rows. They start at the top edge and reach four times
// the board's height, so the colour goes on well below what the board shows at once.
void HighscoresScreen::drawColumns() {
  const Geometry& g = geometry_;
  const Theme& theme = context_.images;
  const double reach = 4 * g.height;
  Group& fixed = board_->fixedLayer();
  fixed.add<Rect>(
      {.size = {g.names, reach}, .position = {g.names / 2, reach / 2}, .color = theme.logoColor});
  fixed.add<Rect>({.size = {g.total, reach},
                   .position = {g.names + g.total / 2, reach / 2},
                   .color = theme.accentColor});
  int shown = 0;
  for (const BoardColumn& column : columns_) {
    // Hidden columns take up no room, so the position counts only those shown. With names 336,
    // total 166.5 and columns of 185, the first shown column has its middle at 595.
    if (!column.isShown) continue;
    board_->columnLayer().add<Rect>(
        {.size = {g.column, reach},
         .position = {g.names + g.total + g.column * (shown + 0.5), reach / 2},
         .color = column.color});
    ++shown;
  }
}

void HighscoresScreen::drawHeader() {
  const Geometry& g = geometry_;
  const Theme& theme = context_.images;
  // Children are placed from the middle of the clip. Moving the header by half the board's size
  // puts its origin in the top left corner, and everything below is measured from there.
  header_ = board_->clip().add<Group>({.position = -Vec2{g.width, g.height} / 2, .name = "header"});
  const double bottom = g.slot(0) + g.row / 2;
  const double y = g.slot(0);
  header_->add<Rect>(
      {.size = {g.names, bottom}, .position = {g.names / 2, bottom / 2}, .color = theme.logoColor});
  header_->add<Rect>({.size = {g.total, bottom},
                      .position = {g.names + g.total / 2, bottom / 2},
                      .color = theme.accentColor});

  if (isSocialUser(context_.login) && !context_.screen.isTV) {
    auto invite = header_->add<Group>({.position = {g.names / 2, y}, .name = "inviteHead"});
    const double inviteWidth = 0.8 * g.names;
    // The touch area; nothing of it shows.
    invite->add<Rect>({.size = {inviteWidth, 0.3 * inviteWidth}, .color = Color::white(0.01)});
    const double icon = photoShare * g.row;
    invite->add<Image>({.frame = context_.mainSheet.frame("Button_Invite"),
                        .size = Vec2{icon, icon},
                        .position = {-inviteWidth / 2 + icon / 2, 0}});
    const Language language = context_.phrases.langInUse();
    // The size by language is only an upper limit. A row of 128 caps the text at about 46, below
    // all three values; 50 is first reached at a row height of about 139.
    const double size =
        language == Language::fr || language == Language::it                               ? 60
        : language == Language::de || language == Language::es || language == Language::pt ? 50
                                                                                           : 70;
    newShadowText(*invite, {.text = context_.phrases("inviteFriendsBreak"),
                            .font = theme.fontsRaw.OSSemiBold,
                            .fontSize = std::min(size, 0.36 * g.row),
                            .position = {-inviteWidth / 2 + icon + 20, 0},
                            .anchor = {0, 0.5},
                            .textColor = Color::white()});
    onButtonPress(context_, *invite, [this, invite = Ref<Group>(invite)] {
      services_.server.invite->share(invite->contentBounds());
    });
  }
  const SheetFrame ticket = context_.mainSheet.frame("UI_Blind_KeZ");
  // The picture is made smaller to fit but never larger. A total column of 166.5 leaves 146.5,
  // which gives a scale of about 0.93.
  const double ticketScale = std::min(1.0, (g.total - 20) / 158);
  header_->add<Image>({.frame = ticket,
                       .size = Vec2{158, 120} * ticketScale,
                       .position = {g.names + g.total / 2, y}});

  auto strip =
      header_->add<Container>({.size = {g.stripWidth(), bottom},
                               .position = {g.names + g.total + g.stripWidth() / 2, bottom / 2}});
  auto content = strip->add<Group>({.position = {-g.stripWidth() / 2, -bottom / 2}});
  auto columns = content->add<Group>({.name = "headerColumns"});
  // The row cells are registered in the same way in makeRows(), so the board can move the icons
  // and the cells beneath them sideways together.
  board_->addStrip(columns);
  int shown = 0;
  for (const BoardColumn& column : columns_) {
    if (!column.isShown) continue;
    const double x = g.column * (shown++ + 0.5);
    columns->add<Rect>(
        {.size = {g.column, bottom}, .position = {x, bottom / 2}, .color = column.color});
    const std::optional<PictureFile> picture = context_.catList.findPicture(column.scoretab.file);
    // A column without a picture keeps its coloured field and its place, since the position was
    // counted before this test.
    if (!picture) continue;
    Vec2 size = column.scoretab.size * 2.5;
    // Shrinks by one percent at a time until both sides fit, which keeps the proportions. A 100 by
    // 100 picture starts at 250 and needs 104 rounds to come under the 88 that a row of 128
    // allows.
    while (size.x > g.column - 40 || size.y > g.row - 40) {
      // In a column or row of 40 or less the limit is zero or below, and repeated shrinking would
      // hardly ever reach it. Stopping below 1 ends the loop.
      if (size.x < 1 || size.y < 1) break;
      size = size * 0.99;
    }
    columns->add<Image>(
        {.file = picture->file, .size = size, .position = {x, y}, .directory = picture->directory});
  }
}

// Makes empty groups in their places; fillRow() draws into them later. Each row has two groups,
// one for name and total and one for the edition cells inside the window, and both must be kept at
// the same height.
void HighscoresScreen::makeRows(std::size_t count) {
  const Geometry& g = geometry_;
  rows_.clear();
  // The edition cells of every row show through one window, which moves with the rows.
  const double bottom = g.slot(count) + g.row / 2;
  auto window = board_->rowsLayer().add<Container>(
      {.size = {g.stripWidth(), bottom},
       .position = {g.names + g.total + g.stripWidth() / 2, bottom / 2}});
  auto origin = window->add<Group>({.position = -Vec2{g.stripWidth(), bottom} / 2});
  auto cells = origin->add<Group>({.name = "rowColumns"});
  board_->addStrip(cells);
  // The rows start in the order of what they show, so that only an overtake moves one.
  const std::vector<std::size_t> order = countUp_->order();
  rows_.resize(count);
  for (std::size_t slot = 0; slot < order.size(); ++slot) {
    // The vector is indexed by drawn entry, not by place. With an order of 2, 0, 1, rows_[2] goes
    // to slot 1 and rows_[0] to slot 2; slot 0 belongs to the header.
    Row& row = rows_[order[slot]];
    const double y = g.slot(slot + 1);
    row.group = board_->rowsLayer().add<Group>({.position = {0, y}, .name = "scoreRow"});
    row.cellGroup = cells->add<Group>({.position = {0, y}});
  }
  // The row groups were added after the window and so lie over it. This puts the cells in front
  // again.
  window->toFront();
}

// Returns whether rows are still waiting, which tells the frame task in buildBoard() to go on.
bool HighscoresScreen::fillRows(std::size_t count) {
  for (; count > 0 && !unfilled_.empty(); --count) {
    fillRow(unfilled_.back());
    unfilled_.pop_back();
  }
  return !unfilled_.empty();
}

// Draws the counts as they stand now, not as they were when the board was built, because the count
// may already be running. Until isFilled is set, showCount() leaves the row's labels alone, as
// they do not exist yet.
void HighscoresScreen::fillRow(std::size_t index) {
  const Geometry& g = geometry_;
  const Theme& theme = context_.images;
  const LoginState::Social& social = context_.login.social;
  const BoardEntry& entry = countUp_->drawn()[index];
  Row& row = rows_[index];
  Group& group = *row.group;

  // The test for an empty ID comes first, as otherwise an entry with an empty shownID would match
  // a player who has no ID and be given the player's colour.
  const bool isOwnColour = !social.facebookID.empty() && entry.shownID == social.facebookID;
  group.add<Image>({.file = "images/hs_bar.png",
                    .size = Vec2{g.names + g.total, g.row},
                    .position = {(g.names + g.total) / 2, 0},
                    .color = isOwnColour ? theme.secondaryColor : theme.logoColor});
  const double photo = photoShare * g.row;
  if (row.photo) {
    group.add<Image>({.file = *row.photo,
                      .size = Vec2{photo, photo},
                      .position = {10 + photo / 2, 0},
                      .directory = Directory::documents});
    row.photoAhead.reset();
  } else {
    group.add<Image>({.file = "images/FacebookGenericFemale_ALPHA_128.png",
                      .size = Vec2{photo, photo},
                      .position = {10 + photo / 2, 0}});
  }

  std::string first = entry.firstName;
  std::string last = entry.lastName;
  // Without a Facebook ID the names in the entry are ignored, and the row shows the general words
  // for a human player.
  if (social.facebookID.empty()) {
    first = context_.phrases.findOr("human", "Human");
    last = shortenName(context_.phrases.findOr("player", "Player"));
  } else {
    first = shortenName(first);
    last = shortenName(last);
  }
  const double nameSize =
      std::min(context_.phrases.langInUse() == Language::de ? 60.0 : 70.0, 0.42 * g.row);
  // With a row of 128 and names of 336, the photo is 102.4 wide, the text starts at 132.4 and has
  // 193.6 left before it is shrunk. The first name sits half a text size above the middle of the
  // row and the last name half a size below.
  const double nameX = 30 + photo;
  for (const auto& [text, lift] : {std::pair{first, -0.5}, std::pair{last, 0.5}}) {
    newShadowText(group, {.text = text,
                          .font = theme.fontsRaw.OSSemiBold,
                          .fontSize = nameSize,
                          .position = {nameX, lift * nameSize},
                          .anchor = {0, 0.5},
                          .textColor = Color::white(),
                          .shadowColor = Color::black(0.5)})
        ->shrinkToWidth(g.names - nameX - 10);
  }

  row.total =
      drawCell(group, {g.names + g.total / 2, 0}, countUp_->shownTotal(index), nullptr, false);

  const std::string ownKey(toText(context_.unique.quizName));
  // The button to get an edition is offered on the player's own row, or on all rows if there is no
  // table of friends. It also needs a score below 1 and an edition other than the one that is
  // running.
  const bool mayGet = entry.isOwn || social.quizFriendsTable.empty();
  int shown = 0;
  for (const BoardColumn& column : columns_) {
    if (!column.isShown) {
      // An empty entry keeps the cells in step with columns_, so that showCount() can use one
      // index for both.
      row.cells.emplace_back();
      continue;
    }
    const int value = countUp_->shownScore(index, column.serverid);
    const bool canGet = mayGet && value < 1 && column.key != ownKey;
    row.cells.emplace_back(
        drawCell(*row.cellGroup, {g.column * (shown++ + 0.5), 0}, value, &column, canGet));
  }
  row.isFilled = true;
}

// Draws the total when column is null, and otherwise the cell of one edition. The label and the
// bar sit inside one group, so a pulse scales them together.
HighscoresScreen::Cell HighscoresScreen::drawCell(Group& parent, Vec2 position, int value,
                                                  const BoardColumn* column, bool canGet) {
  const Geometry& g = geometry_;
  Cell cell;
  cell.pulse = parent.add<Group>({.position = position, .name = column ? column->key : "total"});
  const double width = column ? g.column : g.total;
  cell.bar = cell.pulse->add<Rect>({.size = {width - cellInset, g.row - 2 * cellInset},
                                    .color = Color::white(0.18),
                                    .cornerRadius = 20});
  cell.label = newShadowText(*cell.pulse, {.text = canGet ? "GET" : std::to_string(value),
                                           .font = context_.images.fontsRaw.OSBold,
                                           .fontSize = 0.42 * g.row,
                                           .align = TextAlign::center,
                                           .textColor = Color::white(),
                                           .shadowColor = Color::black(0.5)});
  cell.label->shrinkToWidth(width - 2 * cellInset);
  if (!canGet || column == nullptr) return cell;

  // The label is hidden, not left out: when the edition gets its first points, showCount() sets
  // the number, shows the label and removes the button.
  cell.label->isVisible = false;
  const double buttonWidth = 0.95 * g.column;
  // The height is capped to stay inside the row. A column of 185 gives a width of 175.75 and a
  // height of 133.6, which a row of 128 cuts to 116.
  const double buttonHeight = std::min(0.76 * buttonWidth, g.row - cellInset);
  cell.getButton = cell.pulse->add<Group>({.name = "get " + column->key});
  cell.getButton->add<Image>({.file = "images/button_get.png",
                              .size = Vec2{buttonWidth, buttonHeight},
                              .color = column->color});
  cell.getButton->add<Image>(
      {.file = "images/HS_Download.png", .size = Vec2{0.5 * buttonHeight, 0.5 * buttonHeight}});
  // The handler outlives this call and columns_ is replaced by the next createScene(), so it keeps
  // its own copy and not the pointer.
  const BoardColumn edition = *column;
  Ref<Group> button = cell.getButton;
  // A strong reference here would make the button own itself through its handler, and it would
  // never be freed. Locking the weak one also keeps the button alive while the handler runs.
  button->onTouch([this, edition, weak = std::weak_ptr<Group>(button)](const TouchEvent& event) {
    const Ref<Group> self = weak.lock();
    if (!self) return false;
    switch (event.phase) {
      case TouchPhase::began: self->stage().setFocus(*self, event.id); return true;
      case TouchPhase::moved:
        // A finger that moves more than 5 along either axis means to scroll, so the board takes
        // the touch over. This lets a drag begin on a button.
        if (std::abs(event.position.x - event.start.x) > handOverDistance ||
            std::abs(event.position.y - event.start.y) > handOverDistance) {
          if (board_) board_->takeFocus(event);
        }
        return true;
      case TouchPhase::ended:
        // A press that callCellTouch() fires has no finger behind it, so there is no focus to give
        // back.
        if (!event.firePress) self->stage().releaseFocus(event.id);
        openStore(edition, event.firePress);
        return true;
      case TouchPhase::cancelled: return true;
    }
    return true;
  });
  return cell;
}

void HighscoresScreen::drawBottomPanel(std::size_t rowCount) {
  const Geometry& g = geometry_;
  const Theme& theme = context_.images;
  const bool isTV = context_.screen.isTV;
  // The panel begins where the next row after the last would have its upper edge, and so moves
  // with the rows.
  const double top = g.slot(rowCount + 1) - g.row / 2;
  auto panel = board_->rowsLayer().add<Group>({.position = {0, top}, .name = "bottomPanel"});
  double height = 6 * g.row;
  if (!isSocialUser(context_.login) && !isTV) {
    const double width = context_.screen.Wp - 20;
    Group& page = incentPage_.build(*panel, width);
    height = 1.2 * incentPage_.height();
    page.x = g.width / 2;
    page.y = 0.05 * incentPage_.height();
  }
  // The background is four times as high as the height used for the scroll range, so the panel's
  // colour continues below the point where scrolling ends.
  auto back = panel->add<Rect>({.size = {g.width, 4 * height},
                                .position = {g.width / 2, 2 * height},
                                .color = theme.logoColor});
  back->toBack();

  if (isSocialUser(context_.login)) {
    const double textSize = context_.screen.Wp / 22;
    const auto line = [&](const char* key, const char* fallback, double y) {
      newShadowText(*panel, {.text = context_.phrases.findOr(key, fallback),
                             .font = theme.fontsRaw.OSSemiBold,
                             .fontSize = textSize,
                             .position = {g.width / 2, y},
                             .width = 0.9 * g.width,
                             .align = TextAlign::center,
                             .textColor = Color::white()});
    };
    line("hsFBIncent1", "Vantoro is better with friends...", 0.2 * height);
    const double buttonWidth = 0.66 * g.width;
    // The button is 0.3 of its width high, so 0.15 is half of that: its upper edge lies three text
    // sizes below the first line. The second line follows two text sizes below its lower edge.
    const double buttonY = 0.2 * height + 3 * textSize + 0.15 * buttonWidth;
    if (!isTV) {
      auto invite = panel->add<Group>({.position = {g.width / 2, buttonY}, .name = "inviteButton"});
      invite->add<Image>({.file = "images/UI_HiScore_LongButton.png",
                          .size = Vec2{buttonWidth, 0.3 * buttonWidth},
                          .color = theme.secondaryColor});
      const double icon = 0.22 * buttonWidth;
      invite->add<Image>({.frame = context_.mainSheet.frame("Button_Invite"),
                          .size = Vec2{icon, icon},
                          .position = {-0.3 * buttonWidth, 0}});
      newShadowText(*invite, {.text = context_.phrases("inviteFriendsBreak"),
                              .font = theme.fontsRaw.OSSemiBold,
                              .fontSize = std::min(100.0, 0.1 * buttonWidth),
                              .position = {0.1 * buttonWidth, 0},
                              .align = TextAlign::center,
                              .textColor = Color::white()});
      onButtonPress(context_, *invite, [this, invite = Ref<Group>(invite)] {
        services_.server.invite->share(invite->contentBounds());
      });
    }
    line("hsFBIncent2", "more friends = faster Zorbit recharging!",
         isTV ? 0.2 * height + 1.5 * textSize : buttonY + 0.15 * buttonWidth + 2 * textSize);
  }
  // The ranges are what sticks out of the board. Four shown columns of 185 make 740, and a strip
  // of 480 leaves 260 to scroll sideways. A result can be negative when everything fits.
  const double contentHeight = top + height;
  board_->setRanges(contentHeight - g.height, g.column * static_cast<double>(std::ranges::count_if(
                                                             columns_, &BoardColumn::isShown)) -
                                                  g.stripWidth());
}

void HighscoresScreen::openStore(const BoardColumn& column, bool isRemote) {
  buttonPress(context_);
  services_.ads.googleAnalytics->logEvent({.category = "HighScores",
                                           .label = "Get " + column.key,
                                           .action = "click",
                                           .screen = "HighScores"});
  context_.analytics.logEvent("HighScoresInstall", {{"game", column.key}});
  // The edition may be missing from the catalogue. The store link is then made without a logtab
  // and the web page comes from the platform's settings. Both are held as strings, so the delayed
  // call below does not depend on the entry.
  const CatalogueEntry* entry = context_.catList.startUp().entry(column.key);
  std::string link = storeLink(context_, entry ? &entry->logtab : nullptr);
  // Where no store's app takes the link, as on a desktop, the edition's page on the web.
  std::string webPage = entry && !entry->logtab.forwardAddress.empty()
                            ? entry->logtab.forwardAddress
                            : context_.platform.settings.text("familyForwardURL");
  const auto open = [this, link = std::move(link), webPage = std::move(webPage)] {
    openOrSayWhyNot(context_, scope_, {link, webPage});
  };
  if (!isRemote) {
    open();
    return;
  }
  scope_.after(50ms, open);
}

// Saves the final rows, not the numbers reached on screen, so a count that was cut short is not
// repeated on the next board. With no rows received, the earlier scores stay as they are.
void HighscoresScreen::saveShownScores() {
  if (rowsToSave_.empty()) return;
  services_.player.prevScores = rowsToSave_;
  services_.player.requestSave({SavedFile::prevScores});
}

void HighscoresScreen::reloadCurrentBoard() {
  if (!context_.login.account.hasLoggedIn || !group_) return;
  buttonPress(context_);
  // Must come before anything is taken down, because a pending step would use the board, the rows
  // and the count. It also clears isBuilt_, so frame() starts nothing until buildBoard() has run
  // again.
  endAnimation();
  // The fill task reads countUp_ and rows_, both of which are emptied below.
  fillTask_.cancel();
  header_.reset();
  countUp_.reset();
  rows_.clear();
  unfilled_.clear();
  makeBoard();
  if (!context_.connectivity.hasInternet() || !context_.login.account.checkedInServer) {
    return reauthenticate();
  }
  askForBoard();
}

// ---- The count ----

void HighscoresScreen::startAnimation() {
  // A board that is still waiting for its rows is ignored here; buildBoard() or frame() starts its
  // count later. If a count is already running, startRun() turns the second start away.
  if (!isBuilt_ || !isActive_) return;
  runScope_.after(100ms, [this] { startRun(/*isDelayedStart=*/true); });
  fadeCursor(0);
}

// Stops the count wherever it is. Clearing isBuilt_ shuts out startRun() until a new board has
// been built, whereas finish() leaves it set.
void HighscoresScreen::endAnimation() {
  pendingStep_.cancel();
  runScope_.clear();
  hasEndedARun_ = true;
  isFinished_ = true;
  isStarted_ = false;
  isRunning_ = false;
  isBuilt_ = false;
  saveShownScores();
  // A count cut short gives the cursor back at once.
  if (std::exchange(hasHiddenCursor_, false)) services_.cursor.setAlpha(1);
}

void HighscoresScreen::frame() {
  if (board_) board_->inertiaStep();
  Player& player = services_.player;
  const bool isLowered = services_.blind.getIsBlindLowered();
  const bool usesTutorials = context_.settings.isUsingTutorials;
  // With tutorials in use the explanation is asked for once the blind is down; without them the
  // flag is simply set and nothing is shown.
  if (!player.progress().tutorial.hasExplainedScores) {
    if (usesTutorials && isLowered) {
      player.explained(TutorialFlag::hasExplainedScores);
      explanationWanted.emit();
    } else if (!usesTutorials) {
      player.explained(TutorialFlag::hasExplainedScores);
    }
  }
  // Picks up a board that was built while the blind was up. isStarted_ stays set after finish(),
  // so a finished count does not start again on the next frame.
  if (isBuilt_ && !isStarted_ && isLowered &&
      (player.progress().tutorial.hasExplainedScores || !usesTutorials)) {
    startRun(/*isDelayedStart=*/false);
    fadeCursor(0);
  }
}

void HighscoresScreen::fadeCursor(double alpha) {
  const bool isOnPage = context_.screen.isTV && services_.cursor.getPageName() == TabKind::scores;
  // What this page has hidden it gives back, wherever the cursor has gone since.
  if (!isOnPage && !(alpha > 0 && hasHiddenCursor_)) return;
  hasHiddenCursor_ = alpha == 0;
  services_.cursor.setAlpha(alpha, MouseCursor::fadeTime);
}

void HighscoresScreen::startRun(bool isDelayedStart) {
  // The timer in buildBoard(), frame() and startAnimation() can all arrive here for the same
  // board. Whichever comes first starts the count, and isRunning_ turns the others away while it
  // lasts.
  if (!isBuilt_ || isRunning_ || !countUp_) return;
  isStarted_ = isRunning_ = true;
  isDelayedRun_ = isDelayedStart;
  stepDelay_ = firstStepDelay;
  order_ = countUp_->order();
  // With no focus, prepare() treats the start as a new focus and scrolls to the top before the
  // first step.
  focus_.reset();
  lastScrolledFocus_.reset();
  prepare(/*afterResort=*/false);
}

// Brings the focus row into view before the next step. It scrolls and waits if the focus is new or
// rows have just moved; otherwise the step follows at once, so a row that keeps counting is not
// held up.
void HighscoresScreen::prepare(bool afterResort) {
  // The focus row's slot: the header is slot 0, and the row at the top of the order slot 1.
  std::size_t position = 0;
  if (focus_) {
    const auto found = std::ranges::find(order_, *focus_);
    // With an order of 2, 0, 1 and the focus on row 0, the search finds place 1 and the slot is 2.
    if (found != order_.end()) position = static_cast<std::size_t>(found - order_.begin()) + 1;
  }
  const Milliseconds time = byTouch(board_->isTouching(), 125ms, 250ms);
  const bool isNewFocus = !focus_ || (focus_ != lastScrolledFocus_ && position > 0);
  if (isNewFocus || afterResort) {
    board_->scrollToIndex(static_cast<int>(position), time);
    if (isNewFocus) lastScrolledFocus_ = focus_;
    pendingStep_ = runScope_.after(time, [this] { step(); });
    return;
  }
  step();
}

void HighscoresScreen::step() {
  if (services_.blind.getIsBlindRaised()) {
    // Raising the blind ends the count: the page comes back with what it counted to.
    services_.blind.reloadTab();
    return;
  }
  // Read before the counts advance, because showCount() compares each changed row with it to
  // decide whether to scroll sideways. The scroll up or down to a new focus follows in the next
  // prepare().
  focus_ = countUp_->focusRow();
  const Milliseconds pulseTime = byTouch(board_->isTouching(), 125ms, 250ms);
  for (const ScoreCountUp::Tick& tick : countUp_->step()) {
    showCount(tick.row, tick.serverid, pulseTime);
  }
  resort();
}

// Shows one change of the count. Without a serverid only the total changes; a serverid that
// belongs to a hidden column also leaves just the total to see.
void HighscoresScreen::showCount(std::size_t index, const std::optional<int>& serverid,
                                 Milliseconds pulseTime) {
  Row& row = rows_[index];
  context_.sound.play(Sfx::wheelClicks);
  if (!row.isFilled) return;  // It shows the count when it is drawn.
  row.total.label->setText(std::to_string(countUp_->shownTotal(index)));
  pulse(row.total.pulse, pulseTime);
  if (!serverid) return;
  // The board counts only shown columns, while the cells include hidden ones, so two counters are
  // needed. With the second column hidden, the third cell is shown column 1.
  int shown = 0;
  for (std::size_t column = 0; column < columns_.size(); ++column) {
    if (!columns_[column].isShown) continue;
    if (columns_[column].serverid == *serverid) {
      Cell& cell = *row.cells[column];
      cell.label->setText(std::to_string(countUp_->shownScore(index, *serverid)));
      cell.label->isVisible = true;
      if (cell.getButton) {
        cell.getButton->remove();
        cell.getButton.reset();
      }
      if (focus_ == index) board_->scrollToColumn(shown);
      pulse(cell.pulse, pulseTime);
      return;
    }
    ++shown;
  }
}

void HighscoresScreen::pulse(const Ref<Group>& target, Milliseconds time) {
  // Late steps come faster than a pulse lasts. Skipping those that fall into a running pulse lets
  // it finish instead of starting it over.
  if (target->xScale != 1) return;  // Still pulsing.
  // Growing and shrinking each take the whole time, so a pulse of 250 ms lasts half a second.
  runScope_.transition(target, {.scale = pulseScale,
                                .time = time,
                                .easing = easing::outCirc,
                                .onComplete = [this, target, time] {
                                  runScope_.transition(
                                      target, {.scale = 1, .time = time, .easing = easing::inCirc});
                                }});
}

// Ends each step: it moves the rows if the order has changed, then finishes the count or plans the
// next step.
void HighscoresScreen::resort() {
  if (!group_) return;
  const std::vector<std::size_t> order = countUp_->order();
  const bool isTouching = board_->isTouching();
  Milliseconds move = byTouch(isTouching, 250ms, 500ms);
  const bool hasChanged = order != order_;
  if (hasChanged || hasNewPlayer_) {
    // A player who was not on the last board makes the rows jump into place.
    if (std::exchange(hasNewPlayer_, false)) move = 0ms;
    header_->toFront();
    if (!isDelayedRun_) context_.sound.play(Sfx::tokenCreate);
    for (std::size_t slot = 0; slot < order.size(); ++slot) {
      moveRow(rows_[order[slot]], geometry_.slot(slot + 1), move);
    }
    header_->toFront();
    order_ = order;
    if (countUp_->isDone()) return finish();
    stepDelay_ = firstStepDelay;
    // The next step waits until the rows have arrived: 500 + 320 = 820 ms, or 250 + 15 = 265 ms
    // while a finger is on the board. The pace has been set back to the slow start, so the player
    // can take in the new order.
    const Milliseconds wait = move + byTouch(isTouching, shortestStep, firstStepDelay);
    pendingStep_ = runScope_.after(wait, [this] { prepare(/*afterResort=*/true); });
    return;
  }
  if (countUp_->isDone()) return finish();
  // Multiplying by a fraction gives a duration in floating point, which has to be cast back. The
  // waits after the start are 288, 259 and 233 ms, and so on down to 15. While the board is
  // touched the wait is 15 at once, but stepDelay_ goes on shrinking at its own rate.
  const auto next = std::chrono::duration_cast<Milliseconds>(stepDelay_ * stepSpeedUp);
  stepDelay_ = std::max(next, shortestStep);
  pendingStep_ =
      runScope_.after(byTouch(isTouching, shortestStep, stepDelay_), [this] { prepare(false); });
}

void HighscoresScreen::moveRow(Row& row, double y, Milliseconds time) {
  // Heights grow downwards, so a positive rise means the row goes up: from 400 to 287 is a rise of
  // 113. Both groups of the row get the same treatment, or its name and its cells would drift
  // apart.
  const double rise = row.group->y - y;
  for (const Ref<Group>& part : {row.group, row.cellGroup}) {
    part->cancelTransitions();
    if (time == 0ms) {
      part->y = y;
    } else if (std::abs(rise) > 1) {
      runScope_.transition(part, {.y = y, .time = time, .easing = easing::inOutQuad});
    }
  }
  if (time > 0ms && rise > 1) {
    // A row that overtakes swells as it passes in front of those it overtakes.
    for (const Ref<Group>& part : {row.group, row.cellGroup}) {
      // Half the time for each direction makes the swelling last exactly as long as the move.
      pulse(part, time / 2);
      part->toFront();
    }
  }
}

// The regular end of a count. isBuilt_ stays set, so startAnimation() can run another one on the
// same board.
void HighscoresScreen::finish() {
  header_->toFront();
  hasEndedARun_ = true;
  isFinished_ = true;
  isRunning_ = false;
  saveShownScores();
  services_.bubbles.removeOne(BubbleId::highscores());
  if (context_.screen.isTV) {
    // The remote control's row and the board are both put back to the first place, so that they
    // agree when the cursor returns.
    rowIndex_ = 1;
    board_->scrollToIndex(1, byTouch(board_->isTouching(), 125ms, 250ms));
  }
  // This waits on runScope_, which endAnimation() clears. A page left within the second gets no
  // can, and endAnimation() gives the cursor back itself.
  runScope_.after(eggDelay, [this] {
    placeEggs();
    fadeCursor(1);
  });
}

void HighscoresScreen::placeEggs() {
  // One can per visit, however often the count runs.
  if (!group_ || !board_ || !services_.blind.getIsBlindLowered()) return;
  // Tested last, so that a call made while the blind is up does not use up the one can of this
  // visit.
  if (std::exchange(hasPlacedEggs_, true)) return;
  const Geometry& g = geometry_;
  services_.bonusItem.makeEggs(scoresPageEgg, board_->rowsLayerRef(),
                               Vec2{0.85 * g.width, g.slot(rows_.size()) + 0.3 * g.row});
}

// ---- The remote control ----

const HighscoresScreen::Row* HighscoresScreen::rowAt(int slot) const {
  // Slots count from 1, as 0 is the header. Null covers a slot outside the table and the time in
  // which the board is being reloaded.
  if (slot < 1 || slot > static_cast<int>(rows_.size()) || !countUp_) return nullptr;
  // The rows in the order the board shows them, which a count may have changed: the cursor goes
  // to the row that the board brings under it.
  return &rows_[countUp_->order()[static_cast<std::size_t>(slot - 1)]];
}

// Gives one target for each row, the bar of its first shown cell, from the top down. Rows that
// have not been drawn yet have no cells and are left out, so the list can be shorter than the
// table.
std::vector<Ref<DisplayObject>> HighscoresScreen::getButtons() const {
  std::vector<Ref<DisplayObject>> targets;
  if (!countUp_ || rows_.empty()) return targets;
  for (const std::size_t index : countUp_->order()) {
    const Row& row = rows_[index];
    const auto first =
        std::ranges::find_if(row.cells, [](const auto& cell) { return cell.has_value(); });
    if (first != row.cells.end()) targets.push_back((*first)->bar);
  }
  return targets;
}

std::optional<int> HighscoresScreen::getCurrentIndex() const {
  return rowIndex_;
}

// The direction is the way the board moves, not the cursor: up brings the next row and left the
// next column. Without a login the index has already been changed by the caller; with one,
// rowIndex_ and columnIndex_ are advanced here.
void HighscoresScreen::scrollInDirection(ScrollDirection direction, int index,
                                         std::function<void(bool hasMoved)> onDone) {
  const auto done = [&onDone](bool hasMoved) {
    if (onDone) onDone(hasMoved);
  };
  if (!board_ || rows_.empty() || !board_->clip().isVisible) return done(false);
  if (!context_.login.account.hasLoggedIn) {
    // The cursor has stepped to the item `index` already; the board brings it along. The board
    // of the device's own progress has one row, and nothing moves under it, nor at either end.
    if (index == rowIndex_) return done(false);
    const std::vector<Ref<DisplayObject>> items = getButtons();
    const int count = static_cast<int>(items.size());
    const auto y = [&items](int item) {
      return items[static_cast<std::size_t>(item - 1)]->localToContent().y;
    };
    if (direction == ScrollDirection::up && index > 1 && index <= count) {
      ++rowIndex_;
      // The distance is measured between the two bars. If item 1 is at 200 and item 2 at 313,
      // stepping to 2 moves the board by -113.
      board_->scrollBy({0, y(index - 1) - y(index)}, 200ms);
    } else if (direction == ScrollDirection::down && index >= 1 && index < count) {
      --rowIndex_;
      board_->scrollBy({0, y(index + 1) - y(index)}, 200ms);
    }
    return done(false);
  }
  const Milliseconds time = context_.screen.isTV ? 100ms : 300ms;
  const int rowCount = static_cast<int>(rows_.size());
  const int columnCount = static_cast<int>(std::ranges::count_if(columns_, &BoardColumn::isShown));
  Vec2 change;
  bool hasMoved = true;
  switch (direction) {
    // Past the last row the board goes on down, to what its foot says, as far as its range.
    case ScrollDirection::up:
      rowIndex_ = std::min(rowIndex_ + 1, rowCount);
      change.y = -geometry_.pitch;
      break;
    case ScrollDirection::down:
      rowIndex_ = std::max(rowIndex_ - 1, 1);
      change.y = geometry_.pitch;
      break;
    case ScrollDirection::left:
      if (columnIndex_ < columnCount) {
        ++columnIndex_;
        change.x = -geometry_.column;
      } else {
        // The last shown column has nothing after it, and this is the one case in the switch that
        // reports no move to the caller.
        hasMoved = false;
      }
      break;
    case ScrollDirection::right:
      if (columnIndex_ > 1) {
        --columnIndex_;
        change.x = geometry_.column;
      }
      break;
  }
  board_->scrollBy(change, time);
  done(hasMoved);
}

Ref<DisplayObject> HighscoresScreen::getCurrentCell() const {
  const Row* row = rowAt(rowIndex_);
  if (row == nullptr) return {};
  int shown = 0;
  for (const auto& cell : row->cells) {
    // Only shown cells are counted. If the second of three columns is hidden, a columnIndex_ of 2
    // means the third cell. A row that is not drawn yet has no cells and gives an empty result.
    if (cell && ++shown == columnIndex_) return cell->bar;
  }
  return {};
}

void HighscoresScreen::callCellTouch() {
  const Row* row = rowAt(rowIndex_);
  if (row == nullptr) return;
  int shown = 0;
  for (const auto& cell : row->cells) {
    if (!cell || ++shown != columnIndex_) continue;
    // A cell that shows a score has no button, so pressing it does nothing. The press goes through
    // the button's touch handler, which passes firePress on to openStore() as a remote press.
    if (cell->getButton && cell->getButton->isShown()) cell->getButton->firePress();
    return;
  }
}

}  // namespace vantoro
