/*
 * Turns requests for bubbles into a column of pictures and carries out what each does when
 * pressed. Requests come through queue() and checkForBubbles(), or straight through
 * createBubble(), and those accepted end in add(). It lists an id both in order_, for its place in
 * the column, and in entries_, for its picture and callback, and the two must hold the same ids.
 * Until init() has made a group, entries are listed without a picture. A removal closes the gap
 * and lets in the next waiting achievement.
 */
#include "overlay/bubbles/notificationBubbles.hpp"

#include <algorithm>

#include "overlay/base/overlayHost.hpp"
#include "overlay/blind/menuOverlay.hpp"
#include "overlay/bubbles/bubble.hpp"
#include "platform/alerts/alerts.hpp"
#include "platform/platform.hpp"
#include "shared/net/analytics.hpp"
#include "shared/net/connectivity.hpp"
#include "shared/state/cursorLink.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

using Kind = BubbleId::Kind;

constexpr double rightMargin = 121;
/// Some televisions cut off the edges of the picture.
constexpr double overscanShare = 0.05;
constexpr double topMargin = 1.2 * Bubble::size;
constexpr double pitch = Bubble::size + 30;
constexpr Milliseconds growInStagger = 1s;
constexpr Milliseconds slideStagger = 50ms;
constexpr Milliseconds fadeTime = 500ms;

/// By ChallengeKind.
constexpr std::array challengePopups{InfoPopupKind::challengeblock, InfoPopupKind::challengerow,
                                     InfoPopupKind::challengerandom};

}  // namespace

NotificationBubbles::NotificationBubbles(Context& context, MenuOverlay& menuOverlay,
                                         OverlayHost& host)
    : context_(context), menuOverlay_(menuOverlay), host_(host), scope_(context.scheduler) {
  // The slots depend on the orientation and on the height of the closed menu, so either change
  // puts every drawn bubble into its new place without a slide.
  scope_.listen(context.screen.orientationChanged,
                [this](Orientation) { moveToPosition(/*instant=*/true); });
  scope_.listen(menuOverlay.built, [this] { moveToPosition(/*instant=*/true); });
  scope_.listen(menuOverlay.scoresShown, [this] { removeOne(BubbleId::highscores()); });
  // Any answer that the network is gone takes the scores away, also one that was asked for
  // elsewhere.
  scope_.listen(context.connectivity.answered, [this](bool isOnline) {
    if (!isOnline) removeOne(BubbleId::highscores());
  });
}

// Defined here, where Bubble is a complete type, since the entries own theirs through unique_ptr.
NotificationBubbles::~NotificationBubbles() = default;

Ref<Group> NotificationBubbles::init() {
  group_ = context_.stage.root().add<Group>({.name = "bubbles"});
  for (Entry& entry : entries_) {
    const bool isLeaving = entry.bubble && entry.bubble->isLeaving();
    // One that is fading out keeps its old Bubble, whose timer still has to call removeOne().
    // Drawing it anew would destroy that timer and leave the id listed.
    if (!isLeaving) draw(entry, order_.positionOf(entry.id)).appear();
  }
  return group_.ref();
}

void NotificationBubbles::queue(BubbleId id, std::function<void()> cancelCallback) {
  if (context_.config.isVideoBuild) return;
  pending_.push_back({std::move(id), std::move(cancelCallback)});
}

void NotificationBubbles::checkForBubbles() {
  // The list is emptied before any bubble is made, so a request queued meanwhile waits for the
  // next call.
  std::vector<Entry> requests = std::exchange(pending_, {});
  // Backwards, because each challenge is inserted at the top: with A and B queued in that order, B
  // goes in first and A lands above it. Requests that are appended, such as downloads, therefore
  // come out in reverse.
  for (Entry& request : std::views::reverse(requests)) {
    createBubble(request.id, std::move(request.cancelCallback));
  }
}

void NotificationBubbles::createBubble(const BubbleId& id, std::function<void()> cancelCallback) {
  if (id.kind == Kind::achievement && !context_.unique.achievementDetails.has(id.achievement)) {
    return;
  }
  if (id.kind != Kind::highscores) return add({id, std::move(cancelCallback)});

  // removeOne() and removeAll() clear this, so an answer that arrives after the scores were
  // withdrawn adds nothing.
  areScoresWanted_ = true;
  context_.connectivity.hasInternet(scope_, Connectivity::Host::resolver, [this](bool isOnline) {
    if (isOnline && areScoresWanted_) add({BubbleId::highscores()});
  });
}

