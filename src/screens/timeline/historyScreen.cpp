/*
 * Shows the timeline page: a feed of friends' events for players of the social network, and the
 * player's own events for others. Each board has a scroll view, and each row is made in two
 * stages: its bar is placed at once and queued, and a frame callback fills it in a few frames
 * later. That callback also watches how far the feed is pulled, which can ask the server for news.
 * Replies and delayed work can arrive after a view has been replaced or the page left, so they
 * check the state they find before drawing. Leaving the page empties the queue, the scopes and
 * both boards.
 */
#include "screens/timeline/historyScreen.hpp"

#include <algorithm>

#include "ads/ads.hpp"
#include "ads/partners.hpp"
#include "overlay/blind/menuOverlay.hpp"
#include "platform/display/image.hpp"
#include "platform/display/scrollView.hpp"
#include "platform/display/stage.hpp"
#include "player/player.hpp"
#include "progression/cans/bonusItem.hpp"
#include "progression/popups/popupParts.hpp"
#include "screens/timeline/timeline.hpp"
#include "server/server.hpp"
#include "shared/catalogue/catList.hpp"
#include "shared/device/gameClock.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/loginState.hpp"
#include "shared/widgets/press.hpp"
#include "shared/widgets/reloadTabButton.hpp"
#include "shared/widgets/spinner.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr int timelinePageEgg = 4;
constexpr Milliseconds eggDelay = 1000ms;
// Counts only while no friends' history is stored; otherwise the request starts from the first
// stored entry's server time.
constexpr Seconds feedReach = 30 * 24h;  // How far back a first request looks.
constexpr double rowOverlap = 15;
constexpr double photoShare = 0.8;  // Of the row's height.
constexpr double pullLabelLift = 100;
constexpr double tickerScale = 2.25;
constexpr double tickerLift = 70;
constexpr double rightEdge = 0.95;  // Of the page's width.
constexpr Color ownFace{1, 1, 0};
constexpr Milliseconds cursorScrollTime = 200ms;
// A row costs a few tenths of a millisecond to draw, once its photo has been decoded: a board is
// drawn from the frame after its build on, that many rows a frame, within a frame's share of the
// work.
constexpr std::size_t rowsPerFrame = 8;

}  // namespace

HistoryScreen::HistoryScreen(const Context& context, const PageServices& services)
    : context_(context),
      services_(services),
      feedScope_(context.scheduler),
      scope_(context.scheduler) {}

HistoryScreen::~HistoryScreen() = default;

void HistoryScreen::createScene(const PageArea& area) {
  // Building over an earlier scene would leave its listeners, queued rows and group behind, so
  // that scene is taken down first.
  exitScene();
  cursorIndex_ = 1;
  isActive_ = true;
  services_.ads.googleAnalytics->visitPage("/history", "History");
  page_ = area.bounds;
  // Keeps the proportions of a bar of 975 by 128, less 10 of the width: a page 985 wide gives rows
  // 128 high.
  rowHeight_ = (page_.width() - 10) * 128 / 975;
  board_ = isSocialUser(context_.login) ? Board::feed : Board::own;
  group_ = area.group->add<Group>({.name = "historyScreen"});
  isLowered_ = services_.blind.getIsBlindLowered();

  // Both views must exist before buildFeed() runs, as it hides the own board through its view and
  // removes the feed's view to make another.
  remakeFeedView();
  own_.view = makeView(20);
  if (isSocialUser(context_.login)) {
    ReloadTabButton& placeholder = services_.reloadTabButton;
    const double y = page_.yMin + page_.height() / (context_.screen.isTV ? 3 : 2);
    placeholder.create(*group_, {page_.center().x, y});
    placeholder.hide();
  }
  // Before the check-in a player of the social network sees the placeholder; nothing is asked.
  if (isSocialUser(context_.login) && !context_.login.account.checkedInServer) {
    services_.reloadTabButton.show();
  } else {
    buildFeed();
  }
  // Drawn even when the feed is the board on show, so that the own board has its rows when it is
  // needed.
  drawOwn();
  // Settles what shows, after buildFeed() has hidden the own board for everyone. A player outside
  // the social network gets it back here.
  feed_.view->isVisible = board_ == Board::feed;
  own_.view->isVisible = board_ == Board::own;
  // Comes after buildFeed(), because the delayed call remembers the current view, and buildFeed()
  // replaces the feed's.
  if (isLowered_) placeEggsLater();

  // The feed that a request in flight brings, when the page asked meanwhile and drew what it held.
  scope_.listen(services_.server.events.friendsHistoryChanged, [this] { redrawFeed(); });
  scope_.everyFrame([this](const FrameEvent&) {
    // Counted before draining, since drainRows() compares this number with the one that each row
    // was queued under.
    ++frame_;
    drainRows(rowsPerFrame);
    checkPull();
  });
  services_.blind.reenableTabPress();
}

