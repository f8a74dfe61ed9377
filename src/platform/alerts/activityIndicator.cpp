/*
 * Lays a dimmer and a turning wheel over the game and blocks its touches. setShown() builds the
 * view afresh each time it is shown and drops it when hidden, so view_ doubles as the flag that
 * isShown() reads.
 */
#include "platform/alerts/activityIndicator.hpp"

#include "platform/display/display.hpp"

namespace vantoro {
namespace {

constexpr int spokeCount = 12;
constexpr Vec2 spokeSize{18, 56};
constexpr double hubRadius = 52;
constexpr Milliseconds tick = 80ms;

}  // namespace

ActivityIndicator::ActivityIndicator(Stage& stage, Scheduler& scheduler)
    : stage_(stage), scope_(scheduler) {}

ActivityIndicator::~ActivityIndicator() = default;

void ActivityIndicator::setShown(bool isShown) {
  if (isShown == this->isShown()) return;
  // The callbacks go before the view, because the one that runs every frame uses view_.
  scope_.clear();
  view_.reset();
  if (!isShown) return;

  view_ = stage_.systemLayer().add<Group>({.name = "activityIndicator"});
  view_->toBack();  // An alert must stay answerable.
  view_->blockTouches();
  const auto dimmer = view_->add<Rect>({.color = Color::black(0.45)});
  const auto wheel = view_->add<Group>();
  for (int index = 1; index <= spokeCount; ++index) {
    const double share = static_cast<double>(index) / spokeCount;
    // The anchor lies 52 below the spoke's lower end, at 108 / 56 of its height, so rotation
    // swings the spoke around the hub.
    const auto spoke = wheel->add<Rect>({.size = spokeSize,
                                         .anchor = {0.5, 1 + hubRadius / spokeSize.y},
                                         .color = Color::white(0.15 + 0.85 * share),
                                         .cornerRadius = spokeSize.x / 2});
    spoke->rotation = 360 * share;
  }

  const auto cover = [this, dimmer] {
    view_->setPosition(stage_.metrics().visibleBounds().center());
    dimmer->setSize(stage_.metrics().actualSize);
  };
  cover();
  scope_.everyFrame([cover](const FrameEvent&) { cover(); });
  // Each tick turns the wheel by exactly one spoke, 30 degrees, so the bright end seems to travel
  // round, once in 960 ms.
  scope_.every(tick, [wheel] { wheel->rotation += 360.0 / spokeCount; });
}

}  // namespace vantoro
