/*
 * Builds a button as a stack of display objects in one group: a soft shadow, a face with a relief,
 * a label over its own dark copy and, for some kinds, an icon and a counter badge. The kind
 * chooses the colour, the default label and these extras through lookOf(). A press and the
 * cursor's highlight both raise the button with lift() and bring its shadow back with
 * settleShadow(). They share `scaling_`, the running change of the group's scale, which has to be
 * cancelled before the scale is changed in another way.
 */
#include "shared/widgets/button.hpp"

#include "platform/display/snapshot.hpp"
#include "shared/state/questionState.hpp"
#include "shared/widgets/tiltLight.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

// What sets one kind apart. The label is a default that Options::string replaces, and the two
// flags decide whether addBadge() and setIcon() do anything for the kind.
struct KindLook {
  Color color;
  const char* label = "";
  bool hasBadge = false;
  bool hasIcon = false;
};

constexpr KindLook lookOf(ButtonKind kind) {
  switch (kind) {
    case ButtonKind::answer: return {Color::bytes(90, 44, 116)};
    case ButtonKind::ask: return {Color::bytes(0, 173, 239), "Ask"};
    case ButtonKind::fifty: return {Color::bytes(56, 182, 22), "50  50", true};
    case ButtonKind::tell: return {Color::bytes(239, 48, 73), "Tell Me", true};
    case ButtonKind::favourite: return {.color = Color::bytes(228, 193, 0), .hasIcon = true};
    case ButtonKind::share: return {.color = Color::bytes(218, 72, 58), .hasIcon = true};
    case ButtonKind::buy: return {Color::bytes(242, 125, 0), "", true, true};
    case ButtonKind::next: return {Color::bytes(0, 173, 212), "Next"};
    // Takes the defaults of KindLook, so a plain button has no text unless Options::string gives
    // one.
    case ButtonKind::plain: break;
  }
  return {};
}

/// Every face is cut from a sheet of this size, so that the relief is as fine on all of them.
constexpr Vec2 faceSheet{1500, 1500};
constexpr double labelLift = 10;

/// A shadow's canvas leaves room for the blur, and is coarse since it is blurred anyway.
constexpr double shadowMargin = 1.5;
constexpr double shadowResolution = 0.375;
constexpr double faceBlur = 16;
constexpr double badgeBlur = 4;
constexpr double restingShadow = 0.5;
constexpr double liftedShadow = 0.3;

constexpr Vec2 badgeSize{152, 108};
constexpr const char* badgeMask = "masks/mask_counter.png";
constexpr double badgeMaskScale = 0.9;
constexpr double paperScale = 1.2;

constexpr double pressedScale = 1.1;
constexpr double highlightedScale = 1.15;
constexpr Milliseconds liftTime = 800ms;
constexpr Milliseconds settleTime = 400ms;

/// The longer the screen, the smaller an answer's text: 110 at 16:9.
double answerFontSize(const VisibleArea& screen) {
  return 150 - 22.5 * std::max(screen.W, screen.H) / std::min(screen.W, screen.H);
}

/// The size that a mask cuts an object down to.
Vec2 maskedSize(Stage& stage, std::string_view mask, double scale, Vec2 whole) {
  // A mask whose size is unknown counts as being as large as the object. The cut is limited to the
  // object in each direction, since a larger mask cannot show more than there is.
  const Vec2 cut = stage.pictureSize(mask).value_or(whole) * scale;
  return {std::min(cut.x, whole.x), std::min(cut.y, whole.y)};
}

}  // namespace

Button::Button(const Context& context, Group& parent, const Options& options)
    : context_(context), options_(options), scope_(context.scheduler) {
  const bool isAnswer = options.name == ButtonKind::answer;
  size_ = {options.imageSize.x * (isAnswer ? 1 : options.scale),
           options.imageSize.y * options.scale};
  fontSize_ = isAnswer ? answerFontSize(context.screen) : options.fontSize * options.scale;
  context.buttons.questionFontSize_ = fontSize_;

  group_ = parent.add<Group>({.position = options.position.value_or(context.screen.center())});
  // The sizes above must be set before this point, because the parts are built from them. The
  // parts are stacked in the order they are added, from the shadow at the bottom to the badge on
  // top.
  shadow_ = addSoftShadow(*group_, options.shadowFile, size_, faceBlur);
  shadow_->setPosition(options.offset + options.shadowOffset);
  addFace();
  addLabel();
  if (!options.iconFile.empty()) setIcon(options.iconFile, options.iconSize);
  if (lookOf(options.name).hasBadge) addBadge();
  if (options.canTouch) addListeners();
}