// Can be called with no scene up: each step then finds nothing to do, and the placeholder is
// removed only if there is a group.
void HistoryScreen::exitScene() {
  isActive_ = false;
  // The queue and the frame count are reset together. A row left over from frame 500 would
  // otherwise block the queue until the new count had passed it.
  pending_.clear();
  frame_ = 0;
  feedScope_.clear();
  scope_.clear();
  feed_ = {};
  own_ = {};
  pullLabel_.reset();
  // The placeholder was created in group_, so it is removed while the group is still there.
  if (group_) services_.reloadTabButton.remove();
  group_.reset();
}

Ref<ScrollView> HistoryScreen::makeView(double inset) {
  auto view = group_->add<ScrollView>({.scheduler = context_.scheduler,
                                       .size = {page_.width() - inset, page_.height() - 35},
                                       .position = page_.center()});
  view->name = "timelineView";
  return view;
}

// Serves the first build of the page and each refresh by pulling. It replaces the feed's view at
// once and leaves the rows to the reply, so the feed is empty in between.
void HistoryScreen::buildFeed() {
  cursorIndex_ = 1;
  if (isSocialUser(context_.login)) services_.reloadTabButton.hide();
  services_.ads.googleAnalytics->visitPage("/history/all-tab/", "All History Tab");
  buttonPress(context_);
  own_.view->isVisible = false;
  remakeFeedView();
  scope_.after(eggDelay, [this] { services_.bonusItem.moveToFront(); });
  // For others the work ends here, with the board unchanged and no request sent.
  if (!isSocialUser(context_.login)) return;

  board_ = Board::feed;
  if (!context_.login.account.checkedInServer) return;
  const auto& history = services_.player.friendsHistory;
  // The request asks for what is newer than the first stored entry, or for the last 30 days when
  // nothing is stored.
  const EpochTime lastUpdate =
      history.empty() ? context_.clock.realNow() - feedReach : history.front().server_time;
  // feedScope_ serves this reply alone, so it can be cleared for a new request without dropping
  // the listeners and timers in scope_.
  feedScope_.clear();
  // A refused or failed request still draws what is stored.
  services_.server.remoteConnect->getFriendsHistory(lastUpdate,
                                                    feedScope_.guard([this](bool) { drawFeed(); }));
}

// Assigning a new View also empties the targets and the egg mark. Rows still queued for the old
// view find another view on the board and skip themselves.
void HistoryScreen::remakeFeedView() {
  if (feed_.view) feed_.view->remove();
  feed_ = {.view = makeView(50)};
  // A null label also means that this view has not been drawn yet, which redrawFeed() relies on.
  pullLabel_.reset();
  // The release is only noted here; checkPull() acts on it in a frame callback, where it knows how
  // far the view was pulled.
  scope_.listen(feed_.view->released, [this] { isReleaseSeen_ = true; });
}

