#pragma once

#include "platform/display/scope.hpp"

namespace vantoro {

class OpenQuestion;
struct Bounds;
struct QuestionModules;

/// Decides which moments of a picture question go into its animated picture: the intro, a frame a
/// second of the first thinking, and the answer. It starts as it is made.
class GifCapture {
public:
  GifCapture(const QuestionModules& game, OpenQuestion& question);

  /// Stops recording.
  void finish();
  /// A turn in mid-countdown spoils the recording, so it is not to be shared.
  void stopGifForQuestion();
  /// Shows the recording beside the share button, for every third seat until it is well known.
  void offerPreview(const Bounds& shareButton) const;
  bool isShareable() const;

private:
  Task captureFrames(Milliseconds interval, int count);

  const QuestionModules& game_;
  const OpenQuestion& question_;
  Task introFrames_;
  Scope scope_;
};

}  // namespace vantoro
