#pragma once

#include <functional>
#include <string>

#include "platform/core/geometry.hpp"
#include "platform/display/ref.hpp"

namespace vantoro {

/// What a question asks of the sharing pop-ups, the recorder of animated pictures and the rating
/// pop-up. A still is the question in its share frame, lying over the whole screen; the pop-up that
/// is given one removes it when it closes, and counts as a share while it shows.
class QuestionSharing {
public:
  virtual ~QuestionSharing() = default;

  virtual void askFriend(const std::string& questionText, const std::string& seatName,
                         Ref<Image> still, std::function<void()> onShare) = 0;
  /// The choice between the still and the animated picture.
  virtual void openChooser(Ref<Image> still) = 0;
  virtual bool isChooserShowing() const = 0;
  /// Captures the screen now, and saves it in the documents directory.
  virtual void saveScreenShot(const std::string& filename) = 0;
  virtual void openRateGamePopup() = 0;
  /// Picture edition: offers the full-size copy of the seat's picture for a token.
  /// `onDownloadBegins` closes the question; `onBought` shows the spent token on its buttons.
  virtual void offerPicture(int seat, const std::string& image,
                            std::function<void()> onDownloadBegins,
                            std::function<void()> onBought) = 0;

  // The recorder.
  virtual void captureFrame() = 0;
  virtual void stopRecording() = 0;
  virtual void disableQuestion(bool isDisabled) = 0;
  virtual bool getDisabledThisQuestion() const = 0;
  virtual void showPreview(const Bounds& shareButton) = 0;
  virtual void dismissPreview() = 0;
};

}  // namespace vantoro
