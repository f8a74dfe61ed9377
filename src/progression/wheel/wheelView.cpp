#include "progression/wheel/wheelView.hpp"

#include <fmt/format.h>

#include "platform/device/screen.hpp"
#include "platform/display/displayMetrics.hpp"
#include "platform/platform.hpp"
#include "progression/popups/popupParts.hpp"
#include "progression/wheel/wheelMotion.hpp"
#include "progression/wheel/wheelPrizes.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/gameGroups.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/state/visibleArea.hpp"
#include "shared/widgets/popupBGClass.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr Vec2 frameSize{1327.5, 1067.5};
constexpr Vec2 logoSize{480, 457.5};
constexpr double hubRadius = 320;
/// How far right of the wheel's centre the middle of its blocker stands, as a share of the
/// upright screen's width, which is the blocker's.
constexpr double blockerShift = 0.31;
constexpr double resultFontSize = 110;
constexpr double resultMargin = 40;
constexpr double resultPadding = 10 * layoutUnit;
constexpr double resultGap = 8 * layoutUnit;  ///< Between the message and the close button.
constexpr double resultDim = 0.4;
constexpr double spinHintFontSize = 90;
constexpr Milliseconds spinHintFade = 300ms;
constexpr double spinHintOpacity = 0.75;
/// Tints the still, so that the wheel stands out from it.
constexpr Color houseLightsDown = Color::grey(0.6);

/// The picture edition has wedges of its own; where it ships without one, the common one serves.
std::string wedgePicture(const Context& context, const WheelPrize& prize) {
  const auto file = [](std::string_view name) {
    return fmt::format("images/UI_Wheel_Wedge_{}.png", name);
  };
  const bool hasOwn = context.unique.is(EditionKey::fenwarra) &&
                      context.stage.pictureSize(file(prize.pictureEditionPicture));
  return file(hasOwn ? prize.pictureEditionPicture : prize.picture);
}

/// As wide as the screen held upright allows beside its edges, and a little under a third as high.
Vec2 resultSize(const Context& context) {
  const VisibleArea& screen = context.screen;
  return {0.8 * screen.CWp - 0.03 * screen.W, 0.8 * screen.CHp / 2.7};
}

}  // namespace

