#include "progression/wheel/wheelView.hpp"

#include <fmt/format.h>

#include "platform/device/screen.hpp"
#include "platform/platform.hpp"
#include "progression/popups/popupParts.hpp"
#include "progression/wheel/wheelMotion.hpp"
#include "progression/wheel/wheelPrizes.hpp"
#include "shared/state/gameGroups.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr Vec2 frameSize{1327.5, 1067.5};
constexpr Vec2 logoSize{480, 457.5};
constexpr double hubRadius = 320;
constexpr double resultFontSize = 110;
constexpr double resultMargin = 40;
/// Tints the still, so that the wheel stands out from it.
constexpr Color houseLightsDown = Color::grey(0.6);

void cover(Shape& shape, const VisibleArea& screen) {
  shape.setPosition(screen.center());
  shape.setSize(screen.size());
}

/// The picture edition has wedges of its own; where it ships without one, the common one serves.
std::string wedgePicture(const Context& context, const WheelPrize& prize) {
  const auto file = [](std::string_view name) {
    return fmt::format("images/UI_Wheel_Wedge_{}.png", name);
  };
  const bool hasOwn = context.unique.is(EditionKey::fenwarra) &&
                      context.stage.pictureSize(file(prize.pictureEditionPicture));
  return file(hasOwn ? prize.pictureEditionPicture : prize.picture);
}

}  // namespace

WheelView::WheelView(const Context& context, double scale)
    : context_(context), diameter_(2 * frameSize.x * scale), scope_(context.scheduler) {
  root_ = context.stage.root().add<Group>({.name = "wheel"});
  takeStill();
  scope_.transition(still_, {.color = houseLightsDown, .time = context.globals.popupTransOnTime});
  blocker_ = root_->add<Rect>();
  blocker_->isVisible = false;
  blocker_->isHitTestable = true;
  blocker_->blockTouches();
  cover(*blocker_, context.screen);
  addWheel(scale);

  const Vec2 rest = restingPlace();
  wheel_->setPosition({context.screen.minVisX - diameter_ / 2, rest.y});
  scope_.transition(wheel_, {.x = rest.x,
                             .time = context.globals.popupTransOnTime,
                             .easing = context.globals.popupTransOnEasing});

  // A frame later, once the venue and the bar have taken their new places for the still.
  const auto refitSoon = [this](auto...) {
    refitting_.cancel();
    refitting_ = scope_.after(0ms, [this] { refit(); });
  };
  scope_.listen(context.screen.orientationChanged, refitSoon);
  scope_.listen(context.platform.screen.resized, refitSoon);
}

WheelView::~WheelView() {
  hideVenue(false);
}

void WheelView::turnTo(double rotation) const {
  disc_->rotation = hub_->rotation = rotation;
}

void WheelView::showResult(std::string message, std::function<void()> onDismissed) {
  message_ = std::move(message);
  dimmer_ = root_->add<Rect>({.color = Color::black(0.4)});
  dimmer_->alpha = 0;
  dimmer_->isHitTestable = true;
  onPress(*dimmer_, std::move(onDismissed));
  scope_.transition(dimmer_, {.alpha = 1, .time = 500ms});

  result_ = root_->add<Group>({.position = {context_.screen.W, 0}, .name = "wheelResult"});
  layOutResult();
  scope_.transition(result_, {.x = 0,
                              .time = context_.globals.popupTransOnTime,
                              .easing = context_.globals.popupTransOnEasing});
}

void WheelView::slideOut(std::function<void()> onGone) {
  isLeaving_ = true;
  Tween slide{.x = context_.screen.W,
              .time = context_.globals.popupTransOffTime,
              .easing = context_.globals.popupTransOffEasing};
  scope_.transition(still_, {.color = Color::white(), .time = slide.time});
  scope_.transition(dimmer_, {.alpha = 0, .time = slide.time});
  if (result_) result_->cancelTransitions();
  scope_.transition(result_, slide);
  slide.x = wheel_->x - context_.screen.W;
  slide.onComplete = std::move(onGone);
  scope_.transition(wheel_, std::move(slide));
}

