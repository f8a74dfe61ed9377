#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "overlay/bubbles/bubbleOrder.hpp"
#include "platform/core/geometry.hpp"
#include "platform/display/scope.hpp"

namespace vantoro {

class Bubble;
class MenuOverlay;
class OverlayHost;
struct Context;

/// The column of round bubbles at the right edge of the screen. Each announces one thing (a daily
/// challenge, new scores, a download or an achievement) and acts when it is pressed.
class NotificationBubbles {
public:
  NotificationBubbles(Context& context, MenuOverlay& menuOverlay, OverlayHost& host);
  ~NotificationBubbles();

  /// Makes the column's group anew, with the bubbles that are listed, for the caller to put into
  /// its scene.
  Ref<Group> init();

  /// Asks for a bubble, which the next checkForBubbles() makes. `cancelCallback` stops a download.
  void queue(BubbleId id, std::function<void()> cancelCallback = {});
  void checkForBubbles();
  /// Makes a bubble at once or, for the scores, once the network has answered. Nothing is made for
  /// one that is listed already, nor for an achievement that the edition lacks.
  void createBubble(const BubbleId& id, std::function<void()> cancelCallback = {});

  void removeOne(const BubbleId& id);
  void removeAll();
  /// A challenge's seats left, or a download's percentage.
  void setText(const BubbleId& id, std::string_view text);
  void hideBubbles();
  void showBubbles();

  /// In the column's order, those that have not grown in yet included. Of the achievements only the
  /// one that is shown: the others wait until it has been pressed.
  const std::vector<BubbleId>& ids() const { return order_.ids(); }
  /// In the same order, the picture of each that takes its press.
  std::vector<Ref<DisplayObject>> getBubbles() const;

private:
  struct Entry {
    BubbleId id;
    std::function<void()> cancelCallback;
    std::unique_ptr<Bubble> bubble;  // Empty until there is a group to draw it in.
  };

  void add(Entry request);
  bool showsAchievement() const;
  Bubble& draw(Entry& entry, int position);
  Bubble* find(const BubbleId& id) const;
  void fadeTo(double alpha);
  Vec2 slot(int position) const;
  /// Lays the whole column out in its order, from the top.
  /// From the position `from` of the column to its foot.
  void moveToPosition(bool instant, int from = 1);
  void tapBubble(const BubbleId& id);
  void explainChallenge(ChallengeKind kind);
  void offerToCancel(const BubbleId& download);

  Context& context_;
  MenuOverlay& menuOverlay_;
  OverlayHost& host_;
  std::vector<Entry> pending_;
  BubbleOrder order_;
  Owned<Group> group_;
  std::vector<Entry> entries_;
  std::deque<BubbleId> waitingAchievements_;  ///< Behind the one achievement that is shown.
  bool areScoresWanted_ = false;              // Not withdrawn while the network was being asked.
  Scope scope_;
};

}  // namespace vantoro