void NotificationBubbles::add(Entry request) {
  // One achievement at a time: a column of them would cover the seats at the right of the venue.
  // The others wait their turn, in the order they came, and follow once it has been pressed.
  if (request.id.kind == Kind::achievement && showsAchievement() &&
      order_.positionOf(request.id) == 0) {
    // An achievement that is asked for twice waits only once. One that is already on show passes
    // this block and is refused by order_ below.
    if (std::ranges::find(waitingAchievements_, request.id) == waitingAchievements_.end()) {
      waitingAchievements_.push_back(request.id);
    }
    return;
  }
  // Doubles as the test for duplicates, so entries_ never gets a second entry for an id.
  if (!order_.add(request.id)) return;
  Entry& entry = entries_.emplace_back(std::move(request));
  // With no group yet the entry is only listed; init() draws it later, at full size and without
  // the grow-in.
  if (!group_) return;
  // It takes the free slot at the foot of the column until the column is next laid out.
  Bubble& bubble = draw(entry, static_cast<int>(entries_.size()));
  // The wait follows the place in the column, so bubbles appear one after another: position 1
  // after 1 s, position 3 after 3 s. A download does not wait.
  bubble.growIn(growInStagger *
                (entry.id.kind == Kind::imageDownload ? 0 : order_.positionOf(entry.id)));
}

Bubble& NotificationBubbles::draw(Entry& entry, int position) {
  // Replaces any earlier picture of this entry, along with its timers and transitions.
  entry.bubble = std::make_unique<Bubble>(context_, *group_, entry.id, slot(position));
  Bubble& bubble = *entry.bubble;
  if (entry.id.kind == Kind::challenge) {
    bubble.setText(std::to_string(host_.challengeProgress(entry.id.challenge).seatsLeft));
  }
  // Holds a copy of the id, not the entry or the bubble: entries move when the vector grows or
  // shrinks, and tapBubble() looks the bubble up afresh.
  bubble.face()->onTouch([this, id = entry.id](const TouchEvent& event) {
    if (context_.showing.wheelExists()) return false;
    if (event.phase == TouchPhase::ended) tapBubble(id);
    return true;
  });
  bubble.face()->onTap([](const TapEvent&) { return true; });
  return bubble;
}

Bubble* NotificationBubbles::find(const BubbleId& id) const {
  const auto entry = std::ranges::find(entries_, id, &Entry::id);
  return entry == entries_.end() ? nullptr : entry->bubble.get();
}

void NotificationBubbles::removeOne(const BubbleId& id) {
  // Before the check for a listed bubble, since the scores may still be waiting for the network
  // and not be listed at all.
  if (id.kind == Kind::highscores) areScoresWanted_ = false;
  // A copy, since `id` may be one of those that are erased.
  const BubbleId gone = id;  // NOLINT(performance-unnecessary-copy-initialization)
  std::erase(waitingAchievements_, gone);
  // Read before the removal, which would turn it into 0; the bubbles from this place down are the
  // ones that move up.
  const int position = order_.positionOf(gone);
  if (!order_.remove(gone)) return;
  std::erase_if(entries_, [&](const Entry& entry) { return entry.id == gone; });
  moveToPosition(/*instant=*/false, position);
  if (gone.kind == Kind::achievement && !waitingAchievements_.empty()) {
    // Copied out, since pop_front() destroys the element. By now no achievement is listed, so
    // add() lets this one through.
    const BubbleId next = waitingAchievements_.front();
    waitingAchievements_.pop_front();
    add({next});
  }
}

bool NotificationBubbles::showsAchievement() const {
  return std::ranges::any_of(order_.ids(),
                             [](const BubbleId& shown) { return shown.kind == Kind::achievement; });
}

// Drops the pictures at once, without a fade. Requests still in pending_ stay there for the next
// checkForBubbles().
void NotificationBubbles::removeAll() {
  areScoresWanted_ = false;
  waitingAchievements_.clear();
  order_.clear();
  entries_.clear();
}

void NotificationBubbles::setText(const BubbleId& id, std::string_view text) {
  // An id that is not listed or not drawn yet is passed over, so late progress of a finished
  // download does no harm.
  if (Bubble* bubble = find(id)) bubble->setText(text);
}

void NotificationBubbles::hideBubbles() {
  fadeTo(0);
}

void NotificationBubbles::showBubbles() {
  fadeTo(1);
}

