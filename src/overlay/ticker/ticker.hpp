#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "overlay/ticker/tickerBadges.hpp"
#include "overlay/ticker/tickerQueue.hpp"

namespace vantoro {

class Player;
class ShadowText;

/// The tips that suit the player now.
using TipSource = std::function<std::vector<std::string>()>;

/// The line of news that scrolls along the foot of the top bar.
///
/// A round is the tips, shuffled, with the friends' events that have not been shown next; each tip
/// comes back once after the other lines. When every line has run out a new round begins, so the
/// ticker never stands empty for the rest of a long game.
class Ticker {
public:
  /// Shows the first tip of the first round at once.
  Ticker(const Context& context, Player& player, Ads& ads, const BlindLayout& layout, Group& bar,
         Group& badges, TipSource tips);

  void scroll(Milliseconds dt);

  void add(TickerItem item);
  void addOfflineLine(std::string text);
  /// Queues the friends' events of the timeline that have not run out, those that wait already
  /// included, which then run once more.
  void queueFriendsEvents();

  TickerQueue& queue() { return queue_; }
  TickerBadges& badges() { return badges_; }
  std::optional<std::string> text() const;

private:
  void addStrip(const BlindLayout& layout, Group& bar);
  void startRound();
  void finishPass();
  /// How far the line jumps back to the right to run again.
  double passLength() const;
  void showActiveLine();
  /// Shows the picture that heads the line, if it has one, and gives the room that it takes.
  double showTitle(const TickerItem& item);

  const Context& context_;
  Player& player_;
  TipSource tips_;
  TickerQueue queue_;
  TickerBadges badges_;
  Vec2 stripSize_;
  Ref<Group> line_;  // Its origin is the line's left end, and the strip's middle is at 0.
  Ref<ShadowText> label_;
  Owned<Image> title_;
  double lineWidth_ = 0;
  double firstLineWidth_ = 0;  ///< Of the line that the build showed first.
};

}  // namespace vantoro
