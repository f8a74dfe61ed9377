/*
 * Takes a picture of the stage and saves it in steps spread over two pauses. It first hides the
 * caller's controls and the frame meter, captures, and lays the captured image over the stage. The
 * file is written after the first pause, and what was hidden comes back after the second.
 */
#include "screens/sharing/screenShot.hpp"

#include <fmt/format.h>

#include "platform/core/log.hpp"
#include "platform/display/display.hpp"
#include "player/shell.hpp"
#include "shared/device/gameClock.hpp"
#include "shared/state/context.hpp"

namespace vantoro {
namespace {

/// Between the capture and the save, and again before what was hidden comes back.
constexpr Milliseconds pause = 100ms;

}  // namespace

ScreenShot::ScreenShot(const Context& context, const Shell& shell)
    : context_(context), shell_(shell), scope_(context.scheduler) {}

void ScreenShot::save(Options options) {
  if (options.controls) options.controls->alpha = 0;
  if (options.filename.empty()) options.filename = defaultName();
  const Ref<Group> meter = shell_.performanceGroup();
  // The exchange hides the meter and notes whether it was showing, so a meter that was off already
  // stays off afterwards.
  const bool wasMeterShown = meter && std::exchange(meter->isVisible, false);

  const Capture capture = context_.stage.captureScreen();
  const auto still = context_.stage.root().add<Image>({.texture = capture.texture,
                                                       .size = capture.bounds.size(),
                                                       .position = capture.bounds.center()});
  still->name = "screenShot";

  scope_.after(pause, [this, capture, still, file = options.filename] {
    if (!context_.stage.save(capture, file))
      context_.log.write("Screen capture not saved: " + file);
    still->remove();
  });
  // Due at 200 ms, one pause after the save and the removal of the still, so neither the meter nor
  // the controls return under them.
  scope_.after(2 * pause, [meter, wasMeterShown, options] {
    if (wasMeterShown && !options.keepFPSHidden) meter->isVisible = true;
    if (options.controls) options.controls->alpha = 1;
  });
}

std::string ScreenShot::defaultName() const {
  const Vec2 pixels = context_.stage.metrics().pixelSize;
  return fmt::format("{}_{:.0f}x{:.0f}.png", context_.clock.offsetDate().format("%Y%m%d%H%M%S"),
                     pixels.x, pixels.y);
}

}  // namespace vantoro
