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

SlidingLayer::SlidingLayer(const Context& context, const Overlay& overlay, Popup::Options options)
    : context_(context), overlay_(overlay), popup_(context) {
  options.dim = 1;
  options.dimTime = shadeTime;
  options.dimFadesOut = true;
  options.dimOutTime = shadeTime;
  options.dimEasing = easing::linear;
  options.dimColor = Color::white();
  options.dimFill = shadeFill;
  options.placeDim = [this](Rect& shade) { placeShade(shade); };
  // Whoever opens the question lays it out, and follows the turns of the screen.
  options.onTurn = Popup::OnTurn::nothing;
  options.slideIn = {.by = 1, .time = QuestionRules::slideInTime, .easing = easing::outExpo};
  options.slideOut = {.by = -1, .time = QuestionView::slideOutTime, .easing = easing::outExpo};
  options.slideVolume = slideVolume;
  popup_.open(std::move(options));
}

void SlidingLayer::layOut() {
  if (popup_.dim()) placeShade(*popup_.dim());
}

void SlidingLayer::placeShade(Rect& shade) const {
  const VisibleArea& screen = context_.screen;
  shade.anchor = {0, 0};
  shade.setPosition({screen.minVisX, questionAreaTop(context_, overlay_)});
  shade.setSize({screen.W, screen.maxVisY - shade.y});
}

void SlidingLayer::slideOut() {
  popup_.close();
}

}  // namespace vantoro