WheelView::WheelView(const Context& context, double scale)
    : context_(context),
      scale_(scale),
      diameter_(2 * frameSize.x * scale),
      panel_(context),
      result_(context),
      scope_(context.scheduler) {
  root_ = context.stage.root().add<Group>({.name = "wheel"});
  takeStill();
  scope_.transition(still_, {.color = houseLightsDown, .time = context.config.popupTransOnTime});

  // It comes in from just beyond the left edge, where its centre stands on a narrow screen.
  const double start = context.screen.minVisX - diameter_ / 2;
  panel_.open({.parent = root_.ref(),
               // There is no way out but to spin it.
               .backSlot = Popup::BackSlot::none,
               // It moves a frame after a turn (refit).
               .onTurn = Popup::OnTurn::nothing,
               .slideIn = {.by = (start - restingPlace().x) / context.screen.W},
               .slideOut = {.by = -1},
               .claim = Cover::wheel,
               // Until the wheel has gone with its result.
               .keepsBlocker = true,
               .soundOnOpen = false,
               .soundOnClose = false,
               .layOut = [this, scale](Group& content) { addWheel(content, scale); }});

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

void WheelView::showResult(std::string message, std::function<void()> onClosing,
                           std::function<void()> onGone) {
  message_ = std::move(message);
  const auto pressBeside = [this] {
    buttonPress(context_);
    result_.close();
  };
  result_.open({.name = "wheelResult",
                .parent = root_.ref(),
                .dim = resultDim,
                .dimTime = 500ms,
                .dimFadesOut = true,
                .backSlot = Popup::BackSlot::backButtonFunction,
                // The wheel moves a frame after a turn, and the result with it (refit).
                .onTurn = Popup::OnTurn::nothing,
                // It joins the wheel, which came in from the left.
                .slideIn = {.by = 1},
                .soundOnOpen = false,
                .soundOnClose = false,
                .layOut = [this](Group& content) { layOutResult(content); },
                .onBack = pressBeside,
                .onBackdrop = pressBeside,
                .onClosing = std::move(onClosing),
                .onClosed = std::move(onGone)});
}

void WheelView::slideOut() {
  isLeaving_ = true;
  result_.close();
  panel_.close();
  scope_.transition(still_, {.color = Color::white(), .time = context_.config.popupTransOffTime});
}

void WheelView::addWheel(Group& content, double scale) {
  wheel_ = content.add<Group>();
  wheel_->setPosition(restingPlace());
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
  addSpinHint(content);
}

// Nothing else tells how the wheel is turned: it has no button, and half of it may be beyond the
// screen's edge. The hint stands where the result will, and goes once the wheel spins.
void WheelView::addSpinHint(Group& content) {
  spinHint_ = content.add<Group>({.name = "spinHint"});
  const auto label = addLabel(
      *spinHint_, {.text = context_.phrases(context_.screen.isTV ? "pressToSpin" : "swipeToSpin"),
                   .font = context_.images.fontsRaw.OSReg,
                   .size = spinHintFontSize,
                   .wrapWidth = 0.9 * resultSize(context_).x});
  const Vec2 size = label->size() + Vec2{2 * resultPadding, 2 * resultPadding};
  spinHint_
      ->add<Rect>({.size = size,
                   .color = Color::black(spinHintOpacity),
                   .cornerRadius = 0.01 * context_.screen.W})
      ->toBack();
  placeSpinHint();
}

void WheelView::placeSpinHint() const {
  if (spinHint_) spinHint_->setPosition(resultCentre(spinHint_->size()));
}

void WheelView::hideSpinHint() {
  if (!spinHint_ || spinHint_->alpha < 1) return;
  scope_.transition(spinHint_, {.alpha = 0, .time = spinHintFade});
}

void WheelView::takeStill() {
  // The still is this frame, which is drawn anyway, copied on the graphics device: drawing the
  // screen once more in the frame would cost as much as the frame itself. The wheel takes the
  // venue's place from the next frame on, when the copy shows.
  hideVenue(false);
  root_->isVisible = false;
  const DisplayMetrics& metrics = context_.stage.metrics();
  const Capture capture =
      context_.stage.captureNextFrame(metrics.visibleBounds().size() / metrics.contentScale);
  still_ = root_->add<Image>({.texture = capture.texture,
                              .size = capture.bounds.size(),
                              .position = capture.bounds.center()});
  still_->toBack();
  showing_.cancel();
  showing_ = scope_.after(0ms, [this] {
    root_->isVisible = true;
    hideVenue(true);
  });
}

void WheelView::hideVenue(bool isHidden) {
  if (isHidden) venue_ = context_.gameGroups.getGameGroup();
  if (venue_) venue_->isVisible = !isHidden;
}

void WheelView::refit() {
  takeStill();
  still_->color = houseLightsDown;
  if (isLeaving_) return;
  panel_.arrive();
  wheel_->setPosition(restingPlace());
  placeSpinHint();
  result_.rebuild();
}

// The centre stands on the left edge of an upright screen. A wide one centres the wheel's whole
// width: its wedges, its frame and the blocker behind it, as they stand unturned.
Vec2 WheelView::restingPlace() const {
  const VisibleArea& screen = context_.screen;
  if (!screen.isLandscape()) return {screen.minVisX, screen.centerY};
  const double left = std::min(-wheelSize::wedge.x * scale_, (blockerShift - 0.5) * screen.Wp);
  const double right = std::max(frameSize.x * scale_, (blockerShift + 0.5) * screen.Wp);
  const double shift = screen.focusMinVis == VisibleArea::Axis::y ? 0 : 2 * screen.flipShiftX;
  return {screen.W / 2 - (right - left) / 2 - shift, screen.centerY};
}

// Beside or below the winning wedge, which stays in sight.
Vec2 WheelView::resultCentre(Vec2 size) const {
  const VisibleArea& screen = context_.screen;
  const double besideWheel = std::min((restingPlace().x + diameter_ / 2 + screen.maxVisX) / 2,
                                      screen.maxVisX - resultMargin - size.x / 2);
  const double belowWedge =
      std::min(screen.centerY + frameSize.y / 2, screen.maxVisY - resultMargin - size.y);
  return screen.isLandscape() ? Vec2{besideWheel, screen.centerY}
                              : Vec2{screen.centerX, belowWedge + size.y / 2};
}

void WheelView::layOutResult(Group& content) {
  // As big as the buttons of the other pop-ups, whose panels are `popupSize` wide.
  const double buttonsPanel = context_.screen.popupSize;
  const Vec2 button = panelButtonSize(buttonsPanel);
  const Vec2 least = resultSize(context_);
  // Measured first, as the box is sized to hold it; it is brought to the front of the box below.
  auto label = addLabel(content, {.text = message_,
                                  .font = context_.images.fontsRaw.OSReg,
                                  .size = resultFontSize,
                                  .wrapWidth = 0.9 * least.x});
  // A longer message in another language makes the box taller rather than run over its button.
  const double contentHeight = label->size().y + resultGap + button.y;
  const Vec2 size{least.x, std::max(least.y, contentHeight + 2 * resultPadding)};

  const Vec2 centre = resultCentre(size);
  const PopupBGClass background(context_, content, {.size = size, .position = centre});
  // Like the dimmed screen around it, the box closes at a press.
  result_.closeOnPress(*background.panel);
  label->toFront();

  const double top = centre.y - contentHeight / 2;
  label->setPosition({centre.x, top + label->size().y / 2});
  const auto close = addPanelButton(context_, content, PanelButton::cross, buttonsPanel,
                                    {centre.x, top + contentHeight - button.y / 2});
  result_.closeOnPress(*close);
  result_.setMiscOptions({.buttons = {close}});
}

}  // namespace vantoro
