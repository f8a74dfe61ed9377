#pragma once

#include <optional>
#include <vector>

#include "platform/display/group.hpp"
#include "shared/effects/pointer.hpp"

namespace vantoro {

class HeaderItems;

/// What goes with the host's words on energy: the bar's tokens shining through the dimmer, a large
/// one in the bubble, and a hand that points at them.
class TokenLesson {
public:
  /// Copies all the bar's tokens but the last, which the coming question costs.
  TokenLesson(const Context& context, const HeaderItems& headerItems);

  /// Adds the icon, at this point of the bubble's group, and the hand.
  void pointOut(Group& bubble, Vec2 iconPosition);
  void removeIcon() { icon_.reset(); }
  /// Puts the icon, if there is one, at this point of the bubble's group.
  void moveIcon(Vec2 iconPosition);
  /// Follows the bar's tokens, which move when the screen turns.
  void followBar();

private:
  void point(Vec2 position);

  const Context& context_;
  const HeaderItems& headerItems_;
  Owned<Group> group_;
  std::vector<Ref<Image>> copies_;
  Owned<Image> icon_;
  std::optional<Pointer> pointerHand_;
  Vec2 pointedAt_;
};

}  // namespace vantoro
