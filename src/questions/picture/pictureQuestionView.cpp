/*
 * Puts an open question on the screen: it builds the board and buttons, plays the entrance and
 * turns the question's signals into marks, fades, bars and slides. build() makes what depends on
 * the screen's shape, and layOut() runs it again for a new shape. followQuestion() subscribes
 * once, and its listeners reach the current board through `this`. introScope_ holds the entrance
 * apart, so that it can be cut short while the subscriptions in scope_ live on.
 * hasPostQuestionRow_ marks the change from the hints to the row that follows them.
 */
#include "questions/picture/pictureQuestionView.hpp"

#include "overlay/overlay.hpp"
#include "platform/alerts/alerts.hpp"
#include "platform/platform.hpp"
#include "player/player.hpp"
#include "questions/modules/questionModules.hpp"
#include "questions/modules/questionSharing.hpp"
#include "questions/play/openQuestion.hpp"
#include "server/server.hpp"
#include "shared/storage/favourites.hpp"
#include "shared/widgets/button.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr Milliseconds imageFadeTime = 800ms;
constexpr Milliseconds answersEntryTime = 500ms;
constexpr Milliseconds previewDelay = 200ms;
constexpr Milliseconds bannerDropTime = 1500ms;
// For a bar built after the time ran out; until then the ticks colour the track through pulse_.
constexpr Color expiredTrack{0.93, 0.11, 0.14};
constexpr double friendPhotoShare = 0.9;  // Of the timer bar's thickness.

}  // namespace

PictureQuestionView::PictureQuestionView(const QuestionModules& game, OpenQuestion& question,
                                         QuestionImageDataManager& pictures)
    : game_(game),
      question_(question),
      pictures_(pictures),
      touch_(game, question),
      gif_(game, question),
      balance_(game.player.consumableData.playerCredits),
      popup_(game.context),
      introScope_(game.context.scheduler),
      scope_(game.context.scheduler) {
  const auto hideOverlay = [&overlay = game.overlay] {
    overlay.menuOverlay.hideMenu();
    overlay.notificationBubbles.hideBubbles();
  };
  hideOverlay();
  scope_.listen(game.overlay.menuOverlay.built, hideOverlay);  // A resize builds both anew.
  // The picture makes its own entrance; the flow answers the back key, and ends it as it cleans up.
  popup_.open({.name = "question",
               .dim = 1,
               .dimTime = imageFadeTime,
               .dimFadesOut = true,
               .dimOutTime = slideOutTime,
               .dimEasing = easing::linear,
               .dimColor = backdropColor.withAlpha(backdropOpacity),
               .backSlot = Popup::BackSlot::none,
               .onTurn = Popup::OnTurn::nothing,
               .slideIn = {.time = 0ms},
               .keepsBlocker = true,
               .soundOnOpen = false,
               .slideVolume = slideVolume});
  // A group of its own within the popup's, so that the entrance can scale and move it apart from
  // the popup's own slide.
  content_ = popup_.content()->add<Group>();
  build();
  followQuestion();
  playIntro();
}

// emplace destroys the earlier buttons and board, and references to them end with it. The touch
// callbacks therefore look up board_ when they run, and targets() must be asked again after a
// rebuild.
void PictureQuestionView::build() {
  layout_ = PictureLayout::computeLayout(game_.context.screen.bounds());
  buttons_.emplace(game_, *content_, layout_, question_,
                   PictureButtons::Actions{.onHint = [this](Hint hint) { touch_.tapHint(hint); },
                                           .onPostQuestion =
                                               [this](PostQuestionPlace place) {
                                                 pressPostQuestionButton(static_cast<int>(place));
                                               }});
  board_.emplace(game_, pictures_, *content_, layout_, question_.record(), /*isForShow=*/false);
  // Marks made before a rebuild come back at once, with no second animation.
  board_->showMarks(question_.marks(), /*isAnimated=*/false);
  for (int answer = 1; answer <= answersPerQuestion; ++answer) {
    board_->answer(answer).setTouchCallback([this, answer](const TouchEvent& event) {
      const Button& button = board_->answer(answer);
      touch_.touchAnswer(answer, *button.face(), faceBounds(button), event);
    });
  }
  armAnswers();
  drawBars();
  refreshPostQuestionButtons(/*withSound=*/false);
  // The constructor of PictureButtons has set the count but not the icon of an owned picture,
  // which is added here.
  buttons_->showPictureOffer(
      game_.player.progress().unlocks.purchasedImages.contains(question_.seat().number));
}

