#pragma once

#include "platform/display/group.hpp"
#include "platform/display/shape.hpp"

namespace vantoro {

struct Context;

/// The legends at the foot of a television's screen that say which key does what. They stand in
/// the bottom right corner, which the venue's close-ups leave free for them (`area`); the back
/// key's says "Zoom Out" in a close-up of the venue and "Back / Cancel" in the menu.
class KeyHints {
public:
  struct Situation {
    bool isInPlay = false;  ///< No question, pop-up or splash is in the way.
    bool canZoomOut = false;
    bool isBlindLowered = false;
  };

  explicit KeyHints(const Context& context);

  /// One frame of their fading.
  void update(const Situation& situation);
  /// At once. Those that are still wanted fade in again.
  void hide();
  /// What all four take, shown or not, for the screen as they were last laid out for.
  Bounds area() const;

private:
  void layOut();

  const Context& context_;
  Owned<Group> group_;
  Ref<Group> zoomOut_;
  Ref<Group> menu_;
  Ref<Group> back_;
  Ref<Group> select_;
  Ref<Rect> legend_;
};

}  // namespace vantoro
