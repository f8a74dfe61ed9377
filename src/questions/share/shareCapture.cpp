#include "questions/share/shareCapture.hpp"

#include "platform/core/log.hpp"
#include "platform/files/files.hpp"
#include "platform/platform.hpp"
#include "questions/view/questionView.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr const char* captureFile = "hintcapture.jpg";
constexpr Milliseconds flashTime = 500ms;

Capture captureFramed(const Context& context, QuestionView& view) {
  const ShareFrame frame(context, view.group(), view.shareFrameLayout());
  view.showHintButtons(false);
  Capture capture = context.stage.captureScreen();
  view.showHintButtons(true);
  return capture;
}

}  // namespace

ShareCapture::ShareCapture(const Context& context) : context_(context), scope_(context.scheduler) {}

ShareCapture::~ShareCapture() {
  cancel();
}

void ShareCapture::captureQuestionScreenshot(QuestionView& view, bool withFlash, Receiver receiver,
                                             Milliseconds handOverDelay) {
  cancel();
  const VisibleArea& screen = context_.screen;
  Group& root = context_.stage.root();
  sharing_ = context_.showing.claim(scope_, Cover::share);
  capture_ = captureFramed(context_, view);
  still_ = root.add<Image>(
      {.texture = capture_.texture, .size = screen.size(), .position = screen.center()});
  if (!withFlash) {
    save();
    return handOver(receiver);
  }

  // What lies under the still cannot be seen, so it must not be pressed either.
  flash_ = root.add<Rect>({.size = {2 * screen.Hp, 2 * screen.Hp}, .position = screen.center()});
  flash_->blockTouches();
  flash_->isHitTestable = true;  // Also once it has faded, until the still is handed over.
  context_.sound.play(Sfx::ask);
  scope_.transition(flash_, {.alpha = 0, .time = flashTime});
  scope_.after(flashTime, [this, receiver = std::move(receiver), handOverDelay] {
    save();
    if (handOverDelay <= 0ms) return handOver(receiver);
    scope_.after(handOverDelay, [this, receiver] { handOver(receiver); });
  });
}

void ShareCapture::save() {
  if (!context_.stage.save(std::exchange(capture_, {}), captureFile)) {
    context_.log.write("The picture of the question could not be saved.");
    // An earlier question's picture must not go out in its place.
    context_.platform.files.remove(captureFile);
  }
}

void ShareCapture::handOver(const Receiver& receiver) {
  flash_.reset();
  // The pop-up that takes the still claims the share before this claim ends.
  receiver(std::exchange(still_, {}));
  sharing_.cancel();
}

void ShareCapture::cancel() {
  if (!still_) return;
  scope_.clear();
  flash_.reset();
  capture_ = {};
  std::exchange(still_, {})->remove();
}

}  // namespace vantoro
