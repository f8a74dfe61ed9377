/*
 * Shows the time left as two rectangles of the same shape, a track and a bar laid over it. The
 * constructor fixes the direction and the kind of fill once, and draw() then only scales, tints
 * and refills the bar. pointAt() works from the same bounds, so that other things can be placed
 * along the bar.
 */
#include "questions/picture/pictureTimerBar.hpp"

#include "platform/device/settings.hpp"
#include "platform/platform.hpp"
#include "questions/picture/filterWater.hpp"
#include "questions/picture/pictureLayout.hpp"
#include "questions/view/questionLook.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr Color barGreen = Color::bytes(0, 147, 0);
constexpr double liquidShare = 0.2;  // One copy of the liquid's picture, along the full bar.

}  // namespace

PictureTimerBar::PictureTimerBar(const Context& context, Group& parent, const PictureLayout& layout)
    : context_(context),
      bounds_(layout.timer),
      isUpright_(layout.isTimerUpright),
      isWater_(context.platform.settings.flag("waterTimerBar") &&
               context.stage.hasHighPrecisionShaders()) {
  // The anchor is the lower left corner, so a lying bar shrinks towards the left and an upright
  // one towards the bottom.
  const Rect::Options shape{.size = bounds_.size(),
                            .position = {bounds_.xMin, bounds_.yMax},
                            .anchor = {0, 1},
                            .color = context.images.logoColor};
  track_ = parent.add<Rect>(shape);
  bar_ = parent.add<Rect>(shape);
  bar_->name = "timerBar";
  if (isWater_) {
    // The effect has to be defined before the filter asks for it by name.
    defineWaterEffect(context.stage);
    bar_->setFilter(CustomFilter{.name = waterEffectName});
  }
  draw(1, 0);
}

void PictureTimerBar::draw(double share, double flash) {
  // An empty bar is hidden and left alone, which also keeps the division by `share` below from
  // meeting 0.
  bar_->isVisible = share > 0;
  if (!bar_->isVisible) return;
  (isUpright_ ? bar_->yScale : bar_->xScale) = share;
  bar_->color =
      timerBarColor(flash > 0 ? timerGreen : barGreen, context_.images.accentColor, flash);
  if (!isWater_) return;
  // The liquid keeps its size while the bar shrinks.
  const double copy = liquidShare / share;
  // The fill is scaled along with the bar, so the copy has to grow as the bar shrinks: at a share
  // of 0.5 it is 0.4 of the bar, still 0.2 of the full length.
  bar_->setFill(ImageFill{.file = "images/liquid3_blur_128.png",
                          .repeats = true,
                          .scale = {copy, 1},
                          .rotation = isUpright_ ? 90.0 : 0.0});
}

void PictureTimerBar::setTrackColor(Color color) {
  track_->color = color;
}

double PictureTimerBar::thickness() const {
  return isUpright_ ? bounds_.width() : bounds_.height();
}

Vec2 PictureTimerBar::pointAt(double share, double size) const {
  const double length = isUpright_ ? bounds_.height() : bounds_.width();
  // The lower limit keeps the thing from sticking out at the bar's start. With a length of 300 and
  // a size of 40, a share of 0.5 gives a centre at 130, and a share of 0.05 gives 20 instead of
  // -5.
  const double along = std::max(share * length, size) - size / 2;
  return isUpright_ ? Vec2(bounds_.center().x, bounds_.yMax - along)
                    : Vec2(bounds_.xMin + along, bounds_.center().y);
}

}  // namespace vantoro
