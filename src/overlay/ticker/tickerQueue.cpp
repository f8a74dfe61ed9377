/*
 * Decides which line scrolls next and how often it returns. The active line is held apart from two
 * lists: waiting_ is served first, and recycled_ takes its turn when waiting_ is empty. finishPass
 * uses up cycles, then a life, and puts the line back or drops it. What is left of a friend's line
 * is written to the player's history, so that later rounds know of it.
 */
#include "overlay/ticker/tickerQueue.hpp"

#include <algorithm>
#include <tuple>
#include <utility>

namespace vantoro {
namespace {

using Kind = TickerItem::Kind;

constexpr int newsLives = 10;

// Leaves out lives and cycles, which differ between the history and the queue's copy. The tuple
// holds references, so both events must outlive the comparison.
auto identityOf(const FriendsHistoryItem& event) {
  return std::tie(event.player_id, event.game, event.type, event.id, event.time, event.server_time);
}

// Zero still allows one pass; finishPass then lowers the lives to spent and drops the line.
void retire(TickerItem& item) {
  item.lives = item.cycles = 0;
}

}  // namespace

TickerItem TickerItem::news(std::string text, int priority, Color colour) {
  return {.kind = Kind::news,
          .text = std::move(text),
          .lives = newsLives,
          .priority = priority,
          .colour = colour};
}

void TickerQueue::start(std::vector<TickerItem> items) {
  waiting_.assign(std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
  recycled_.clear();
  takeNext();
}

bool TickerQueue::add(TickerItem item) {
  if (!active_) {
    active_ = std::move(item);
    return true;
  }
  const bool isWaiting = std::ranges::count(waiting_, item.text, &TickerItem::text) > 0;
  if (item.kind != Kind::news || !isWaiting) addWaiting(std::move(item));
  return false;
}

bool TickerQueue::finishPass() {
  if (!active_) return true;
  // Cycles go before lives. With 2 cycles and 1 life a line runs three times in a row, returns
  // later for one more pass with both at 0, and is then dropped.
  if (active_->cycles > 0) {
    --active_->cycles;
    tellHistory(*active_);
    return false;
  }
  TickerItem item = std::move(*active_);
  item.lives = std::max(item.lives - 1, TickerItem::spent);
  // Must come before requeue, which moves the item away.
  tellHistory(item);
  if (item.lives != TickerItem::spent) requeue(std::move(item));
  takeNext();
  return true;
}

void TickerQueue::requeue(TickerItem item) {
  if (item.kind == Kind::news) {
    // News takes turns with the other lines.
    waiting_.insert(waiting_.begin() + (waiting_.empty() ? 0 : 1), std::move(item));
  } else {
    recycled_.push_back(std::move(item));
  }
}

void TickerQueue::takeNext() {
  active_.reset();
  auto& list = waiting_.empty() ? recycled_ : waiting_;
  if (list.empty()) return;
  active_ = std::move(list.front());
  list.pop_front();
}

void TickerQueue::tellHistory(const TickerItem& item) {
  if (!item.event) return;
  for (FriendsHistoryItem& event : history_) {
    if (identityOf(event) != identityOf(*item.event)) continue;
    event.lives = item.lives;
    event.cycles = item.cycles;
  }
}

void TickerQueue::retireNews() {
  if (active_ && active_->kind == Kind::news) retire(*active_);
  // recycled_ needs no look, since requeue puts news back into waiting_.
  for (TickerItem& item : waiting_) {
    if (item.kind == Kind::news) retire(item);
  }
}

void TickerQueue::withdraw(std::string_view text) {
  if (active_ && active_->text == text) retire(*active_);
  std::erase_if(waiting_, [text](const TickerItem& item) { return item.text == text; });
  std::erase_if(recycled_, [text](const TickerItem& item) { return item.text == text; });
}

}  // namespace vantoro
