#pragma once

#include <functional>
#include <optional>

#include "platform/core/signal.hpp"
#include "platform/display/group.hpp"
#include "platform/display/scope.hpp"
#include "platform/display/shape.hpp"

namespace vantoro {

/// A window onto taller content, which a finger drags and flings; the ends give and spring back.
/// It has no background, and keeps the touches within its box from what lies behind.
///
/// Objects in it take touches as usual. When a finger that one of them handled goes on to drag up
/// or down, that object's touch is cancelled and the view scrolls.
class ScrollView : public Container {
public:
  struct Options {
    Scheduler& scheduler;
    Vec2 size;
    Vec2 position;
    Vec2 anchor{0.5, 0.5};
    /// By default as far down as the content reaches, plus `bottomPadding`.
    std::optional<double> contentHeight;
    double bottomPadding = 0;
    bool showsScrollBar = false;  ///< Only while it moves.
  };
  ScrollView(Stage& stage, const Options& options);

  /// What scrolls. Its origin starts at the top left corner of the view.
  Group& content() const { return *content_; }

  /// How far the content has moved down: 0 at its top, and minOffset() at its end.
  double offset() const { return content_->y; }
  /// Never positive.
  double minOffset() const;
  /// Moves to an offset, beyond the ends too; at once when there is no time. A touch or another
  /// call ends the move without `onComplete`.
  void scrollTo(double offset, Milliseconds time = 0ms, std::function<void()> onComplete = {});

  /// While set, a finger does not scroll it.
  bool isLocked = false;

  /// A finger that dragged it has let go, at the offset where it did.
  Signal<> released;

protected:
  bool claimsDrag(const TouchEvent& event) override;
  void retire() override;

private:
  struct Drag {
    TouchId id;
    double fingerY;
    double freeOffset;  ///< Where the content would be if the ends did not hold it back.
    Milliseconds movedAt;
  };

  bool handleTouch(const TouchEvent& event);
  void beginDrag(const TouchEvent& event);
  void follow(const TouchEvent& event);
  void letGo(const TouchEvent& event);
  void coast();
  void setOffset(double offset);
  void rest();

  Ref<Rect> touchArea_;
  Ref<Group> content_;
  Ref<Rect> bar_;
  std::optional<double> contentHeight_;
  double bottomPadding_;
  std::optional<Drag> drag_;
  double endOffset_ = 0;  // minOffset() as the motion began; measuring it walks the content.
  double speed_ = 0;      // Units a frame.
  Scope motion_;
};

}  // namespace vantoro