void Button::addListeners() {
  face_->blockTouches();
  face_->onTouch([this](const TouchEvent& event) { return touch(event); });
}

void Button::removeListeners() {
  face_->onTouch(nullptr);
  // This class sets no tap handler of its own, so this takes off one that a caller has put on
  // face().
  face_->onTap(nullptr);
}

void Button::setTouchCallback(std::function<void(const TouchEvent&)> callback) {
  callback_ = std::move(callback);
}

void Button::onHighlight() {
  // Repeated calls while the cursor stays do nothing, so the sound and the lift come once for each
  // visit.
  if (std::exchange(isHighlight_, true)) return;
  context_.sound.play(Sfx::buttonHover);
  lift(highlightedScale);
}

void Button::releaseHighlight() {
  if (!std::exchange(isHighlight_, false)) return;
  // A lift that is still running would go on writing the scale after it is set to 1 here. The
  // scale jumps back, while the shadow eases.
  scaling_.cancel();
  group_->setScale(1);
  settleShadow();
}

void Button::activateIcon(bool isOn, bool withSound) {
  // There is an icon only when the kind allows one and a file was given.
  if (!icon_) return;
  icon_->color = isOn ? Color::bytes(220, 0, 50, 0.7) : Color::black(0.2);
  if (withSound) context_.sound.play(isOn ? Sfx::favouriteOn : Sfx::favouriteOff);
}

void Button::setIcon(const std::string& file, Vec2 size) {
  // A file given for another kind is ignored.
  if (!lookOf(name()).hasIcon) return;
  if (icon_) icon_->remove();
  // This one makes room for its badge.
  const Vec2 shift{name() == ButtonKind::buy ? -0.05 * size_.x : 0, 0};
  icon_ = group_->add<Image>(
      {.file = file, .size = size * options_.scale, .position = faceCenter() + shift});
  // The new icon was added above the badge. In the constructor there is no badge yet, since
  // addBadge() runs after this.
  if (badge_) badge_->toFront();
}

void Button::setCounter(int count) {
  // Kinds without a badge have no counter text and ignore the count.
  if (counterText_) counterText_->setText(std::to_string(count));
}

void Button::kill() {
  group_->remove();
}

Ref<Shape> Button::addSoftShadow(Group& parent, const std::string& file, Vec2 size, double blur) {
  // A picture of 352 by 336 gets a canvas of 528 by 504, drawn with only 198 by 189 pixels.
  const Vec2 canvas = size * shadowMargin;
  auto shadow = parent.add<Snapshot>(
      {.size = canvas, .color = Color::black(), .pixels = canvas * shadowResolution});
  shadow->group().add<Image>({.file = file, .size = size});
  // Without blur or precise shaders the shadow is still drawn, only with the edges of its picture.
  if (context_.buttons.canBlur_ && context_.stage.hasHighPrecisionShaders()) {
    shadow->setFilter(BlurFilter{.blurSize = blur});
  }
  shadow->alpha = restingShadow;
  return shadow;
}

void Button::addFace() {
  // There are two ways to cut the large sheet to shape: a container of the button's size clips it
  // to a rectangle, or the sheet lies in the group itself and a mask picture cuts it.
  const Ref<Group> holder =
      options_.generateMask ? group_->add<Container>({.size = size_}) : group_.ref();
  face_ = holder->add<Rect>({.size = faceSheet,
                             .position = faceCenter(),
                             .color = lookOf(name()).color,
                             .fill = NormalMapFill{.normalFile = options_.normalFile}});
  context_.tiltLight.add(face_);

  if (options_.generateMask) {
    const int count = options_.count;
    // 1 keeps the relief as it is, 2 mirrors it top to bottom, 3 both ways and 4 left to right.
    // Any other number, the default 0 included, looks like 4.
    face_->xScale = count == 1 || count == 2 ? 1 : -1;
    face_->yScale = count == 2 || count == 3 ? -1 : 1;
    buttonSize_ = size_;
  } else {
    face_->setMask(Mask{.file = options_.maskFile, .scale = {options_.scale, options_.scale}});
    buttonSize_ = maskedSize(context_.stage, options_.maskFile, options_.scale, faceSheet);
  }
}