void HistoryScreen::redrawFeed() {
  // Before its first drawing the page's own request is still to come back, and draws it then.
  if (!isActive_ || services_.blind.getCurrentTab().kind != TabKind::timeline) return;
  if (!isSocialUser(context_.login) || board_ != Board::feed || !pullLabel_) return;
  // The new view starts out with its own visibility, so the old one's state is carried over.
  const bool isShown = feed_.view->isVisible;
  remakeFeedView();
  feed_.view->isVisible = isShown;
  drawFeed();
  // The cans went with the old view, and the new one has none marked yet.
  if (services_.blind.getIsBlindLowered()) placeEggsLater();
}

void HistoryScreen::drawFeed() {
  // The reply may come after the player has left the page or changed tabs, when there is nothing
  // to draw on.
  if (!isActive_ || services_.blind.getCurrentTab().kind != TabKind::timeline) return;
  context_.spinner.hide();
  if (!context_.login.account.checkedInServer) {
    services_.reloadTabButton.show();
    // Puts the empty view behind the placeholder that has just been shown.
    feed_.view->toBack();
    return;
  }
  const Theme& theme = context_.images;
  const Language language = context_.phrases.langInUse();
  const bool isLongWorded =
      language == Language::fr || language == Language::de || language == Language::pt;
  // Lies 100 above the top of the content, so it comes into sight when the feed is pulled down. On
  // a page 972 wide the letters are 972 / 27 = 36 high, or 30.6 in the three languages with longer
  // words.
  pullLabel_ =
      feed_.view->content().add<Text>({.text = context_.phrases("pullDown"),
                                       .font = theme.fontsRaw.OSSemiBold,
                                       .fontSize = page_.width() / 27 * (isLongWorded ? 0.85 : 1),
                                       .position = {feed_.view->width / 2, -pullLabelLift},
                                       .color = Color::white()});
  pullLabel_->alpha = 0;
  // Unlike the label itself, this mark is not cleared by exitScene(), so it carries over to later
  // visits.
  hasMadePullLabel_ = true;

  const Catalogue& catalogue = context_.catList.startUp();
  const bool isTalbrisk = context_.unique.is(EditionKey::talbrisk);
  const std::vector<FeedRow> rows = chooseFeedRows(services_.player.friendsHistory, context_.login,
                                                   catalogue, context_.config.isSimulator);
  // Read once, so that the ages of all rows are measured from the same moment although they are
  // drawn in different frames.
  const EpochTime now = context_.clock.realNow();
  const LoginState::Social& social = context_.login.social;
  for (std::size_t index = 0; index < rows.size(); ++index) {
    const FeedRow& row = rows[index];
    const CatalogueEntry* edition = catalogue.entry(row.item->game);
    const std::optional<std::string> photo =
        findPhoto(context_, row.isOwn ? social.facebookID : row.item->facebook_id);
    // The closure runs some frames later, when the local rows are gone and the stored history may
    // have changed. It therefore copies the item and the name.
    queueRow(feed_, index, edition->logoColor, photo,
             [this, item = *row.item, name = row.name, photo, isOwn = row.isOwn, edition, now,
              isTalbrisk](Group& group) {
               return drawFeedRow(group, item, name, photo, isOwn, *edition, now, isTalbrisk);
             });
  }
}

