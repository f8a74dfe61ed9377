#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "overlay/bubbles/bubbleId.hpp"
#include "platform/core/geometry.hpp"
#include "platform/display/scope.hpp"

namespace vantoro {

class ShadowText;
struct Context;

/// The picture of one notification bubble. It cannot be seen or pressed until it has grown in.
class Bubble {
public:
  static constexpr double size = 198;

  Bubble(const Context& context, Group& parent, BubbleId id, Vec2 position);

  const BubbleId& id() const { return id_; }
  /// What takes the press.
  const Ref<Image>& face() const { return face_; }

  /// An achievement also chimes, and from then on nudges the player every few seconds.
  void growIn(Milliseconds delay);
  /// Shows it at once, and without a sound.
  void appear();
  void setText(std::string_view text);
  void jumpTo(Vec2 position);
  void slideTo(Vec2 position, Milliseconds delay);
  const Vec2& home() const { return home_; }

  void fadeOut(std::function<void()> onGone);
  bool isLeaving() const { return isLeaving_; }

private:
  void addFace();
  void addDownloadFace();
  void startNudging();
  void settleAt(double x);
  /// An achievement's picture is held only while the bubble is at `y` on the screen, since the
  /// column may reach far below it.
  void holdPictureWhereSeen(double y);

  const Context& context_;
  BubbleId id_;
  Vec2 home_;            ///< Where it rests, or is on its way to.
  std::string picture_;  ///< An achievement's own.
  bool isLeaving_ = false;
  Owned<Group> group_;
  Ref<Image> face_;
  Ref<ShadowText> label_;
  Task nudge_;
  Task slide_;
  Scope scope_;
};

}  // namespace vantoro
