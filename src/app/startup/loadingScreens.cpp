/*
 * Chains the pictures through their transitions: the end of one picture's fade-out calls
 * `showPicture` with the next index, and the index past the last picture ends the show.
 */
#include "app/startup/loadingScreens.hpp"

#include "shared/state/gameConfig.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {

LoadingScreens::LoadingScreens(Context& context, std::function<void()> onDone)
    : context_(context),
      onDone_(std::move(onDone)),
      fadeTime_(context.config.isSimulator ? 50ms : 500ms),
      group_(context.stage.root().add<Group>({.name = "loadingScreens"})),
      cover_(group_->add<Rect>()),
      scope_(context.scheduler) {
  layOut();
  cover_->alpha = 0;
  scope_.transition(cover_, {.alpha = 1, .time = fadeTime_});
  showPicture(0);
}

void LoadingScreens::layOut() {
  const Bounds screen = context_.stage.metrics().visibleBounds();
  group_->setPosition(screen.center());
  cover_->setSize(screen.size());
}

void LoadingScreens::showPicture(std::size_t index) {
  const auto& pictures = context_.images.loadingScreens;
  if (index == pictures.size()) {
    onDone_();
    // `onDone_` may have put new things on the stage, such as the splash. The cover has to lie
    // above them for its fade to reveal them.
    group_->toFront();
    scope_.transition(cover_,
                      {.alpha = 0, .time = fadeTime_, .onComplete = [this] { group_->remove(); }});
    return;
  }
  const auto picture =
      group_->add<Image>({.file = pictures[index].name, .size = pictures[index].size});
  picture->alpha = 0;
  scope_.transition(picture, {.alpha = 1, .time = fadeTime_});
  // With a fade of 500 ms the picture is fully in at 500, begins to go at 1500 and is gone at
  // 2000, when the next one starts.
  scope_.transition(
      picture, {.alpha = 0, .time = fadeTime_, .delay = 3 * fadeTime_, .onComplete = [this, index] {
                  showPicture(index + 1);
                }});
}

}  // namespace vantoro
