/*
 * Runs a pop-up from open() to dismiss(): a backdrop that takes the touches, a dimmed layer, and a
 * content group that a callback fills and that slides in and out sideways. The state goes from
 * hidden through slidingIn and shown to closing, and back to hidden. Callbacks may close the
 * pop-up, so the code looks at the state again before it goes on. `scope_` holds what lasts for
 * one showing and `layoutScope_` what lasts for one layout, and dismiss() clears both.
 */
#include "shared/widgets/popup.hpp"

#include "shared/state/backKey.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/widgets/screenBlocker.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

/// Through a copy, since the callback may replace itself or destroy the pop-up.
void call(std::function<void()> callback) {
  if (callback) callback();
}

Timing timingOf(const PopupSlide& slide, Milliseconds usualTime, Easing usualEasing) {
  return {.time = slide.time.value_or(usualTime), .easing = slide.easing.value_or(usualEasing)};
}

}  // namespace

Popup::Popup(const Context& context)
    : context_(context),
      layoutScope_(context.scheduler),
      dimScope_(context.scheduler),
      scope_(context.scheduler) {}

Popup::~Popup() {
  // The handlers hold `this`, so they must not outlive the pop-up.
  releaseBackKey();
}

bool Popup::open(Options options) {
  if (isShowing()) return false;
  options_ = std::move(options);
  Group& parent = options_.parent ? *options_.parent : context_.stage.root();
  root_ = parent.add<Group>({.name = options_.name});
  addBackdrop();
  content_ = root_->add<Group>();
  // takeBackKey() would do nothing here, as the pop-up does not count as open until slideIn() sets
  // the state.
  setBackKey();
  if (options_.claim) claim_ = context_.showing.claim(scope_, *options_.claim);
  scope_.listen(context_.screen.orientationChanged, [this](Orientation) { turn(); });
  if (options_.soundOnOpen) playSlide();
  slideIn();
  return true;
}

bool Popup::close() {
  return close(options_.slideOut);
}

bool Popup::close(const PopupSlide& out) {
  if (!isOpen()) return false;
  state_ = State::closing;
  if (options_.claimEndsOnClose) claim_.cancel();
  // One that stays behind keeps the back key too, which it now answers with nothing.
  options_.keepsBlocker ? releaseCursor() : releaseInput();
  if (options_.soundOnClose) playSlide();
  if (options_.dimLeavesFirst) dim_->isVisible = false;
  options_.slideOut = out;
  Timing timing =
      timingOf(out, context_.config.popupTransOffTime, context_.config.popupTransOffEasing);
  // The fade of an outside dimmer runs in `dimScope_`, which dismiss() does not clear, so it can
  // outlast the slide. The pop-up's own dim goes with its other objects.
  if (options_.dimFadesOut) {
    dim_->cancelTransitions();
    (options_.dimmer ? dimScope_ : scope_)
        .transition(dim_, {.alpha = 0, .time = options_.dimOutTime.value_or(timing.time)});
  }
  // Whatever handlers the content has, no touch reaches them any more.
  addCover()->isVisible = false;

  slide_.cancel();
  fade(out, 0, timing);
  // dismiss() comes first, so that `onClosed` finds the pop-up hidden and may open it again. With
  // `keepsBlocker` the state stays at closing until someone calls dismiss().
  timing.onComplete = [this] {
    const auto onClosed = options_.onClosed;
    if (!options_.keepsBlocker) dismiss();
    call(onClosed);
  };
  slide_ = scope_.animate(
      content_->x, out.by * context_.screen.W, [this](double x) { content_->x = x; },
      std::move(timing));
  // Last, when the slide is already under way, since the callback may do anything to the pop-up
  // and nothing after it uses a member.
  call(options_.onClosing);
  return true;
}

// Takes the pop-up down at once from any state, without a slide and without calling `onClosing` or
// `onClosed`.
void Popup::dismiss() {
  releaseInput();
  state_ = State::hidden;
  scope_.clear();
  layoutScope_.clear();
  root_.reset();
  backdrop_.reset();
  dim_.reset();
  content_.reset();
}

void Popup::rebuild() {
  if (!isOpen()) return;
  arrive();
  layOut();
  // The layout callback may have closed the pop-up. `onShown` is called after each rebuild, not
  // just after the first slide.
  if (isOpen()) call(options_.onShown);
}