// Called from the constructor and not from layOut, since a second call would subscribe a second
// time and handle signals twice.
void PictureQuestionView::followQuestion() {
  scope_.everyFrame([this](const FrameEvent&) { drawBars(); });
  scope_.listen(question_.started, [this] { armAnswers(); });
  scope_.listen(question_.ticked, [this] {
    // The pulse moves on with the question's ticks, not with frames, and only in the urgent part
    // of the countdown.
    if (question_.countdown().isUrgent()) board_->timerBar().setTrackColor(pulse_.step());
    if (friends_) friends_->update();
  });
  scope_.listen(question_.hintRevealed, [this](Hint hint) { buttons_->slideInHint(hint); });
  scope_.listen(question_.hintUsed, [this](Hint, QuestionControl) {
    board_->showMarks(question_.marks(), /*isAnimated=*/true);
    buttons_->refreshHints();
  });
  scope_.listen(question_.heldAnswerChanged, [this] { fadeAnswers(answerFadeTime); });
  scope_.listen(question_.answerChosen, [this](int) {
    fadeAnswers(answerFadeTime);
    armAnswers();
  });
  scope_.listen(question_.decided, [this](QuestionOutcome outcome) {
    fadeAnswers(answerFadeTime);
    armAnswers();
    board_->showMarks(question_.marks(), /*isAnimated=*/true);
    if (outcome == QuestionOutcome::timedOut) dropTimeOutBanner();
  });
}

QuestionTargets PictureQuestionView::targets() const {
  // The bounds are worked out when asked for, so a target follows its button through a slide.
  const auto targetOf = [](Button& button, std::function<bool()> isActive) {
    return QuestionTarget{
        [&button] { return faceBounds(button); }, std::move(isActive),
        [&button](bool isOn) { isOn ? button.onHighlight() : button.releaseHighlight(); }};
  };
  QuestionTargets targets;
  for (int answer = 1; answer <= answersPerQuestion; ++answer) {
    targets.answers.append(targetOf(board_->answer(answer), nullptr));
  }
  for (const Hint hint : allHints) {
    targets.hints.append(targetOf(buttons_->hint(hint), [this, hint] {
      return question_.isAvailable(hint) && !hasPostQuestionRow_;
    }));
  }
  // A place without a button still gets an empty target, so that the numbers keep matching the
  // places and next stays 4.
  for (const int number : layout_.postButtons.numbers()) {
    const auto place = static_cast<PostQuestionPlace>(number);
    targets.postQuestion.append(
        !buttons_->hasPostButton(place)
            ? QuestionTarget()
            : targetOf(buttons_->postButton(place), [this] { return hasPostQuestionRow_; }));
  }
  return targets;
}

void PictureQuestionView::playIntro() {
  // The part of the picture that nothing covers starts by filling the screen.
  Bounds open = layout_.picture;
  if (layout_.isTimerAbovePicture()) open.yMin = std::max(open.yMin, layout_.timer.yMax);
  const Bounds& screen = layout_.screen;
  // The larger ratio fills the screen both ways. On a 1000 by 2000 screen with the open part from
  // (0, 200) to (1000, 1000), the ratios are 1 and 2.5, so the zoom is 2.5. The position is then
  // (500, 1000) - (500, 600) * 2.5 = (-750, -500), which brings the middle of the open part to the
  // middle of the screen.
  const double zoom = std::max(screen.width() / open.width(), screen.height() / open.height());
  content_->setScale(zoom);
  content_->setPosition(screen.center() - open.center() * zoom);
  content_->alpha = 0;
  board_->caption()->alpha = 0;
  // One screen's width to the right of their place, where they wait until the picture has shrunk.
  board_->answerGroup()->x = screen.width();

  game_.context.sound.play(Sfx::imageScale);
  introScope_.transition(content_, {.alpha = 1, .time = imageFadeTime, .easing = easing::outCubic});
  introScope_.transition(
      content_, {.x = 0, .y = 0, .scale = 1, .time = imageScaleTime, .easing = easing::inQuart});
  // The caption and answers enter once the zoom is back to 1, and the intro counts as running
  // until they have arrived.
  introScope_.after(imageScaleTime, [this] {
    game_.context.sound.play(Sfx::answerTransition);
    introScope_.transition(board_->caption(), {.alpha = 1, .time = answersEntryTime});
    introScope_.transition(board_->answerGroup(),
                           {.x = 0, .time = answersEntryTime, .easing = easing::outCubic});
    introScope_.after(answersEntryTime, [this] { isIntroRunning_ = false; });
  });
}

