#pragma once

#include <optional>
#include <string>
#include <vector>

#include "overlay/ticker/tickerBadges.hpp"
#include "overlay/ticker/tickerQueue.hpp"

namespace vantoro {

class Player;
class ShadowText;

/// The line of news that scrolls along the foot of the top bar.
class Ticker {
public:
  /// Starts with the tips, shuffled, and puts the friends' events that have not been shown next.
  Ticker(const Context& context, Player& player, Ads& ads, const BlindLayout& layout, Group& bar,
         Group& badges, std::vector<std::string> tips);

  void scroll(Milliseconds dt);

  void add(TickerItem item);
  void addOfflineLine(std::string text);
  void queueFriendsEvents();

  TickerQueue& queue() { return queue_; }
  TickerBadges& badges() { return badges_; }
  std::optional<std::string> text() const;

private:
  void addStrip(const BlindLayout& layout, Group& bar);
  void finishPass();
  void showActiveLine();
  /// Shows the picture that heads the line, if it has one, and gives the room that it takes.
  double showTitle(const TickerItem& item);

  const Context& context_;
  Player& player_;
  TickerQueue queue_;
  TickerBadges badges_;
  Vec2 stripSize_;
  Ref<Group> line_;  // Its origin is the line's left end, and the strip's middle is at 0.
  Ref<ShadowText> label_;
  Owned<Image> title_;
  double lineWidth_ = 0;
};

}  // namespace vantoro
