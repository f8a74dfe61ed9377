/*
 * Flips an on/off value by tap or by key and keeps two pictures, a back and a knob, in step with
 * it. Both inputs end in touch(), which changes the value first, since the colours and the knob's
 * place are computed from it, then animates and finally tells the owner.
 */
#include "shared/widgets/switch.hpp"

#include "platform/input/input.hpp"
#include "platform/platform.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

/// How much smaller than the back's height the knob is, and how far inside its ends it rests.
constexpr double knobShortfall = 31;
constexpr double knobInset = 17;

}  // namespace

Switch::Switch(const Context& context, Group& parent, Options options)
    : context_(context), options_(std::move(options)), scope_(context.scheduler) {
  const double knobSide = options_.size.y - knobShortfall;
  group_ = parent.add<Group>({.position = options_.position, .name = options_.name});
  back_ = group_->add<Image>(
      {.file = "images/switch_back.png", .size = options_.size, .color = backColor()});
  knob_ = group_->add<Image>({.file = "images/switch_button.png",
                              .size = Vec2{knobSide, knobSide},
                              .position = {knobX(), 0},
                              .color = knobColor()});

  onPress(*group_, [this] { touch(); });
  scope_.listen(context.platform.input.keyEvents, [this](const KeyEvent& key) {
    const bool isPress = key.keyName == "center" || key.keyName == "5";
    if (hasCursor && isPress && key.phase == KeyPhase::down) touch();
  });
}

void Switch::touch(bool silent) {
  // A locked switch keeps its value and does not call back, but its sound plays even for a silent
  // call.
  if (!options_.isActive) {
    if (options_.playDefaultSFX) context_.sound.play(Sfx::locked);
    return;
  }
  options_.value = !options_.value;
  if (options_.playDefaultSFX) buttonPress(context_);

  back_->cancelTransitions();
  scope_.transition(back_, {.color = backColor(), .time = 300ms});
  knob_->cancelTransitions();
  scope_.transition(knob_, {.x = knobX(), .time = 200ms});
  knob_->color = knobColor();

  // The callback is copied and called last because it may destroy the switch, and options_ with
  // it; nothing after the call may use a member.
  if (const auto callback = options_.onPress; callback && !silent) callback(value());
}

double Switch::knobX() const {
  // Measured from the middle of the group. At the default size of 256 by 140 the knob is 109 wide,
  // so it rests (256 - 109) / 2 - 17 = 56.5 to either side.
  const double reach = (options_.size.x - (options_.size.y - knobShortfall)) / 2 - knobInset;
  return value() ? reach : -reach;
}

Color Switch::backColor() const {
  return value() ? options_.trueColor : options_.falseColor;
}

Color Switch::knobColor() const {
  return value() ? options_.toggleOnColor : options_.toggleOffColor;
}

}  // namespace vantoro