// The scope is cleared first, so that the entrance does not write over the values set below. The
// caption and the answers are not put back here, because layOut builds new ones straight after.
void PictureQuestionView::endIntro() {
  introScope_.clear();
  isIntroRunning_ = false;
  content_->setScale(1);
  content_->setPosition({});
  content_->alpha = 1;
}

// Builds the question again for the screen's new shape and brings it to the state it had reached,
// without replaying the entrance or the row's slides. What build() does not restore is set after
// it: the answers' fade, the expired track, the banner's place in front and the row in use.
void PictureQuestionView::layOut() {
  endIntro();
  gif_.stopGifForQuestion();
  question_.letGo();
  // The markers were placed along the old timer bar; drawFriendMarkers makes new ones against the
  // new bar.
  friends_.reset();
  build();
  fadeAnswers(0ms);
  if (question_.outcome() == QuestionOutcome::timedOut) {
    board_->timerBar().setTrackColor(expiredTrack);
  }
  // The banner hangs from content_ and outlasts the rebuild, but the new groups were added after
  // it.
  if (banner_) banner_->toFront();

  if (hasPostQuestionRow_ || question_.outcome() != QuestionOutcome::none) {
    buttons_->placePostQuestionRow();
    // If the row had not been shown yet, it counts as arriving now. If it had, the timers from its
    // first showing are still in scope_, so they are not started twice.
    if (!std::exchange(hasPostQuestionRow_, true)) finishPostQuestionRow(0ms);
    return;
  }
  for (const Hint hint : allHints) {
    if (question_.isRevealed(hint)) buttons_->slideInHint(hint);
  }
}

// Answers listen only while the question is running, so this has to follow a change of phase and a
// rebuild, which makes new buttons.
void PictureQuestionView::armAnswers() {
  for (int answer = 1; answer <= answersPerQuestion; ++answer) {
    Button& button = board_->answer(answer);
    question_.phase() == QuestionPhase::running ? button.addListeners() : button.removeListeners();
  }
}

void PictureQuestionView::fadeAnswers(Milliseconds time) {
  for (int answer = 1; answer <= answersPerQuestion; ++answer) {
    scope_.transition(board_->answer(answer).group(),
                      {.alpha = answerOpacity(question_, answer), .time = time});
  }
}

void PictureQuestionView::drawBars() {
  const QuestionOutcome outcome = question_.outcome();
  const double share = outcome == QuestionOutcome::left ? 0 : question_.barShare();
  board_->timerBar().draw(share, question_.barFlash());
  // The strip shows the refund shrinking with the bar: at a share of 0.5, half of
  // creditsRefundedOnAnswer. Once the question is decided, the refund shows only if it is earned.
  const bool isAtStake =
      question_.risksEnergy() && (outcome == QuestionOutcome::none || question_.earnsRefund());
  board_->tokenStrip().draw(balance_, isAtStake ? share * CreditData::creditsRefundedOnAnswer : 0);
}

void PictureQuestionView::drawFriendMarkers(const std::vector<FriendTimeRow>& rows) {
  const PictureTimerBar& bar = board_->timerBar();
  // A bar 100 thick gives photos of 90. place() takes that as a scale, hence the division by
  // photoSize.
  const double size = friendPhotoShare * bar.thickness();
  friends_.emplace(game_.context, *content_, question_.countdown(), rows, /*isFramed=*/false);
  friends_->place(size / FriendMarkers::photoSize,
                  [&](double shareLeft) { return bar.pointAt(shareLeft, size); });
}

void PictureQuestionView::dropTimeOutBanner() {
  const Vec2 middle = layout_.picture.center();
  // Starts half a screen's height above the top edge, out of sight.
  banner_ = newShadowText(
      *content_, {.text = "OUT OF\nTIME",
                  .font = pictureQuestionFont,
                  .fontSize = 350,
                  .position = {middle.x, layout_.screen.yMin - layout_.screen.height() / 2},
                  .align = TextAlign::center,
                  .shadowColor = Color::black(0.5),
                  .yOffset = -10});
  scope_.transition(banner_, {.y = middle.y, .time = bannerDropTime, .easing = easing::outBounce});
  // The fall ends at 1.5 s and this waits until 3 s, so the banner rests for 1.5 s. It then swells
  // and fades for 1 s and is removed at 4 s.
  scope_.transition(banner_, {.scale = 5,
                              .alpha = 0,
                              .time = 1s,
                              .delay = 2 * bannerDropTime,
                              .easing = easing::inQuad,
                              .onComplete = [this] { banner_->remove(); }});
}