void Popup::arrive() {
  if (!isOpen()) return;
  slide_.cancel();
  // Only a fade cut short needs its alpha completed. Otherwise the content keeps the alpha it has.
  if (fade_.isActive()) {
    fade_.cancel();
    content_->alpha = 1;
  }
  content_->x = 0;
  state_ = State::shown;
}

void Popup::onPress(DisplayObject& button, std::function<void()> action) {
  button.blockTouches();
  button.onTouch([this, action = std::move(action)](const TouchEvent& event) {
    // Touches during the slide out are swallowed, so a second press cannot run the action again.
    if (!isOpen()) return true;
    buttonPress(context_, event.phase);
    if (event.phase == TouchPhase::ended) call(action);
    return true;
  });
}

void Popup::closeOnPress(DisplayObject& button, std::function<void()> action) {
  onPress(button, [this, action = std::move(action)] {
    // The action runs as the slide out begins, after `onClosing`, and does not wait for its end.
    close();
    call(action);
  });
}

void Popup::setMiscOptions(MiscOptions options) {
  if (!isOpen()) return;
  // The cursor waits until the content has arrived, unless the caller has chosen a delay.
  if (state_ == State::slidingIn && !options.delay) {
    options.delay = options_.slideIn.time.value_or(context_.config.popupTransOnTime);
  }
  holdsCursor_ = true;
  context_.cursor.setMiscOptions(std::move(options));
}

Ref<Rect> Popup::addCover() {
  // It goes on top of what the root holds at that moment: under the content when open() adds it,
  // over the content when close() does.
  auto cover = addScreenBlocker(context_, *root_);
  cover->color = Color::black();
  cover->isVisible = true;
  return cover;
}

void Popup::addBackdrop() {
  backdrop_ = addCover();
  backdrop_->name = "backdrop";
  // `dim_` is whatever darkens the screen: the backdrop itself, an outside `dimmer`, or a separate
  // rectangle that `placeDim` puts in place. In the last two cases the backdrop is transparent and
  // only takes touches.
  dim_ = backdrop_;
  if (options_.dimmer) {
    backdrop_->alpha = 0;
    dim_ = options_.dimmer;
    // With a time of 0 an outside dimmer keeps its alpha, whereas fillDim() sets the pop-up's own
    // at once.
    if (options_.dimTime > 0ms) {
      dimScope_.transition(
          dim_, {.alpha = options_.dim, .time = options_.dimTime, .easing = options_.dimEasing});
    }
  } else {
    if (options_.placeDim) {
      backdrop_->alpha = 0;
      dim_ = root_->add<Rect>();
      dim_->name = "dim";
      options_.placeDim(*dim_);
    }
    fillDim();
  }
  // Only a touch that began here: the lifting of the finger that opened the pop-up is not a press.
  backdrop_->onTouch([this, hasBegun = false](const TouchEvent& event) mutable {
    if (event.phase == TouchPhase::began) hasBegun = true;
    // `firePress` makes a press of an end without a beginning. The mark is cleared here, so the
    // next press needs a beginning of its own.
    const bool isPress =
        event.phase == TouchPhase::ended && (std::exchange(hasBegun, false) || event.firePress);
    if (const auto touch = options_.onBackdropTouch; touch && isOpen()) touch(event.phase);
    // Asked again, since `onBackdropTouch` may just have closed the pop-up.
    if (isPress && isOpen()) call(options_.onBackdrop);
    return true;
  });
}

void Popup::fillDim() {
  dim_->color = options_.dimColor;
  if (!std::holds_alternative<std::monostate>(options_.dimFill)) dim_->setFill(options_.dimFill);
  dim_->alpha = options_.dim;
  if (options_.dimTime > 0ms) {
    dim_->alpha = 0;
    scope_.transition(
        dim_, {.alpha = options_.dim, .time = options_.dimTime, .easing = options_.dimEasing});
  }
}

void Popup::layOut() {
  laidOutCentre_ = context_.screen.center();
  layoutScope_.clear();
  content_->removeChildren();
  // Works on copies, because the callback may dismiss the pop-up, which resets `content_` while it
  // is being filled.
  if (const auto fill = options_.layOut) fill(*Ref<Group>(content_));
}

