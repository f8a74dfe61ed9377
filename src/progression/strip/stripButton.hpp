#pragma once

#include <functional>
#include <string_view>

#include "platform/core/geometry.hpp"
#include "platform/display/scope.hpp"
#include "progression/strip/stripButtonType.hpp"

namespace vantoro {

struct Context;

/// One round button of the strip, with whatever badge or arrows its type has. Its pictures go when
/// it is destroyed.
class StripButton {
public:
  /// The get-energy button is this many times as wide as it is high.
  static constexpr double wideButton = 1.45;

  StripButton(const Context& context, Group& parent, StripButtonType type,
              std::function<void()> onTap);

  StripButtonType cType() const { return type_; }
  /// Its slot, from 1 at the left.
  int priority() const;
  /// What is pressed.
  const Ref<Image>& face() const { return face_; }

  void place(Vec2 centre, double height);
  void setText(std::string_view text);
  void showBadge(bool isShown);

  void spin(bool dim);
  void stopSpin();

  /// `onGone` may destroy the button.
  void fadeOut(std::function<void()> onGone);
  bool isFadingOut() const { return isFadingOut_; }

private:
  void addReconnectParts(const Context& context);
  void addHelpBadge(const Context& context);

  StripButtonType type_;
  bool isFadingOut_ = false;
  Owned<Group> group_;
  Ref<Image> face_;
  Ref<Image> arrows_;
  Ref<Image> cover_;
  Ref<Group> badge_;
  Ref<Text> label_;
  Scope scope_;
};

}  // namespace vantoro
