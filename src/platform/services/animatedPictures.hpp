#pragma once

#include <string>

#include "platform/core/easing.hpp"
#include "platform/core/geometry.hpp"
#include "platform/core/time.hpp"

namespace vantoro {

/// A recorder of animated pictures, as a phone's GIF library offers one: it records frames of the
/// screen, plays the recording back small over the game, as a native view would, and shares it
/// through the system's sheet, ending it with a picture of the game's.
///
/// Points and sizes given as shares are shares of the visible area, measured from its top left.
///
/// This base class is the device without such a library, and the simulator's stand-in for one: it
/// takes every call, does nothing and is not available.
class AnimatedPictures {
public:
  struct Preview {
    std::string endPicture;   ///< A resource, shown after the last frame.
    Vec2 position{0.5, 0.5};  ///< Of the middle, as shares.
    double screenScale = 1;   ///< Of the visible area.
    /// False when the device has turned since the recording began: the preview keeps the
    /// recording's shape, and so its sides are exchanged.
    bool isOriginalOrientation = true;
  };

  struct PreviewMove {
    Vec2 target;       ///< The middle's new place, in content units.
    Vec2 targetShare;  ///< A corner's new place, as shares, for libraries that place by that.
    double scale = 1;  ///< Of the size that the preview was shown at.
    double alpha = 1;
    Milliseconds time{};
    Easing easing = easing::linear;
  };

  /// Where a share goes; `sheet` lets the player choose.
  enum class ShareMode { messenger, twitter, iMessage, email, sheet };

  struct Share {
    ShareMode mode = ShareMode::sheet;
    std::string endPicture;
    Vec2 anchor;      ///< The corner of the button that the sheet grows out of, as shares.
    Vec2 anchorSize;  ///< In content units.
  };

  virtual ~AnimatedPictures() = default;

  virtual bool isAvailable() const { return false; }
  /// Once, before anything else: the text that goes with every share.
  virtual void setUp(const std::string& /*shareText*/) {}

  /// A new recording, in place of the last one; captureFrame() starts one too.
  virtual void startRecording() {}
  /// Keeps the recording for the preview and the share.
  virtual void stopRecording() {}
  virtual void captureFrame() {}

  /// Plays the recording once, then shows the end picture, until dismissPreview().
  virtual void showPreview(const Preview& /*preview*/) {}
  virtual void movePreview(const PreviewMove& /*move*/) {}
  virtual void dismissPreview() {}

  /// Opens the share sheet with the recording, when there is one.
  virtual void share(const Share& /*share*/) {}
};

}  // namespace vantoro
