#include "questions/text/slidingLayer.hpp"

#include "questions/view/borrowedCovers.hpp"
#include "questions/view/questionLook.hpp"
#include "questions/view/questionView.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

// Solid at the top, where it hides the rest of the top bar; the venue glimmers through at the foot.
constexpr Gradient shadeFill{backdropColor, backdropColor.withAlpha(backdropOpacity)};
constexpr Milliseconds shadeTime = 400ms;

}  // namespace

SlidingLayer::SlidingLayer(const Context& context, const Overlay& overlay, std::string name)
    : context_(context),
      overlay_(overlay),
      root_(context.stage.root().add<Group>({.name = std::move(name)})),
      scope_(context.scheduler) {
  addScreenBlocker(context, *root_);
  shade_ = root_->add<Rect>({.anchor = {0, 0}, .fill = shadeFill});
  shade_->alpha = 0;
  content_ = root_->add<Group>({.position = {context.screen.W, 0}});

  context.sound.play(Sfx::popupSlide, {.volume = slideVolume});
  scope_.transition(shade_, {.alpha = 1, .time = shadeTime});
  scope_.transition(content_,
                    {.x = 0, .time = QuestionRules::slideInTime, .easing = easing::outExpo});
}

void SlidingLayer::layOut() {
  const VisibleArea& screen = context_.screen;
  shade_->setPosition({screen.minVisX, questionAreaTop(context_, overlay_)});
  shade_->setSize({screen.W, screen.maxVisY - shade_->y});
}

void SlidingLayer::slideOut() {
  scope_.clear();
  scope_.transition(shade_, {.alpha = 0, .time = shadeTime});
  scope_.transition(
      content_,
      {.x = -context_.screen.W, .time = QuestionView::slideOutTime, .easing = easing::outExpo});
}

}  // namespace vantoro
