/*
 * Measures the frame rate over blocks of 30 frames and shows it with the peak memory on a plate
 * that is refreshed by a repeating timer.
 */
#include "app/developer/frameMeter.hpp"

#include <fmt/format.h>
#include <sys/resource.h>

#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr int framesPerRefresh = 30;
constexpr Vec2 plateSize{900, 110};

double peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in kilobytes, so 204800 becomes 200 MB.
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

FrameMeter::FrameMeter(Context& context) : context_(context), scope_(context.scheduler) {}

void FrameMeter::create() {
  group_ = context_.stage.root().add<Group>({.name = "frameMeter"});
  group_->isVisible = false;
  group_->add<Rect>({.size = plateSize, .color = Color::black(0.6), .cornerRadius = 20});
  label_ = group_->add<Text>({.fontSize = 60});
  lastRefresh_ = std::chrono::steady_clock::now();
  scope_.every(framesPerRefresh * frameDuration, [this] { refresh(); });
}

void FrameMeter::refresh() {
  // Game time never falls behind, so the rate needs the machine's own clock.
  const auto now = std::chrono::steady_clock::now();
  // The start of the span moves on even while the plate is hidden, so the first figure after
  // showing it covers one block and not the hidden time. A block that took 0.5 s reads as 60 fps.
  const std::chrono::duration<double> span = now - std::exchange(lastRefresh_, now);
  if (!group_->isVisible) return;

  label_->setText(
      fmt::format("{:.0f} fps, peak {:.0f} MB", framesPerRefresh / span.count(), peakMegabytes()));
  group_->setPosition({context_.screen.centerX, context_.screen.minVisY + plateSize.y / 2});
  group_->toFront();
}

}  // namespace vantoro