void NotificationBubbles::fadeTo(double alpha) {
  if (!group_) return;
  // Otherwise a fade still running the other way would go on changing the same alpha.
  group_->cancelTransitions();
  scope_.transition(group_, {.alpha = alpha, .time = fadeTime});
}

std::vector<Ref<DisplayObject>> NotificationBubbles::getBubbles() const {
  std::vector<Ref<DisplayObject>> faces;
  // Goes by order_, since entries_ is in order of arrival. The result can be shorter than ids(),
  // so an index into one need not fit the other.
  for (const BubbleId& id : ids()) {
    const Bubble* bubble = find(id);
    if (bubble != nullptr && !bubble->isLeaving()) faces.push_back(bubble->face());
  }
  return faces;
}

// ---- The column ----

Vec2 NotificationBubbles::slot(int position) const {
  const VisibleArea& screen = context_.screen;
  const double inset = screen.isAndroidTVBuild ? overscanShare * screen.W : 0;
  // In portrait the column starts below the closed menu, in landscape at the top of the visible
  // area.
  const double top = screen.isLandscape() ? screen.minVisY : menuOverlay_.closedMenuHeight();
  // Position 1 lies 237.6 below that top and each further one 228 lower, so position 3 is at
  // 693.6.
  return {screen.maxVisX - rightMargin - inset, top + topMargin + pitch * (position - 1)};
}

// From `from` down, and any above it that is not in its slot, such as one put in front of the
// others, which stands at the foot until it moves. The first that moves sets off at once.
void NotificationBubbles::moveToPosition(bool instant, int from) {
  int moved = 0;
  for (const BubbleId& id : order_.ids()) {
    Bubble* bubble = find(id);
    const int position = order_.positionOf(id);
    // When the second of four goes, `from` is 2: the first stays, the old third sets off at once
    // and the old fourth 50 ms later.
    if (bubble == nullptr || (position < from && bubble->home() == slot(position))) continue;
    if (instant) {
      bubble->jumpTo(slot(position));
    } else {
      bubble->slideTo(slot(position), slideStagger * moved++);
    }
  }
}

// ---- Presses ----

void NotificationBubbles::tapBubble(const BubbleId& id) {
  Bubble* bubble = find(id);
  // A second press during the fade does nothing, so the certificate is not opened twice.
  if (bubble == nullptr || bubble->isLeaving()) return;
  if (id.kind != Kind::imageDownload) buttonPress(context_);
  switch (id.kind) {
    case Kind::challenge: return explainChallenge(id.challenge);
    case Kind::highscores:
      return context_.screen.isTV ? context_.cursor.setMiscOptions(MiscOptions{.toScores = true})
                                  : menuOverlay_.autoScores();
    case Kind::imageDownload: return offerToCancel(id);
    case Kind::achievement:
      // The id stays listed until the fade is over, and only then does the next waiting
      // achievement come in.
      bubble->fadeOut([this, id] { removeOne(id); });
      return host_.showCertificate(id.achievement);
  }
}

void NotificationBubbles::explainChallenge(ChallengeKind kind) {
  const auto [seatsLeft, seats] = host_.challengeProgress(kind);
  // The count is of seats filled: with 20 seats and 5 left the popup reads "15/20".
  menuOverlay_.raiseBlind();
  host_.showHostPopup(challengePopups.at(static_cast<int>(kind)),
                      std::to_string(seats - seatsLeft) + "/" + std::to_string(seats));
  context_.analytics.logEvent("challengeButtonPressed",
                              {{"challengeType", std::string(toText(kind))}});
}

void NotificationBubbles::offerToCancel(const BubbleId& download) {
  // Keeps its own copy of the id, since the bubble may be gone when the answer comes.
  const auto cancel = [this, download](int button) {
    // The download may have ended while the question was open.
    const auto entry = std::ranges::find(entries_, download, &Entry::id);
    // Buttons count from 1, so 1 is "yes".
    if (button != 1 || entry == entries_.end()) return;
    // Called through a copy, since the callback may remove this very entry and with it the
    // function that is running.
    if (const auto callback = entry->cancelCallback) callback();
  };
  context_.platform.alerts.show(scope_,
                                {.title = "Cancel?",
                                 .message = "Would you like to cancel the Pic download?",
                                 .buttons = {context_.phrases("yes"), context_.phrases("no")},
                                 .onAnswer = cancel});
}

}  // namespace vantoro