// Fills a placed row and returns the photo, or the picture standing in for it, as the row's entry
// in the board's targets.
Ref<DisplayObject> HistoryScreen::drawFeedRow(Group& group, const FriendsHistoryItem& item,
                                              const std::string& name,
                                              const std::optional<std::string>& photoFile,
                                              bool isOwn, const CatalogueEntry& edition,
                                              EpochTime now, bool isTalbrisk) {
  const Theme& theme = context_.images;
  const double width = feed_.view->width;
  const double photo = photoShare * rowHeight_;
  Ref<DisplayObject> target;
  if (photoFile) {
    target = group.add<Image>({.file = *photoFile,
                               .size = Vec2{photo, photo},
                               .position = {10 + photo / 2, 0},
                               .directory = Directory::documents});
  } else {
    target = group.add<Image>({.file = "images/FacebookGenericFemale_ALPHA_128.png",
                               .size = Vec2{photo, photo},
                               .position = {10 + photo / 2, 0}});
  }

  double tickerWidth = 0;
  const double right = rightEdge * width;
  const double ageY = 0.28 * rowHeight_;
  if (const auto picture = context_.catList.findPicture(edition.ticker.file)) {
    Vec2 size = edition.ticker.size * tickerScale;
    const double fit = 0.22 * page_.width() / 387;
    // Narrow pages shrink the ticker, and wide ones never enlarge it: a page 880 wide gives 0.22 *
    // 880 / 387, about 0.5.
    if (fit < 1) size = size * fit;
    // Then limits it to half the row's height: at a row of 128, a ticker 100 high is scaled by
    // 0.64. The lower bound of 1 keeps a height of zero from being divided by.
    size = size * std::min(1.0, rowHeight_ * 0.5 / std::max(size.y, 1.0));
    tickerWidth = size.x;
    group.add<Image>({.file = picture->file,
                      .size = size,
                      .position = {right, ageY - tickerLift},
                      .anchor = {1, 0.5},
                      .directory = picture->directory});
  }
  // The player's own rows stand out in yellow, except in the talbrisk edition, where all are
  // white.
  const Color face = isOwn && !isTalbrisk ? ownFace : Color::white();
  newShadowText(group, {.text = ageText(context_.phrases, now - item.time),
                        .font = theme.fontsRaw.OSSemiBold,
                        .fontSize = 0.22 * rowHeight_,
                        .position = {right, ageY},
                        .anchor = {1, 0.5},
                        .textColor = face});
  const double textX = 30 + photo;
  // The text fills the space between the photo and the ticker, less a margin of 20. With a width
  // of 1000, a right edge at 950, a ticker of 200 and text from 130, that is 600. A wide ticker
  // cannot press it below 0.3 of the width.
  newShadowText(group, {.text = feedText(item, name),
                        .font = theme.fontsRaw.OSSemiBold,
                        .fontSize = 0.26 * rowHeight_,
                        .position = {textX, 0},
                        .anchor = {0, 0.5},
                        .width = std::max(right - tickerWidth - textX - 20, 0.3 * width),
                        .textColor = face});
  return target;
}

void HistoryScreen::drawOwn() {
  if (board_ == Board::own) services_.reloadTabButton.hide();
  // Targets are appended as rows are drawn, so old ones have to go before a new set is queued.
  own_.targets.clear();
  const Theme& theme = context_.images;
  const bool isTalbrisk = context_.unique.is(EditionKey::talbrisk);
  const std::string you = context_.phrases("you");
  const LoginState::Social& social = context_.login.social;
  const std::optional<std::string> photo =
      social.userHasPhoto ? findPhoto(context_, social.facebookID) : std::nullopt;
  const std::vector<const HistoryEvent*> events = chooseOwnRows(services_.player.playerHistory);
  for (std::size_t index = 0; index < events.size(); ++index) {
    queueRow(own_, index, theme.logoColor, photo,
             [this, text = ownText(*events[index], you), photo, isTalbrisk](Group& group) {
               return drawOwnRow(group, text, photo, isTalbrisk);
             });
  }
  context_.spinner.hide();
}

