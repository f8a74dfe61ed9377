#pragma once

#include <optional>

#include "platform/core/geometry.hpp"
#include "platform/display/image.hpp"

// Sharing a picture question as an animation. These classes answer as a device without that
// service does.

namespace vantoro {

struct Context;

/// The choice between the still and the animated picture.
class SharePopupGif {
public:
  explicit SharePopupGif(const Context& context) : context_(context) {}
  virtual ~SharePopupGif() = default;

  /// Takes over the still, which goes when the chooser closes.
  virtual void setStaticImage(const Ref<Image>& picture) { still_ = picture; }
  /// With nothing to choose from, it says that sharing failed and closes.
  virtual void open();
  virtual void close();
  virtual bool isShowing() const { return false; }

private:
  const Context& context_;
  Owned<Image> still_;
};

/// Records the screen while a question runs.
class MegacoolManager {
public:
  virtual ~MegacoolManager() = default;

  virtual void captureFrame() {}
  virtual void stop() {}
  /// Plays the recording above a button, and shrinks it into that.
  virtual void showPreview(std::optional<Bounds> /*button*/) {}
  virtual void dismissPreview() {}

  /// A question during which the device was turned cannot be shared.
  void disableQuestion(bool isDisabled) { isQuestionDisabled_ = isDisabled; }
  bool getDisabledThisQuestion() const { return isQuestionDisabled_; }

private:
  bool isQuestionDisabled_ = false;
};

}  // namespace vantoro
