#pragma once

#include <functional>
#include <string>

#include "platform/core/geometry.hpp"
#include "platform/display/ref.hpp"
#include "shared/kinds/orientation.hpp"

namespace vantoro {

/// A still of a question in its share frame, lying over the whole screen.
struct QuestionStill {
  Ref<Image> picture;  ///< Whoever receives it removes it.
  Orientation initialOrientation = Orientation::portrait;
};

/// What a question asks of the sharing pop-ups, the recorder of animated pictures and the rating
/// pop-up. A pop-up that is given a still clears `isLookingAtShare` when it closes.
class QuestionSharing {
public:
  virtual ~QuestionSharing() = default;

  virtual void askFriend(const std::string& questionText, const std::string& seatName,
                         QuestionStill still, std::function<void()> onShare) = 0;
  /// The choice between the still and the animated picture.
  virtual void openChooser(QuestionStill still) = 0;
  virtual bool isChooserShowing() const = 0;
  /// Captures the screen now, and saves it in the documents directory.
  virtual void saveScreenShot(const std::string& filename) = 0;
  virtual void openRateGamePopup() = 0;

  // The recorder.
  virtual void captureFrame() = 0;
  virtual void stopRecording() = 0;
  virtual void disableQuestion(bool isDisabled) = 0;
  virtual bool getDisabledThisQuestion() const = 0;
  virtual void showPreview(const Bounds& shareButton) = 0;
  virtual void dismissPreview() = 0;
};

}  // namespace vantoro
