#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "platform/display/scope.hpp"
#include "venue/camera/camera.hpp"
#include "venue/camera/cameraGestures.hpp"

namespace vantoro {

class MouseCursor;
class SavedCamera;
struct CameraMotion;
struct Context;

/// Joins the camera to the venue's group, and flies it from place to place. The group holds the
/// truth, since transitions and the remote control's cursor move it too.
class CameraRig {
public:
  /// Starts where the camera was last saved, and keeps `saved` up to date. It alone writes
  /// `motion`, for those who follow the camera. The cursor says where a television's key hints lie.
  CameraRig(const Context& context, CameraMotion& motion, SavedCamera& saved,
            const MouseCursor& cursor, Ref<Group> groupGame, const Camera::Level& level);
  ~CameraRig();

  /// Up to date with the group and the screen. Move it through the rig.
  Camera& model();
  CameraGestures& gestures() { return gestures_; }

  /// A touch that may move the view. It stops a glide.
  void touch(const TouchEvent& event);
  void forceRemoveTouch();
  /// One frame of springs, bounds and the fling. After a turn or a change of size, a close-up is
  /// made again for the screen as it now is.
  void step();

  void jumpTo(const CameraPose& pose);
  /// Changes the scale about the focus, and holds the view for this frame as a finger would.
  void zoomBy(double step);
  /// A move that the player may interrupt. It is not made during a flight.
  void glideTo(const CameraPose& pose, Milliseconds time);
  /// The block is the one that the point lies on, if any.
  void doubleTapZoom(Vec2 contentPoint, std::optional<int> block = {},
                     Milliseconds time = doubleTapTime);
  /// Brings a block into its close-up, a share of the way in each frame that this is asked for.
  /// Nothing happens while the view moves by itself or by a finger.
  void easeToCloseUpOf(int block);

  /// A move that always arrives, and then calls `onArrival`. One that is asked for during another
  /// follows it. `tutorialZoom` of the motion is set until the last has ended.
  void flyTo(const CameraPose& pose, Milliseconds time, Easing easing,
             std::function<void()> onArrival);

  bool isMoving() const { return glide_.isActive() || !flights_.empty(); }

  /// A glide has ended or been stopped.
  Signal<> glideEnded;

  static constexpr Milliseconds doubleTapTime = 500ms;

private:
  Task moveTo(const CameraPose& pose, Milliseconds time, Easing easing,
              std::function<void()> onArrival);
  void startNextFlight();
  void endGlide();
  void apply();
  /// Frames again what was framed for the screen as it was.
  void refit();
  /// The close-up, on the screen as it is, of what was in the middle of the view: block 1's for a
  /// new player, else the block's there, unless the view was zoomed out.
  std::optional<CameraPose> closeUpAgain(Vec2 middle) const;

  struct Flight {
    CameraPose pose;
    Milliseconds time;
    Easing easing;
    std::function<void()> onArrival;
  };

  const Context& context_;
  CameraMotion& motion_;
  SavedCamera& saved_;
  const MouseCursor& cursor_;
  Ref<Group> groupGame_;
  Camera camera_;
  CameraScreen fittedScreen_;  // What the view was last framed for.
  CameraGestures gestures_;
  std::deque<Flight> flights_;  // The first is under way.
  bool isHeld_ = false;
  Task glide_;
  Scope scope_;
};

}  // namespace vantoro
