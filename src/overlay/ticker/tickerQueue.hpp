#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.hpp"
#include "player/tables/history.hpp"

namespace vantoro {

/// One line of the news ticker.
struct TickerItem {
  enum class Kind { tip, achievement, partner, news, friendsEvent, offline };

  /// The `lives` of a friend's event that is never to be shown again.
  static constexpr int spent = -1;

  static TickerItem news(std::string text, int priority, Color colour);

  Kind kind = Kind::tip;
  std::string text;
  int lives = 0;   ///< How often it comes back after other lines.
  int cycles = 0;  ///< How often it runs again at once.

  int priority = 1;  ///< Of news.
  Color colour;

  /// A copy of a friend's event: the history may be replaced while the line waits.
  std::optional<FriendsHistoryItem> event;
};

/// The order of the ticker's lines. One scrolls at a time; the newest that waits is next, and when
/// none waits, those that have lives left come round again.
class TickerQueue {
public:
  /// Friends' events in `history` are told what is left of their lines.
  explicit TickerQueue(std::vector<FriendsHistoryItem>& history) : history_(history) {}

  /// Begins with these lines, in this order.
  void start(std::vector<TickerItem> items);
  const std::optional<TickerItem>& active() const { return active_; }

  /// Makes the line the next one. True when nothing was scrolling, and it is active already. News
  /// that waits already is not added again.
  bool add(TickerItem item);
  /// The same for a line that is not worth starting an idle ticker for.
  void addWaiting(TickerItem item) { waiting_.push_front(std::move(item)); }

  /// The active line has left the screen. False when it is to run again at once; true when the
  /// next line, if any, has taken its place.
  bool finishPass();

  /// These lines leave for good after their next pass.
  void retireNews();
  /// Lines with this text leave the ticker: those that wait or would come round again at once, the
  /// one that is scrolling after its pass.
  void withdraw(std::string_view text);

private:
  void requeue(TickerItem item);
  void takeNext();
  void tellHistory(const TickerItem& item);

  std::vector<FriendsHistoryItem>& history_;
  std::optional<TickerItem> active_;
  // Each has its next line in front.
  std::deque<TickerItem> waiting_;
  std::deque<TickerItem> recycled_;
};

}  // namespace vantoro