void WheelView::addWheel(double scale) {
  wheel_ = root_->add<Group>();
  disc_ = wheel_->add<Group>({.name = "wheelDisc"});
  for (int wedge = 1; wedge <= wedgeCount; ++wedge) {
    const auto picture = disc_->add<Image>({.file = wedgePicture(context_, wheelPrize(wedge)),
                                            .size = wheelSize::wedge * scale,
                                            .anchor = {0, 0.5}});
    picture->rotation = wedge * wedgeAngle;
  }
  dragCircle_ = disc_->add<Circle>({.radius = wheelSize::dragRadius * scale});
  dragCircle_->isVisible = false;
  dragCircle_->isHitTestable = true;
  dragCircle_->blockTouches();

  wheel_->add<Image>(
      {.file = "images/UI_Wheel_Frame.png", .size = frameSize * scale, .anchor = {0, 0.5}});
  hub_ = wheel_->add<Group>();
  hub_->add<Circle>({.radius = hubRadius * scale, .color = context_.images.logoColor});
  if (!context_.unique.is(EditionKey::talbrisk)) {
    hub_->add<Image>({.frame = context_.mainSheet.frame("hs_logo"), .size = logoSize * scale});
  }
}

void WheelView::takeStill() {
  hideVenue(false);
  root_->isVisible = false;
  const Capture capture = context_.stage.captureScreen();
  root_->isVisible = true;
  hideVenue(true);

  still_ = root_->add<Image>({.texture = capture.texture,
                              .size = capture.bounds.size(),
                              .position = capture.bounds.center()});
  still_->toBack();
}

void WheelView::hideVenue(bool isHidden) {
  if (isHidden) venue_ = context_.gameGroups.getGameGroup();
  if (venue_) venue_->isVisible = !isHidden;
}

void WheelView::refit() {
  takeStill();
  still_->color = houseLightsDown;
  cover(*blocker_, context_.screen);
  if (isLeaving_) return;
  wheel_->cancelTransitions();
  wheel_->setPosition(restingPlace());
  if (result_) layOutResult();
}

// The centre stands on the left edge or, where the screen is wide enough, a little way in.
Vec2 WheelView::restingPlace() const {
  const VisibleArea& screen = context_.screen;
  return {screen.minVisX + std::max(0.0, (screen.W - diameter_) / 2), screen.centerY};
}

void WheelView::layOutResult() {
  const VisibleArea& screen = context_.screen;
  cover(*dimmer_, screen);
  result_->removeChildren();

  const Vec2 size{0.8 * context_.globals.CWp - 0.03 * screen.W, 0.8 * context_.globals.CHp / 2.7};
  const double besideWheel = std::min((restingPlace().x + diameter_ / 2 + screen.maxVisX) / 2,
                                      screen.maxVisX - resultMargin - size.x / 2);
  // Beside or below the winning wedge, which stays in sight.
  const double belowWedge =
      std::min(screen.centerY + frameSize.y / 2, screen.maxVisY - resultMargin - size.y);
  const Vec2 centre = screen.isLandscape() ? Vec2{besideWheel, screen.centerY}
                                           : Vec2{screen.centerX, belowWedge + size.y / 2};
  const Vec2 face = centre - Vec2{0, 15};
  const double corner = 0.01 * screen.W;
  const Color color = context_.images.logoColor;
  result_->add<Rect>(
      {.size = size, .position = centre, .color = Color::black(0.3), .cornerRadius = corner});
  result_->add<Rect>({.size = size,
                      .position = face,
                      .cornerRadius = corner,
                      .fill = Gradient{color, color.shaded(0.5)}});
  addLabel(*result_, {.text = message_,
                      .font = context_.images.fontsRaw.OSReg,
                      .size = resultFontSize,
                      .position = centre,
                      .wrapWidth = 0.9 * size.x});
}

}  // namespace vantoro
