/*
 * Records frames of the stage, plays them back in a preview and shares them as an animated GIF.
 * The captured textures stay in one list, which the preview walks through with a timer and from
 * which sharing collects pixels for a background thread. The main thread checks on every frame
 * whether that thread is done, and then opens the share sheet or an alert. Preview and sharing
 * have a scope each, so dismissing the preview does not disturb a share under way.
 */
#include "platform/desktop/desktopAnimatedPictures.hpp"

#include <future>

#include "platform/alerts/alerts.hpp"
#include "platform/core/log.hpp"
#include "platform/desktop/gifEncoder.hpp"
#include "platform/display/group.hpp"
#include "platform/display/image.hpp"
#include "platform/display/scope.hpp"
#include "platform/display/stage.hpp"
#include "platform/display/texture.hpp"
#include "platform/files/diskFile.hpp"
#include "platform/files/files.hpp"
#include "platform/platform.hpp"
#include "platform/services/animatedPictures.hpp"
#include "platform/services/services.hpp"
#include "platform/services/sharing.hpp"

namespace vantoro {
namespace {

/// Of a frame's longer side: enough for a preview of half the screen, and a GIF of a few
/// megabytes at most.
constexpr double frameSide = 480;
/// A question gives some thirty; this bounds what a recording that is never stopped can take.
constexpr std::size_t mostFrames = 150;
// The pace of both preview and GIF, at which 150 frames play for 30 seconds. Capturing is not
// timed here: the playback is true to life only if captureFrame is called at this rate.
constexpr Milliseconds frameTime = 200ms;  // Five frames a second.
// For the GIF only; the preview leaves its end picture standing.
constexpr Milliseconds endPictureTime = 2s;
constexpr const char* gifFile = "recording.gif";

Vec2 fit(Vec2 picture, Vec2 box) {
  if (picture.x <= 0 || picture.y <= 0) return box;
  const double scale = std::min(box.x / picture.x, box.y / picture.y);
  return picture * scale;
}

class DesktopAnimatedPictures final : public AnimatedPictures {
public:
  explicit DesktopAnimatedPictures(Platform& platform)
      : platform_(platform),
        stage_(platform.stage),
        previewScope_(platform.scheduler),
        scope_(platform.scheduler) {}

  ~DesktopAnimatedPictures() override { dismissPreview(); }

  bool isAvailable() const override { return true; }
  void setUp(const std::string& shareText) override {
    shareText_ = shareText;
    // Set up only where recordings are made: only then is the first copy paid for in advance.
    stage_.prepareFrameCopies();
  }

  void startRecording() override {
    // Only the first call after a stop clears the list, so captureFrame can call this for each
    // frame without losing the earlier ones.
    if (std::exchange(isRecording_, true)) return;
    frames_.clear();
  }

  // The frames stay, since preview and share use them after the recording; the next start drops
  // them.
  void stopRecording() override { isRecording_ = false; }

  void captureFrame() override {
    startRecording();
    if (frames_.size() >= mostFrames) return;
    const DisplayMetrics& metrics = stage_.metrics();
    const Vec2 screen = metrics.visibleBounds().size() / metrics.contentScale;
    // A screen of 720x1280 is scaled by 0.375 to 270x480; one whose longer side is below 480 keeps
    // its size.
    const Vec2 pixels = screen * std::min(1.0, frameSide / std::max(screen.x, screen.y));
    frames_.push_back(stage_.captureNextFrame(pixels).texture);
  }

  void showPreview(const Preview& preview) override {
    // Ends the old preview's timer too, which would otherwise go on changing pictures in the new
    // one.
    dismissPreview();
    const Bounds screen = stage_.metrics().visibleBounds();
    // For the other orientation the sides are swapped, so the preview of an upright screen lies on
    // its side.
    const Vec2 size =
        preview.isOriginalOrientation ? screen.size() : Vec2(screen.height(), screen.width());
    previewSize_ = size * preview.screenScale;
    preview_ = stage_.systemLayer().add<Group>();
    preview_->name = "animatedPreview";
    preview_->toBack();  // Beneath the alerts.
    // The position is a fraction of the visible screen: 0.5 and 0.5 put the group at its middle.
    preview_->setPosition({screen.xMin + preview.position.x * screen.width(),
                           screen.yMin + preview.position.y * screen.height()});
    endPicture_ = preview.endPicture;
    shownFrame_ = 0;
    showFrame();
  }

  // The target goes into the transition as it is, not as a fraction of the screen like the
  // position in showPreview.
  void movePreview(const PreviewMove& move) override {
    if (!preview_) return;
    previewScope_.transition(preview_.ref(), {.x = move.target.x,
                                              .y = move.target.y,
                                              .scale = move.scale,
                                              .alpha = move.alpha,
                                              .time = move.time,
                                              .easing = move.easing});
  }

  void dismissPreview() override {
    // The timer and the transitions work on the group, so they end before it is let go.
    previewScope_.clear();
    preview_ = {};
  }