Ref<DisplayObject> HistoryScreen::drawOwnRow(Group& group, const std::string& text,
                                             const std::optional<std::string>& photoFile,
                                             bool isTalbrisk) {
  const Theme& theme = context_.images;
  const double width = own_.view->width;
  const double photo = photoShare * rowHeight_;
  const Vec2 iconPosition{10 + photo / 2, 0};
  Ref<DisplayObject> target;
  if (photoFile) {
    // The player's photo comes first, then the icon in the talbrisk edition, then the sheet's
    // frame, which is narrower than high.
    target = group.add<Image>({.file = *photoFile,
                               .size = Vec2{photo, photo},
                               .position = iconPosition,
                               .directory = Directory::documents});
  } else if (isTalbrisk) {
    target = group.add<Image>(
        {.file = "images/iconLarge.png", .size = Vec2{photo, photo}, .position = iconPosition});
  } else {
    target = group.add<Image>({.frame = context_.mainSheet.frame("hs_q"),
                               .size = Vec2{0.57 * photo, photo},
                               .position = iconPosition});
  }
  // The photo's box starts at 10, so the text begins 20 beyond its right edge.
  const double textX = 30 + photo;
  newShadowText(group, {.text = text,
                        .font = theme.fontsRaw.OSSemiBold,
                        .fontSize = 0.26 * rowHeight_,
                        .position = {textX, 0},
                        .anchor = {0, 0.5},
                        .width = rightEdge * width - textX,
                        .textColor = isTalbrisk ? Color::white() : theme.accentColor});
  return target;
}

// Places the bar at once, so the board has its full length from the start, and leaves the contents
// to drainRows(). The board is held by reference and must be feed_ or own_, which stay in place
// while their contents are replaced.
void HistoryScreen::queueRow(View& board, std::size_t index, const Color& barColor,
                             const std::optional<std::string>& photo,
                             std::function<Ref<DisplayObject>(Group&)> fill) {
  const Ref<Group> group = addRow(*board.view, index, barColor);
  pending_.push_back(
      {.draw =
           [&board, view = board.view, group, fill = std::move(fill)] {
             // A view that has been made again has rows of its own.
             if (board.view != view || group->isRemoved()) return;
             // The queue is worked from the front, so targets stay in the order of the rows. Until
             // it is empty they cover the first rows only.
             board.targets.push_back(fill(*group));
           },
       .photo = photo ? context_.stage.decodeAhead(*photo, Directory::documents) : nullptr,
       .frame = frame_});
}

void HistoryScreen::drainRows(std::size_t count) {
  // A row placed in this frame waits for the next, while its photo is decoded.
  for (; count > 0 && !pending_.empty() && pending_.front().frame < frame_ - 1; --count) {
    // Taken off the queue before it draws, so the queue is consistent whatever the drawing does.
    const PendingRow row = std::move(pending_.front());
    pending_.pop_front();
    row.draw();
  }
}

Ref<Group> HistoryScreen::addRow(ScrollView& view, std::size_t index, const Color& barColor) {
  // Rows overlap by 15. At a height of 128 the pitch is 113, and the first two rows are centred at
  // 64 and 177.
  const double pitch = rowHeight_ - rowOverlap;
  auto row = view.content().add<Group>(
      {.position = {0, static_cast<double>(index) * pitch + rowHeight_ / 2},
       .name = "timelineRow"});
  row->add<Image>({.file = "images/hs_bar.png",
                   .size = Vec2{view.width, rowHeight_},
                   .position = {view.width / 2, 0},
                   .color = barColor});
  return row;
}

// The event itself is not read: the board is drawn again from the player's history, which must
// hold the event by then.
void HistoryScreen::addPlayerHistory(const HistoryEvent& /*event*/) {
  if (!isActive_ || services_.server.waitingForRefresh) return;
  remakeOwnView();
  drawOwn();
  if (board_ == Board::own && services_.blind.getIsBlindLowered()) placeEggsLater();
}

void HistoryScreen::remakeOwnView() {
  own_.view->remove();
  own_ = {.view = makeView(20)};
  // Needed because the new view would otherwise show over the feed when that is the current board.
  own_.view->isVisible = board_ == Board::own;
}

void HistoryScreen::blindDown(bool isDown) {
  isLowered_ = isDown;
  if (isDown) placeEggsLater();
}

