/*
 * Shows a wheel turning behind a still logo, over a dim that can hold back touches. The objects
 * are built on the first show() and only hidden by hide(), so later shows reuse them. The
 * orientation listener and the frame task both run through `scope_`.
 */
#include "shared/widgets/spinner.hpp"

#include "platform/display/display.hpp"
#include "shared/state/visibleArea.hpp"

namespace vantoro {
namespace {

constexpr Vec2 wheelSize{512, 512};
constexpr Vec2 logoDrop{0, 5};
// At 60 frames a second, a full turn takes four seconds.
constexpr double degreesAFrame = 1.5;

}  // namespace

Spinner::Spinner(Scheduler& scheduler, Stage& stage, const VisibleArea& screen, EditionKey edition)
    : stage_(stage), screen_(screen), edition_(edition), scope_(scheduler) {
  scope_.listen(screen.orientationChanged, [this](Orientation) { orientationUpdate(); });
}

void Spinner::show(Holds holds) {
  holds_ = std::move(holds);
  if (!group_) build();
  // Needed on each show: the dim is built without a size, and gets it here.
  orientationUpdate();
  group_->isVisible = true;
  group_->toFront();
  start();
}

void Spinner::hide() {
  if (group_) group_->isVisible = false;
  holds_ = {};
  stop();
}

void Spinner::start() {
  // A repeated show() must not start a second frame task, which would double the speed.
  if (!group_ || turning_.isActive()) return;
  turning_ = scope_.everyFrame([this](const FrameEvent&) {
    wheel_->rotation = flooredMod(wheel_->rotation + degreesAFrame, 360);
  });
}

void Spinner::build() {
  // An edition that ships without a picture of its own keeps the common one.
  const auto hasOwn = [&](EditionKey edition, std::string_view file) {
    // Both must hold: the edition matches and its picture is there.
    return edition_ == edition && stage_.pictureSize(file);
  };
  Image::Options wheel{.file = "images/spinner_wheel_256_fw.png", .size = wheelSize};
  if (!hasOwn(EditionKey::fenwarra, wheel.file)) wheel.file = "images/spinner_wheel_256.png";
  Image::Options logo{.file = "images/cricket_256.png", .size = wheelSize * 0.6};
  if (!hasOwn(EditionKey::talbrisk, logo.file)) {
    logo = {.file = "images/spinner_vantoro_256.png", .size = wheelSize * 0.7};
  }
  logo.position = logoDrop;

  group_ = stage_.root().add<Group>({.name = "spinner"});
  dimmer_ = group_->add<Rect>({.color = Color::black(0.3)});
  // `holds_` is looked up at each touch, so a later show() changes the rule without building
  // again. With none set every touch is taken; when it returns false the event is left unhandled.
  const auto takes = [this](Vec2 point) { return !holds_ || holds_(point); };
  dimmer_->onTouch([takes](const TouchEvent& event) { return takes(event.position); });
  dimmer_->onTap([takes](const TapEvent& event) { return takes(event.position); });
  wheel_ = group_->add<Image>(wheel);
  group_->add<Image>(logo);
}

void Spinner::orientationUpdate() {
  // The listener is in place from construction, so a turn may come before anything is built.
  if (!group_) return;
  group_->setPosition(screen_.center());
  dimmer_->setSize(screen_.size());
}

}  // namespace vantoro
