/*
 * Holds the looks that question views share: names, opacities, colours, text wrapping and the
 * marks on answers. The free functions work from their arguments alone, while TrackPulse and
 * AnswerMark remember their phase and mark between calls.
 */
#include "questions/view/questionLook.hpp"

#include <fmt/format.h>

#include "player/tables/creditData.hpp"
#include "questions/play/openQuestion.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr double opacityBesideInstantWin = 0.2;
constexpr double pulseStep = 0.05;
constexpr Color pulseDark = Color::bytes(95, 11, 14);
constexpr Color pulseBright = Color::bytes(238, 28, 36);
// In heights of the answer's face.
constexpr double markHeight = 0.62;
constexpr double markInset = 0.48;

}  // namespace

std::string answerButtonName(int answer) {
  return fmt::format("answer{}", answer);
}

std::string hintButtonName(Hint hint) {
  return fmt::format("hint{}", static_cast<int>(hint));
}

double answerOpacity(const OpenQuestion& question, int answer) {
  const QuestionRules& rules = question.rules();
  if (question.outcome() == QuestionOutcome::timedOut) return rules.dimmedOpacity;
  if (question.outcome() == QuestionOutcome::instantWin) {
    const bool othersFade =
        !rules.hasPostQuestionButtons || question.control() == QuestionControl::remote;
    return othersFade && answer != question.record().a ? opacityBesideInstantWin : 1;
  }
  // A held answer counts before the last one selected. With neither, value_or() makes each answer
  // match itself, so all stay at full strength.
  const auto picked = question.heldAnswer() ? question.heldAnswer() : question.lastSelectedAnswer();
  return picked.value_or(answer) == answer ? 1 : rules.dimmedOpacity;
}

int hintCount(const ConsumableData& held, Hint hint) {
  return std::max(0, hint == Hint::fiftyFifty ? held.fiftyfifties : held.instantWins);
}

Color timerBarColor(Color resting, Color accent, double flash) {
  // A flash of 0.25 is halfway to white, 0.5 is white, and 0.75 is halfway on to the accent.
  return flash < 0.5 ? mix(resting, Color::white(), 2 * flash)
                     : mix(Color::white(), accent, 2 * flash - 1);
}

void wrapEvenly(ShadowText& text, double width) {
  Text& face = text.face();
  face.setWrapWidth(width);
  const int lines = face.lineCount();
  // Narrows by halving steps while the line count holds: from 800 it tries 600, then 700 if that
  // added a line. The last try may have failed, so wrapTo() sets the width that was kept.
  for (double step = width / 4; lines > 1 && step > face.fontSize() / 2; step /= 2) {
    face.setWrapWidth(width - step);
    if (face.lineCount() == lines) width -= step;
  }
  wrapTo(text, width);
}

void wrapTo(ShadowText& text, double width) {
  text.face().setWrapWidth(width);
  text.shadow().setWrapWidth(width);
}

Color TrackPulse::step() {
  // Wrapping at a full turn keeps the phase small; one cycle takes about 126 steps.
  phase_ = std::fmod(phase_ + pulseStep, 2 * std::numbers::pi);
  return mix(pulseDark, pulseBright, (1 + std::sin(phase_)) / 2);
}

void AnswerMark::show(const Context& context, Group& parent, Mark mark, Scope* popScope) {
  // A mark already shown is left alone, so showing all marks again animates just the new ones.
  if (mark == Mark::untried || std::exchange(mark_, mark) == mark) return;
  image_ =
      parent.add<Image>({.frame = context.mainSheet.frame(mark == Mark::right ? "tick" : "cross")});
  if (popScope == nullptr) return;
  image_->setScale(0.3);
  popScope->transition(image_, {.scale = 1, .time = 250ms, .easing = easing::outBack});
}

double AnswerMark::place(const Bounds& face, MarkSide side) {
  if (!image_) return 0;
  // Scaled by height to keep its proportions. On a face 100 high the mark is 62 high with its
  // middle 48 from the edge, and 96 is returned.
  image_->setSize(image_->size() * (markHeight * face.height() / image_->height));
  const double inset = markInset * face.height();
  image_->setPosition(
      {side == MarkSide::left ? face.xMin + inset : face.xMax - inset, face.center().y});
  return 2 * inset;
}

}  // namespace vantoro
