/*
 * Moves the host on and off the stage and runs his gestures. isPlaying_ is the state the rest
 * follows: orientationChange() derives place, scale and visibility from it, both when the screen
 * turns and at the start and end of an appearance. slideIn() lets playAnimation() put him in the
 * middle, then moves him out to the left and starts the slide. stopAnimation() clears isPlaying_
 * first and hides him when the slide out is done.
 */
#include "venue/host/pemble.hpp"

#include "platform/display/skeleton.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr double offStage = 1250;
constexpr double portraitScale = 1.35;
constexpr double landscapeScale = 1.1;

constexpr std::array gestureCycle{"chat_01", "point_01", "wave_01", "shrug_01"};

/// The seconds that the animation of a row takes to fade into that of a column.
constexpr std::array animations{"chat_01", "wave_01", "shrug_01", "wave_02", "point_01"};
// Rows and columns follow the order of `animations`, not that of gestureCycle, so a new name needs
// both a row and a column. Row 3, column 0 means that wave_02 takes 3 seconds to fade into
// chat_01, while the 0 in row 1 switches from wave_01 to chat_01 without a fade.
constexpr std::array<std::array<double, animations.size()>, animations.size()> mixSeconds{{
    {1, 1, 1, 2, 2},
    {0, 1, 1, 2, 2},
    {1, 1, 1, 2, 2},
    {3, 1.5, 1.4, 1, 2},
    {2, 1.5, 1.4, 1.4, 1},
}};

}  // namespace

Pemble::Pemble(const Context& context)
    : context_(context),
      group_(context.stage.root().add<Group>({.name = "pemble"})),
      skeleton_(group_->add<Skeleton>(
          {.file = "skeleton.json",
           .sheet = "images/pemble_v003.png",
           .skin = context.unique.is(EditionKey::fenwarra) ? "Fenwarra" : "default"})),
      scope_(context.scheduler) {
  for (std::size_t from = 0; from < animations.size(); ++from) {
    for (std::size_t to = 0; to < animations.size(); ++to) {
      skeleton_->setMix(animations.at(from), animations.at(to), 1s * mixSeconds.at(from).at(to));
    }
  }
  // Steps through the gestures and wraps from index 3 to 0. The position is not reset between
  // appearances, so the cycle carries on where it stopped.
  skeleton_->onLoopComplete([this] {
    cyclePosition_ = (cyclePosition_ + 1) % gestureCycle.size();
    skeleton_->play(gestureCycle.at(cyclePosition_));
  });

  group_->isVisible = false;
  scope_.listen(context.screen.orientationChanged, [this](Orientation) { orientationChange(); });
}

double Pemble::startX() const {
  return context_.screen.minVisX - offStage;
}

void Pemble::slideIn() {
  // Must come before the lines below: it ends in the middle at full opacity with transitions
  // cancelled, which would undo the start of the slide.
  playAnimation();
  group_->x = startX();
  group_->alpha = 0;
  group_->toFront();
  scope_.transition(group_, {.x = context_.screen.centerX,
                             .alpha = 1,
                             .time = context_.config.popupTransOnTime,
                             .easing = context_.config.popupTransOnEasing});
}

void Pemble::playAnimation() {
  // Set before orientationChange(), which would otherwise hide him and stop the skeleton.
  isPlaying_ = true;
  orientationChange();
  skeleton_->play("point_01");
  // Drops the old frame task, so that a repeated call does not advance the skeleton twice per
  // frame.
  frames_.cancel();
  frames_ = scope_.everyFrame([this](const FrameEvent& frame) { skeleton_->advance(frame.delta); });
}

void Pemble::stopAnimation() {
  // A second call while he is leaving returns here and does not restart the slide. The frame task
  // runs on until the slide completes, which keeps the wave moving.
  if (!std::exchange(isPlaying_, false)) return;

  skeleton_->play("wave_01");
  group_->cancelTransitions();
  scope_.transition(group_, {.x = context_.screen.maxVisX + offStage,
                             .time = context_.config.popupTransOffTime,
                             .easing = context_.config.popupTransOffEasing,
                             .onComplete = [this] { orientationChange(); }});
}

// Puts him where he belongs, without a slide.
void Pemble::orientationChange() {
  const VisibleArea& screen = context_.screen;
  // A slide still under way would pull him back to coordinates of the old screen. If the screen
  // turns while he is leaving, he vanishes at once, since isPlaying_ is already false.
  group_->cancelTransitions();
  group_->alpha = 1;
  group_->setPosition({isPlaying_ ? screen.centerX : startX(), screen.maxVisY});
  group_->setScale(screen.isLandscape() ? landscapeScale : portraitScale);
  group_->isVisible = isPlaying_;
  if (!isPlaying_) {
    skeleton_->stop();
    frames_.cancel();
  }
}

}  // namespace vantoro
