#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "overlay/blind/tabScreen.hpp"
#include "platform/core/time.hpp"
#include "platform/display/group.hpp"
#include "platform/display/scope.hpp"
#include "screens/pages/pageServices.hpp"

namespace vantoro {

class PictureAhead;
class ScrollView;
class Text;
struct CatalogueEntry;
struct Context;
struct FriendsHistoryItem;
struct HistoryEvent;

/// The timeline page of the blind. A player logged in through the social network sees the feed:
/// what the friends who play and the player did lately, newest first, with how long ago and in
/// which edition; pulling the feed down asks the game server for newer events. Everyone else sees
/// the own history, which follows each event as it is saved.
class HistoryScreen : public TabScreen {
public:
  /// How far the feed must be pulled down to show its label, and to refresh on release.
  static constexpr double pullShows = 150;
  static constexpr double pullRefreshes = 300;

  HistoryScreen(const Context& context, const PageServices& services);
  ~HistoryScreen() override;

  void createScene(const PageArea& area) override;
  void exitScene() override;
  void blindDown(bool isDown) override;

  std::vector<Ref<DisplayObject>> getButtons() const override;
  std::optional<int> getCurrentIndex() const override { return cursorIndex_; }
  void scrollInDirection(ScrollDirection direction, int index,
                         std::function<void(bool hasMoved)> onDone) override;

  /// An event has been saved: the own history is drawn again while the page is open.
  void addPlayerHistory(const HistoryEvent& event);

  /// For tests: the feed's view, while the page is built.
  const ScrollView* feedView() const { return feed_.view.get(); }

private:
  enum class Board { feed, own };
  struct View {
    Ref<ScrollView> view;
    std::vector<Ref<DisplayObject>> targets;
    bool hasEggs = false;
  };

  Ref<ScrollView> makeView(double inset);
  void buildFeed();
  void drawFeed();
  void redrawFeed();
  void remakeFeedView();
  void drawOwn();
  Ref<Group> addRow(ScrollView& view, std::size_t index, const Color& barColor);
  /// A row's content, drawn in a later frame than its place. Its photo, if it has one, is decoded
  /// on another thread meanwhile.
  struct PendingRow {
    std::function<void()> draw;
    std::shared_ptr<const PictureAhead> photo;
    int frame = 0;  // When it was placed.
  };
  /// Places a row now and draws its content with `fill` from the next frame on, in order.
  void queueRow(View& board, std::size_t index, const Color& barColor,
                const std::optional<std::string>& photo,
                std::function<Ref<DisplayObject>(Group&)> fill);
  void drainRows(std::size_t count);
  Ref<DisplayObject> drawFeedRow(Group& group, const FriendsHistoryItem& item,
                                 const std::string& name, const std::optional<std::string>& photo,
                                 bool isOwn, const CatalogueEntry& edition, EpochTime now,
                                 bool isTalbrisk);
  Ref<DisplayObject> drawOwnRow(Group& group, const std::string& text,
                                const std::optional<std::string>& photo, bool isTalbrisk);
  void remakeOwnView();
  void checkPull();
  void placeEggsLater();
  View& current() { return board_ == Board::feed ? feed_ : own_; }

  const Context& context_;
  PageServices services_;
  Owned<Group> group_;
  Bounds page_;
  double rowHeight_ = 0;
  Board board_ = Board::own;
  View feed_;
  View own_;
  std::deque<PendingRow> pending_;  // Rows to draw, first first.
  int frame_ = 0;                   // Frames of this visit.
  Ref<Text> pullLabel_;             // Made at each drawing of the feed.
  bool hasMadePullLabel_ = false;   // Since the page was made.
  bool isReleaseSeen_ = false;
  bool isActive_ = false;
  bool isLowered_ = false;
  int cursorIndex_ = 1;
  Scope feedScope_;  // The request for newer events.
  Scope scope_;      // Of one visit.
};

}  // namespace vantoro
