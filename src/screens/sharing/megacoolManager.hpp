#pragma once

#include <optional>
#include <string>

#include "platform/core/geometry.hpp"
#include "platform/display/group.hpp"
#include "platform/display/scope.hpp"
#include "platform/services/animatedPictures.hpp"
#include "shared/kinds/orientation.hpp"

namespace vantoro {

struct Context;

/// The picture of the game that ends every animated picture, for a visible area of that size
/// held that way: "images/GIF_EndFrame_iPhone_P.png" and the like.
std::string endPictureFor(Vec2 visibleSize, Orientation orientation);

/// Records picture questions as animated pictures, shows a small preview that shrinks into the
/// share button, and shares them. It remembers whether the question may be shared at all: one
/// during which the device turned may not.
///
/// It is live only on iOS in the picture edition, where it drives the platform's recorder. The
/// simulator records with one that does nothing; every other build has none, and then most calls
/// do nothing.
class MegacoolManager {
public:
  using ShareMode = AnimatedPictures::ShareMode;

  static constexpr double screenScale = 0.42;  ///< Of the visible area, a preview's size.
  static constexpr double shadowScale = 1.06;
  static constexpr Milliseconds framePlayTime = 200ms;  ///< The preview plays five a second.

  struct PreviewOnButton {
    Bounds frame;      ///< What the preview lies on, in content units.
    Ref<Group> group;  ///< Where its shadow goes.
    /// The visible area's size that the preview is measured by, by default the current one.
    std::optional<Vec2> screenSize;
    bool isOriginalOrientation = true;
  };

  struct ShareButton {
    Bounds bounds;  ///< The button as it shows.
    Vec2 anchorSize;
  };

  explicit MegacoolManager(const Context& context);
  virtual ~MegacoolManager();

  /// Captures one frame, starting a recording if none runs.
  virtual void captureFrame();
  virtual void stop();
  void start();

  void disableQuestion(bool isDisabled) { isQuestionDisabled_ = isDisabled; }
  bool getDisabledThisQuestion() const { return isQuestionDisabled_; }

  /// Plays the recording just above the button and then shrinks it into the button, for as long as
  /// the frames take; without a button, plays it in the middle and leaves it there.
  virtual void showPreview(std::optional<Bounds> button);
  /// Plays the recording on a frame of the share chooser, and leaves it there.
  void showPreviewOnButton(const PreviewOnButton& options);
  /// At once, with its shadow and any shrink to come; the frames are counted afresh.
  virtual void dismissPreview();

  /// Opens the share sheet, for the service `mode`, beside the button. A question during which the
  /// device turned is refused with an alert, even where there is no recorder.
  void share(ShareMode mode, const ShareButton& button);

  virtual bool getIsLive() const { return isLive_; }
  static double getScreenScale() { return screenScale; }
  static double getShadowScale() { return shadowScale; }
  int getFrameCount() const { return frameCount_; }

private:
  Ref<Rect> addShadow(Group& group, Vec2 center, Vec2 previewSize);
  void shrinkInto(const Bounds& button);
  /// As shares of the visible area, from its top left.
  Vec2 shareOfScreen(Vec2 point) const;
  std::string endPicture() const;

  const Context& context_;
  AnimatedPictures inertRecorder_;        ///< The simulator's.
  AnimatedPictures* recorder_ = nullptr;  ///< The platform's, which outlives the game, or none.
  bool isLive_ = false;
  bool isRecording_ = false;
  int frameCount_ = 0;
  bool isQuestionDisabled_ = false;
  Owned<Rect> shadow_;
  Task shrink_;
  Scope scope_;
};

}  // namespace vantoro