void PictureQuestionView::showPostQuestionButtons() {
  armAnswers();
  // Stops a second slide, also when layOut has already put the row in place.
  if (std::exchange(hasPostQuestionRow_, true)) return;
  finishPostQuestionRow(buttons_->slideInPostQuestionRow());
}

// `delay` is the time the row needs to arrive. layout_ is read when the timer fires, so the
// preview goes to the share button of the layout then in use.
void PictureQuestionView::finishPostQuestionRow(Milliseconds delay) {
  scope_.after(delay, [this] {
    gif_.finish();
    postQuestionRowArrived.emit();
  });
  scope_.after(delay + previewDelay, [this] {
    gif_.offerPreview(layout_.postButtons[static_cast<int>(PostQuestionPlace::share)]);
  });
}

void PictureQuestionView::pressPostQuestionButton(int place) {
  // The flag is set as the row starts to slide, so a button can act before the whole row has
  // arrived.
  if (!hasPostQuestionRow_) return;
  switch (static_cast<PostQuestionPlace>(place)) {
    case PostQuestionPlace::favourite: toggleFavourite(); break;
    case PostQuestionPlace::share: share(); break;
    case PostQuestionPlace::next: dismissed.emit(); break;
    case PostQuestionPlace::placeholder: offerPicture(); break;
  }
}

void PictureQuestionView::offerPicture() {
  if (!buttons_->hasPostButton(PostQuestionPlace::placeholder)) return;
  const int seat = question_.seat().number;
  const std::string image = question_.record().image.value_or("");
  auto closeQuestion = scope_.guard([this] { dismissed.emit(); });
  if (game_.player.progress().unlocks.purchasedImages.contains(seat)) {
    // An owned picture downloads again at once, for nothing.
    const std::string id = S3Manager::downloadID(image);
    if (!id.empty()) game_.server.s3Manager->getImage(id, seat, nullptr, closeQuestion);
    return;
  }
  // After a purchase the icon changes first; refreshHints then updates the counts and leaves that
  // icon alone.
  game_.sharing.offerPicture(seat, image, closeQuestion, scope_.guard([this] {
    buttons_->showPictureOffer(/*isOwned=*/true);
    buttons_->refreshHints();
  }));
}

void PictureQuestionView::toggleFavourite() {
  // The player's favourites change first, because the refresh reads the icon's state from them.
  game_.player.toggleFavourite(question_.seat().number);
  refreshPostQuestionButtons(/*withSound=*/true);
}

void PictureQuestionView::share() {
  if (game_.context.screen.isTV) {
    game_.context.platform.alerts.show(
        scope_, {.title = "Image Sharing", .message = "Feature coming soon.", .buttons = {"OK"}});
  } else if (gif_.isShareable()) {
    shareWanted.emit();
  }
}

void PictureQuestionView::refreshPostQuestionButtons(bool withSound) {
  buttons_->postButton(PostQuestionPlace::favourite)
      .activateIcon(game_.player.progress().counters.favourites.contains(question_.seat().number),
                    withSound);
  // A picture that cannot be shared leaves its button dimmed and deaf to touches. build() calls
  // this for new buttons, so the state carries over to a new layout.
  if (gif_.isShareable()) return;
  Button& shareButton = buttons_->postButton(PostQuestionPlace::share);
  shareButton.group()->alpha = 0.5;
  shareButton.removeListeners();
}

// The scopes are cleared first, which takes away the listener that hides the menu before the menu
// is shown again. Timers that would have finished the gif go too, so it is finished here directly.
void PictureQuestionView::slideOut() {
  introScope_.clear();
  scope_.clear();
  hasPostQuestionRow_ = false;
  gif_.finish();
  game_.sharing.dismissPreview();
  game_.overlay.menuOverlay.showMenu();
  game_.overlay.notificationBubbles.showBubbles();
  // In the intro the picture is wider than the screen.
  popup_.close({.by = -content_->xScale, .time = slideOutTime, .easing = easing::outExpo});
}

}  // namespace vantoro
