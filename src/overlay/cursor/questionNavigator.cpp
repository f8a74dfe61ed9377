/*
 * Moves the cursor among a question's targets and puts the hand on the one in focus. Each step()
 * has a grid, built afresh from the state of the question, turn an arrow into a new focus, then
 * passes the highlight on and aims the hand. Since highlight and hand follow the public focus in
 * every step, a focus set from outside shows in the next one too.
 */
#include "overlay/cursor/questionNavigator.hpp"

#include "overlay/cursor/cursorHand.hpp"
#include "overlay/cursor/questionGrid.hpp"
#include "overlay/cursor/remoteKeys.hpp"
#include "shared/state/questionState.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

/// Answers are few and far apart, so a held arrow goes slower than in the venue.
constexpr Milliseconds heldMoveInterval = 500ms;
constexpr Milliseconds selectLockTime = 1100ms;

/// Where the hand points, from a target's middle in shares of its size: clear of the label.
constexpr Vec2 textAnswerOffset{0, 0.33};
constexpr Vec2 textHintOffset{0.25, -0.33};  // High, as the hints stand at the foot of the screen.
constexpr Vec2 pictureAnswerOffset{0.2, 0.1};
/// For a text answer, across the screen.
constexpr double leftAnswerX = 0.4;
constexpr double rightAnswerX = 0.6;

bool isActive(const QuestionTarget* target) {
  return target != nullptr && target->isActive && target->isActive();
}

void highlight(const QuestionTarget* target, bool isOn) {
  if (target != nullptr && target->highlight) target->highlight(isOn);
}

}  // namespace

QuestionNavigator::QuestionNavigator(const Context& context)
    : context_(context), scope_(context.scheduler) {}

// With highlighted_ cleared, the next step() lights the focused target of the new set even if the
// focus has stayed the same. The old targets are not told to go dark.
void QuestionNavigator::setTargets(QuestionTargets targets) {
  targets_ = std::move(targets);
  highlighted_ = {};
}

// The task does nothing when it runs: that it is still pending is the lock. A call during the lock
// starts the full time again.
void QuestionNavigator::preventSelectAnswer() {
  selectLock_.cancel();
  selectLock_ = scope_.after(selectLockTime, [] {});
}

const QuestionTarget* QuestionNavigator::targetOf(QuestionFocus place) const {
  if (place.currentAnswer > 0) return targets_.answers.find(place.currentAnswer);
  if (place.currentHint > 0) return targets_.hints.find(place.currentHint);
  return targets_.postQuestion.find(place.currentPostQuestion);
}

QuestionGrid QuestionNavigator::grid() const {
  return {.isPictureQuiz = context_.unique.isPictureQuiz,
          .isCountingDown = context_.question.startedQuestionTimer(),
          .hasFiftyFifty = isActive(targets_.hints.find(QuestionGrid::fiftyFifty)),
          .hasInstantWin = isActive(targets_.hints.find(QuestionGrid::instantWin)),
          .hasPostQuestionRow = isActive(targets_.postQuestion.find(1))};
}

void QuestionNavigator::step(RemoteKeys& keys, CursorHand& hand) {
  // All zeros is no place to move from. An arrow pressed in this same frame already moves on from
  // answer 1.
  if (focus == QuestionFocus()) focus.currentAnswer = 1;
  const int right = keys.horizontal();
  const int down = keys.vertical();
  if (keys.mayMove() && (right != 0 || down != 0)) {
    focus = grid().moved(focus, right, down);
    // The press is used up even where the grid gives the same place back.
    keys.moved(heldMoveInterval);
  }
  moveHighlight();
  aim(hand);
}

void QuestionNavigator::moveHighlight() {
  if (focus == highlighted_) return;
  // The exchange stores the new focus and hands back the old, so the old target goes dark before
  // the new one lights up.
  highlight(targetOf(std::exchange(highlighted_, focus)), false);
  highlight(targetOf(focus), true);
}

void QuestionNavigator::aim(CursorHand& hand) const {
  const QuestionTarget* target = targetOf(focus);
  if (target == nullptr || !target->bounds) return;

  const bool isAnswer = focus.currentAnswer > 0;
  const bool isText = !context_.unique.isPictureQuiz;
  const Vec2 offset = isAnswer ? (isText ? textAnswerOffset : pictureAnswerOffset)
                               : (isText ? textHintOffset : Vec2());
  const Bounds box = target->bounds();
  // The shares scale with the target: a text answer 100 high has the hand 33 below its middle.
  hand.target = box.center() + Vec2(offset.x * box.width(), offset.y * box.height());

  // Text answers with even numbers are pointed at on the right. With minVisX 0 and W 1000, answer
  // 2 gets x 600 and answer 3 gets x 400, whatever the width of their boxes.
  const bool isOnTheRight = isText && isAnswer && focus.currentAnswer % 2 == 0;
  hand.setMirrored(isOnTheRight);
  if (isText && isAnswer) {
    const VisibleArea& screen = context_.screen;
    hand.target.x = screen.minVisX + screen.W * (isOnTheRight ? rightAnswerX : leftAnswerX);
  }
}

}  // namespace vantoro
