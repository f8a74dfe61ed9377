#pragma once

#include <string_view>

#include "platform/core/geometry.hpp"
#include "platform/display/ref.hpp"
#include "shared/kinds/infoPopupKind.hpp"

namespace vantoro {

struct Context;

/// The picture of the host's bubble, at the foot of the screen. It grows downwards with its text.
class SpeechBubble {
public:
  SpeechBubble(const Context& context, Group& parent, InfoPopupKind kind);

  void setText(std::string_view text);
  /// One frame of the way to the height that the text needs.
  void grow();
  /// From now on it reaches at least this far down, however short its text is.
  void keepRoom(double depth) { leastHeight_ = depth; }
  void layOut();

  /// Has its origin at the middle of the bubble's top edge, so that what is added stays in place.
  Group& group() const { return *group_; }
  const Text& text() const { return *text_; }
  /// In the group's frame.
  Bounds textBox() const;

private:
  double neededHeight() const;

  const Context& context_;
  Ref<Group> group_;
  Ref<Rect> shadow_;
  Ref<Rect> face_;
  Ref<Image> hook_;
  Ref<Text> text_;
  double leastHeight_ = 0;
};

}  // namespace vantoro
