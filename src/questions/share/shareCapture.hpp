#pragma once

#include <functional>

#include "platform/display/scope.hpp"
#include "platform/display/stage.hpp"
#include "questions/view/shareFrame.hpp"

namespace vantoro {

class QuestionView;

/// Turns the open question into a framed still, saved as "hintcapture.jpg", for a share pop-up.
class ShareCapture {
public:
  using Receiver = std::function<void(Ref<Image>)>;

  explicit ShareCapture(const Context& context);
  ~ShareCapture();

  /// Counts as a share from now until the still has been handed over. With `withFlash` the still
  /// is saved after a camera's flash, and handed over `handOverDelay` later.
  void captureQuestionScreenshot(QuestionView& view, bool withFlash, Receiver receiver,
                                 Milliseconds handOverDelay = {});
  /// Drops a still that has not been handed over.
  void cancel();

private:
  void save();
  void handOver(const Receiver& receiver);

  const Context& context_;
  Capture capture_;
  Ref<Image> still_;
  Owned<Rect> flash_;
  Task sharing_;
  Scope scope_;
};

}  // namespace vantoro
