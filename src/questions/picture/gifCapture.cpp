/*
 * Schedules the frames of a picture question's recording and decides whether it may be shared or
 * previewed. The constructor plans the intro and countdown frames, and a chosen answer starts a
 * quicker burst. These tasks all belong to `scope_`, which lets `finish` drop them together.
 */
#include "questions/picture/gifCapture.hpp"

#include "player/player.hpp"
#include "questions/modules/questionModules.hpp"
#include "questions/modules/questionSharing.hpp"
#include "questions/play/openQuestion.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/questionState.hpp"

namespace vantoro {
namespace {

constexpr Milliseconds introTime = 1s;
constexpr int introFrames = 10;
constexpr int countdownFrames = 5;
constexpr int answerFrames = 8;
constexpr int seatsBetweenPreviews = 3;
constexpr int mostPreviews = 5;

}  // namespace

GifCapture::GifCapture(const QuestionModules& game, OpenQuestion& question)
    : game_(game), question_(question), scope_(game.context.scheduler) {
  game.sharing.disableQuestion(false);
  // A filled seat has no answering to show, so its intro gets twice the frames.
  const int frames = question.wasAlreadyRight() ? 2 * introFrames : introFrames;
  // Ten frames come 100 ms apart, twenty come 50 ms apart; both fill the same second.
  introFrames_ = captureFrames(introTime / frames, frames);
  scope_.after(introTime, [this] {
    game_.sharing.captureFrame();
    captureFrames(1s, countdownFrames - 1);
  });
  scope_.listen(question.answerChosen, [this](int) {
    introFrames_.cancel();
    captureFrames(100ms, answerFrames);
  });
}

Task GifCapture::captureFrames(Milliseconds interval, int count) {
  return scope_.every(
      interval, [this] { game_.sharing.captureFrame(); }, count);
}

void GifCapture::finish() {
  // Cleared first, so that no pending task captures a frame after the recorder has stopped.
  scope_.clear();
  game_.sharing.stopRecording();
}

void GifCapture::stopGifForQuestion() {
  if (!question_.isRunning()) return;
  finish();
  game_.sharing.disableQuestion(true);
}

bool GifCapture::isShareable() const {
  // The disabled flag matters only on iOS; elsewhere the recording counts as shareable regardless.
  return !game_.context.config.isIOS() || !game_.sharing.getDisabledThisQuestion();
}

void GifCapture::offerPreview(const Bounds& shareButton) const {
  const GameConfig& config = game_.context.config;
  // Passes when `seatsFilled` is 2, 5, 8 and so on, and only just after a right answer.
  if (!game_.context.question.didJustAnswerQuestionCorrectly() ||
      (game_.player.progress().scores.seatsFilled + 1) % seatsBetweenPreviews != 0) {
    return;
  }
  const int shown = game_.player.showedGifPreview();
  game_.player.saveGameData();
  // Counts up to 5 show the preview; a debug build ignores the limit.
  if (shown <= mostPreviews || config.isDebug) {
    game_.sharing.showPreview(shareButton);
  }
}

}  // namespace vantoro