  void share(const Share& share) override {
    if (encoding_.valid()) return;  // The sheet is on its way.
    const auto endPicture = platform_.files.read(share.endPicture, Directory::resources);
    if (!endPicture) platform_.log.write("The end picture of an animated share is missing.");
    // The pixels, the end picture and the path are gathered here on the calling thread and moved
    // into the task. The thread touches no member, so a new recording may clear the frames while
    // it works.
    encoding_ = std::async(std::launch::async,
                           [frames = picturesOfFrames(), endPicture = endPicture.value_or(""),
                            path = platform_.files.path(gifFile, Directory::temporary)] {
                             return encodeAndWrite(frames, endPicture, path);
                           });
    waiting_ = scope_.everyFrame([this](const FrameEvent&) { finishShare(); });
  }

private:
  /// A frame that the renderer has not read back yet, as when it went away, is left blank.
  std::vector<std::shared_ptr<const Pixels>> picturesOfFrames() const {
    std::vector<std::shared_ptr<const Pixels>> pictures;
    pictures.reserve(frames_.size());
    for (const auto& frame : frames_) {
      if (frame->readBack()) {
        pictures.push_back(frame->readBack());
      } else if (frame->isCanvas()) {
        // A blank of the same size keeps the frame's place, so the GIF does not get shorter.
        const Vec2 size = frame->pixelSize();
        pictures.push_back(std::make_shared<const Pixels>(
            Pixels::transparent(static_cast<int>(size.x), static_cast<int>(size.y))));
      } else {
        pictures.push_back(std::make_shared<const Pixels>(frame->pixels()));
      }
    }
    return pictures;
  }

  /// On the encoder's thread.
  static bool encodeAndWrite(const std::vector<std::shared_ptr<const Pixels>>& frames,
                             const std::string& endPicture, const std::filesystem::path& path) {
    std::vector<GifFrame> gif;
    gif.reserve(frames.size() + 1);
    for (const auto& frame : frames) gif.push_back({frame, frameTime});
    auto last = std::make_shared<Pixels>(Pixels::decode(endPicture));
    // An end picture that was missing or does not decode is left out, and the GIF ends with the
    // last frame.
    if (!last->empty()) gif.push_back({std::move(last), endPictureTime});
    const auto bytes = encodeGif(gif);
    // True only if the encoding gave bytes and the file was replaced without an error. A temporary
    // file need not survive a power cut, so it is not synced.
    return bytes && !replaceDiskFile(path, *bytes, /*shouldSync=*/false);
  }

  void finishShare() {
    // A wait of zero only asks for the state and does not hold up the frame.
    if (encoding_.wait_for(0s) != std::future_status::ready) return;
    // Cancelled before get() empties the future, which must not be waited on again.
    waiting_.cancel();
    // Once get() has been called the future is no longer valid, which lets share() accept the next
    // request.
    if (!encoding_.get()) {
      platform_.alerts.show(
          {.title = "Sharing failed", .message = "The animated picture could not be made."});
      return;
    }
    platform_.services.shareSheet->share(
        {.picture = FileRef{gifFile, Directory::temporary}, .text = shareText_}, nullptr);
  }

  // Each call replaces the picture and sets a timer for the next. With three frames they appear at
  // about 0, 200 and 400 ms and the end picture at 600, after which no timer is set. Without
  // frames the end picture comes at once, as it does on the next call if a new recording has
  // cleared the list.
  void showFrame() {
    const bool isEnd = shownFrame_ >= frames_.size();
    if (picture_) picture_->remove();
    if (isEnd) {
      const Vec2 size = fit(stage_.pictureSize(endPicture_).value_or(previewSize_), previewSize_);
      picture_ = preview_->add<Image>({.file = endPicture_, .size = size});
      return;
    }
    picture_ = preview_->add<Image>({.texture = frames_[shownFrame_++], .size = previewSize_});
    previewScope_.after(frameTime, [this] { showFrame(); });
  }

  Platform& platform_;
  Stage& stage_;
  std::string shareText_;
  bool isRecording_ = false;
  /// Copies of frames on the graphics device, shown by the preview; the encoder is handed their
  /// pixels.
  std::vector<std::shared_ptr<Texture>> frames_;

  Owned<Group> preview_;
  Ref<Image> picture_;
  Vec2 previewSize_;
  std::string endPicture_;
  // The index of the next frame to show, one past the one on screen.
  std::size_t shownFrame_ = 0;
  Scope previewScope_;

  // It comes from std::async, so destroying it waits until the encoder's thread has finished.
  std::future<bool> encoding_;
  Task waiting_;
  Scope scope_;
};

}  // namespace

std::shared_ptr<AnimatedPictures> makeDesktopAnimatedPictures(Platform& platform) {
  return std::make_shared<DesktopAnimatedPictures>(platform);
}

}  // namespace vantoro