// Remembers the view of the moment and checks after the delay that it is still the current one. A
// board replaced within that second gets its cans from a later call.
void HistoryScreen::placeEggsLater() {
  const Ref<ScrollView> view = current().view;
  scope_.after(eggDelay, [this, view] {
    View& shown = current();
    // One can per view, however often the blind comes down.
    if (!group_ || shown.view != view || view->isRemoved() || std::exchange(shown.hasEggs, true)) {
      return;
    }
    const double pitch = rowHeight_ - rowOverlap;
    // Counts the rows drawn so far, and at least one, so an empty board has a place too.
    const double rows = static_cast<double>(std::max<std::size_t>(shown.targets.size(), 1));
    // The height is the centre of the slot after the last row: with 10 rows at a pitch of 113 and
    // a row height of 128, 1130 + 64 = 1194.
    services_.bonusItem.makeEggs(
        timelinePageEgg, std::static_pointer_cast<Group>(view->content().shared_from_this()),
        Vec2{0.85 * view->width, rows * pitch + rowHeight_ / 2});
  });
}

// Runs in each frame, and turns the pull distance into the label's text and opacity. A refresh
// needs both a far enough pull and a release.
void HistoryScreen::checkPull() {
  // Once a feed has been drawn the pull works on every later visit, also before this visit's
  // feed is drawn and without a check-in, when a release logs in again.
  if (!isSocialUser(context_.login) || !feed_.view || !hasMadePullLabel_) return;
  const double y = feed_.view->offset();
  const auto label = [this](const char* key, double alpha) {
    // The label is missing between a rebuild and the drawing of the feed, while pulling goes on
    // working.
    if (!pullLabel_) return;
    pullLabel_->setText(context_.phrases(key));
    pullLabel_->alpha = alpha;
  };
  if (y < pullShows) {
    label("pullDown", 0);
  } else if (y > pullShows && y < pullRefreshes) {
    // Fades in with the distance: halfway between the two limits the label is half opaque.
    label("pullDown", (y - pullShows) / (pullRefreshes - pullShows));
  } else if (y >= pullRefreshes) {
    label("release", 1);
    if (isReleaseSeen_) {
      // Cleared before acting, so that one release starts one refresh.
      isReleaseSeen_ = false;
      if (context_.login.account.checkedInServer) {
        buildFeed();
        // Shows the new view, since the pull may have been on a board that buildFeed() has just
        // replaced.
        feed_.view->isVisible = true;
      } else {
        // Without a check-in the feed cannot be asked for, so the pull tries to log in instead.
        services_.server.remoteConnect->authenticate({}, {}, /*silent=*/false);
      }
      return;
    }
  }
  // A release short of the limit is forgotten in the same frame; kept, it would set off a refresh
  // at the next long pull without a new release.
  isReleaseSeen_ = false;
}

// Returns the targets of the board on show, which grow while its rows are still being drawn. With
// neither board visible the list is empty.
std::vector<Ref<DisplayObject>> HistoryScreen::getButtons() const {
  if (board_ == Board::feed && feed_.view && feed_.view->isVisible) return feed_.targets;
  if (own_.view && own_.view->isVisible) return own_.targets;
  return {};
}

void HistoryScreen::scrollInDirection(ScrollDirection direction, int index,
                                      std::function<void(bool hasMoved)> onDone) {
  // Falls back to the own board whenever the feed is not the visible current board, as
  // getButtons() does.
  const View& view = board_ == Board::feed && feed_.view && feed_.view->isVisible ? feed_ : own_;
  if (!view.view) {
    if (onDone) onDone(false);
    return;
  }
  const double pitch = rowHeight_ - rowOverlap;
  double offset = view.view->offset();
  const int count = static_cast<int>(view.targets.size());
  // The index counts from 1, so the first row does not scroll further up nor the last drawn row
  // further down. One step moves the view by exactly one row's pitch.
  if (direction == ScrollDirection::up && index > 1) {
    ++cursorIndex_;
    offset -= pitch;
  } else if (direction == ScrollDirection::down && index < count) {
    --cursorIndex_;
    offset += pitch;
  }
  view.view->scrollTo(offset, cursorScrollTime, [onDone = std::move(onDone)] {
    // The callback may be empty, so it is tested here as well as on the early return.
    if (onDone) onDone(true);
  });
}

}  // namespace vantoro
