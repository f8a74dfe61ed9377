#pragma once

#include <functional>
#include <string>

#include "platform/display/group.hpp"
#include "platform/display/scope.hpp"

namespace vantoro {

struct Context;

/// The on/off switch of the settings page. Its pictures go when it is destroyed.
class Switch {
public:
  struct Options {
    std::string name = "default";
    bool value = false;
    Vec2 position;
    Vec2 size{256, 140};
    Color trueColor{0, 1, 0};  ///< Of the back.
    Color falseColor;
    Color toggleOnColor;  ///< Of the knob.
    Color toggleOffColor;
    bool isActive = true;
    bool playDefaultSFX = true;
    std::function<void(bool value)> onPress;  ///< It may destroy the switch.
  };

  Switch(const Context& context, Group& parent, Options options);

  bool value() const { return options_.value; }
  /// Acts as a tap does; `silent` leaves out the call of `onPress`.
  void touch(bool silent = false);

  const Ref<Group>& group() const { return group_.ref(); }

  /// Set by the remote's cursor. While it is, the keys "center" and "5" flip the switch.
  bool hasCursor = false;

private:
  double knobX() const;
  Color backColor() const;
  Color knobColor() const;

  const Context& context_;
  Options options_;
  Owned<Group> group_;
  Ref<Image> back_;
  Ref<Image> knob_;
  Scope scope_;
};

}  // namespace vantoro