void Button::addLabel() {
  // On a masked face faceCenter() adds the vertical offset and this takes it off again, so the
  // text stays 5% of its font size below the middle of the group: 7 for a font size of 140.
  const Vec2 drop{0, 0.05 * fontSize_ - options_.offset.y * options_.scale};
  Text::Options label{.text = options_.string.value_or(lookOf(name()).label),
                      .font = options_.font,
                      .fontSize = fontSize_,
                      .position = faceCenter() + drop,
                      .color = Color::black(0.5),
                      .width = size_.x,
                      .align = TextAlign::center};
  labelShadow_ = group_->add<Text>(label);
  // The white text is the same one, 10 higher and on top of the dark copy. txt() gives out this
  // upper text only, so a change made through it does not reach the copy.
  label.position.y -= labelLift;
  label.color = Color::white();
  label_ = group_->add<Text>(label);
}

void Button::addBadge() {
  const double across = name() == ButtonKind::buy ? 0.38 : 0.42;
  // Near the lower right corner: a fifty button of 352 by 336 without an offset has its badge at
  // (147.84, 151.2).
  const Vec2 corner{across * size_.x - options_.offset.x,
                    0.45 * size_.y - 2 * options_.offset.y * options_.scale};
  badge_ = group_->add<Group>({.position = faceCenter() + corner});

  const double maskScale = badgeMaskScale * options_.scale;
  const Vec2 visible = maskedSize(context_.stage, badgeMask, maskScale, badgeSize);
  addSoftShadow(*badge_, "images/shape_counter.png", visible, badgeBlur)
      ->setPosition(options_.shadowOffset / 2);
  const ImageFill paper{.file = options_.textureFile,
                        .repeats = true,
                        .scale = {paperScale, paperScale * badgeSize.x / badgeSize.y}};
  badge_->add<Rect>({.size = badgeSize, .color = {1, 1, 0}, .fill = paper})
      ->setMask(Mask{.file = badgeMask, .scale = {maskScale, maskScale}});
  counterText_ = badge_->add<Text>(
      {.font = options_.font, .fontSize = 0.55 * fontSize_, .color = Color::black()});
  setCounter(options_.counter);
}

Vec2 Button::faceCenter() const {
  // A clipped face fills its container from the middle. A masked one is shifted, and only the
  // vertical part of the shift follows the scale.
  return options_.generateMask ? Vec2()
                               : Vec2{options_.offset.x, options_.offset.y * options_.scale};
}

bool Button::touch(const TouchEvent& event) {
  // Moves are swallowed. Below, a phase other than `began` counts as the end of the press.
  if (event.phase == TouchPhase::moved) return true;
  const bool isBeginning = event.phase == TouchPhase::began;
  const bool isAnswer = name() == ButtonKind::answer;
  // Read before the callback, which stops the countdown when it accepts the answer.
  const bool isHeldDown = isAnswer && !context_.question.startedQuestionTimer();

  // An answer sounds when it is pressed, and again at the end only if it was not accepted and
  // springs back. An accepted one stays enlarged and silent, though its callback still hears the
  // end.
  if (isAnswer && (isBeginning || !isHeldDown)) context_.sound.play(Sfx::buttonHover);
  if (isBeginning) {
    context_.stage.setFocus(*face_, event.id);
    lift(pressedScale);
  } else if (!isHeldDown) {
    buttonPress(context_, TouchPhase::ended, PressSound::tab);
    scaling_.cancel();
    scaling_ =
        scope_.transition(group_, {.scale = 1, .time = settleTime, .easing = easing::outBack});
    settleShadow();
  }
  // A copy, because the callback may replace itself or destroy the button. For the same reason no
  // member is used after the call.
  if (const auto callback = callback_) callback(event);
  return true;
}

void Button::lift(double scale) {
  // The enlarged button would otherwise lie partly under neighbours that were added later.
  group_->toFront();
  scaling_.cancel();
  Tween spring{.scale = scale, .time = liftTime, .easing = easing::outElastic};
  scaling_ = scope_.transition(group_, spring);
  // Set only after the group's transition has started, so that the shadow alone fades. The shadow
  // also grows inside the growing group: at 1.1 it reaches 1.21 times its size on the screen.
  spring.alpha = liftedShadow;
  shadow_->cancelTransitions();
  scope_.transition(shadow_, spring);
}

void Button::settleShadow() {
  // The shadow's transitions are not kept in a task as the group's is, so they are cancelled on
  // the object itself.
  shadow_->cancelTransitions();
  scope_.transition(
      shadow_, {.scale = 1, .alpha = restingShadow, .time = settleTime, .easing = easing::outBack});
}

}  // namespace vantoro