void Popup::slideIn() {
  state_ = State::slidingIn;
  content_->x = 0;
  layOut();
  // The layout callback may have closed the pop-up, and a slide in must not start over that.
  if (state_ != State::slidingIn) return;

  // The slide is a value animation, so that it still ends when the pop-up's parent is removed.
  const PopupSlide& in = options_.slideIn;
  Timing timing =
      timingOf(in, context_.config.popupTransOnTime, context_.config.popupTransOnEasing);
  const auto arrive = [this] {
    state_ = State::shown;
    call(options_.onShown);
  };
  slide_.cancel();
  // Without a slide, `onShown` runs before open() returns.
  if (timing.time <= 0ms) return arrive();
  // On a screen 1080 wide, a `by` of 1 starts the content at 1080, and it slides left to 0.
  content_->x = in.by * context_.screen.W;
  if (in.fades) content_->alpha = 0;
  fade(in, 1, timing);
  timing.onComplete = arrive;
  slide_ = scope_.animate(
      content_->x, 0, [this](double x) { content_->x = x; }, std::move(timing));
}

void Popup::fade(const PopupSlide& slide, double alpha, const Timing& timing) {
  // An earlier fade stops even when this slide has none, so that it cannot go on changing the
  // alpha.
  fade_.cancel();
  if (!slide.fades) return;
  fade_ =
      scope_.transition(content_, {.alpha = alpha, .time = timing.time, .easing = timing.easing});
}

void Popup::turn() {
  backdrop_->setPosition(context_.screen.center());
  if (options_.placeDim) options_.placeDim(*dim_);
  // The backdrop and the dim follow the screen even while the pop-up slides out, but the content
  // is then left alone.
  if (!isOpen()) return;
  switch (options_.onTurn) {
    case OnTurn::rebuild: rebuild(); break;
    case OnTurn::rebuildAndSlide:
      if (options_.soundOnOpen) playSlide();
      slideIn();
      break;
    case OnTurn::layOutInPlace: call(options_.onTurned); break;
    case OnTurn::arriveAndLayOutInPlace:
      if (state_ == State::slidingIn) {
        arrive();
        // The slide was cut short before it could report its end, so `onShown` is called here.
        call(options_.onShown);
      }
      if (isOpen()) call(options_.onTurned);
      break;
    case OnTurn::recentre: recentre(); break;
    case OnTurn::nothing: break;
  }
}

void Popup::recentre() {
  // When the middle goes from (540, 960) to (960, 540), each child moves by (420, -420) and keeps
  // its distance from it. The new middle is stored for the next turn.
  const Vec2 shift = context_.screen.center() - laidOutCentre_;
  laidOutCentre_ = context_.screen.center();
  for (const Ref<DisplayObject>& child : content_->children()) {
    child->setPosition(child->position() + shift);
  }
}

void Popup::takeBackKey(BackSlot slot, std::function<void()> onBack) {
  if (!isOpen()) return;
  // Before the slot changes, so that no handler stays in the old one.
  releaseBackKey();
  options_.backSlot = slot;
  options_.onBack = std::move(onBack);
  setBackKey();
}

void Popup::takeBackKey() {
  if (isOpen()) setBackKey();
}

void Popup::setBackKey() {
  const auto goBack = [this] {
    if (!isOpen()) return;
    // A handler of the caller's replaces the whole default, the press sound and the closing
    // included.
    if (options_.onBack) return call(options_.onBack);
    buttonPress(context_);
    close();
  };
  const BackSlot slot = options_.backSlot;
  if (slot == BackSlot::pressPopupBackKey || slot == BackSlot::both) {
    context_.backKey.pressPopupBackKey.set(goBack, this);
  }
  if (slot == BackSlot::backButtonFunction || slot == BackSlot::both) {
    context_.backKey.backButtonFunction.set(goBack, this);
  } else if (options_.holdsEmptyBackButton && !context_.backKey.backButtonFunction) {
    context_.backKey.backButtonFunction.set([] {}, this);
  }
}

void Popup::releaseBackKey() {
  // Both are released whatever `backSlot` says, since the empty handler may sit in the second one.
  context_.backKey.pressPopupBackKey.release(this);
  context_.backKey.backButtonFunction.release(this);
}

void Popup::releaseInput() {
  releaseBackKey();
  releaseCursor();
}

void Popup::releaseCursor() {
  // Options that this pop-up has not set are left alone.
  if (std::exchange(holdsCursor_, false)) context_.cursor.setMiscOptions(std::nullopt);
}

void Popup::playSlide() const {
  context_.sound.play(Sfx::popupSlide, {.volume = options_.slideVolume});
}

}  // namespace vantoro
