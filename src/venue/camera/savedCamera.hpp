#pragma once

#include <optional>
#include <string>

#include "player/profileSection.hpp"
#include "venue/camera/camera.hpp"

namespace vantoro {

struct Context;

/// Where the venue's camera stood at the last save: the profile keeps it under `screenX`, `screenY`
/// and `screenScale`, so that every build of the venue opens where the player left it. The camera
/// rig stores its pose here in every frame, and the profile takes it with every save.
class SavedCamera : public ProfileSection {
public:
  static constexpr double neverSavedScale = 0.33;

  /// Where a venue that was never saved opens: 50 below the top of the upright screen.
  explicit SavedCamera(const Context& context);

  CameraPose pose() const { return {{screenX_, screenY_}, screenScale_}; }
  /// The pose, and the level point in the middle of the room that the camera framed, on a screen
  /// that lay as `camera`'s lies.
  void store(const Camera& camera);
  /// The same for a view that is not the venue's camera: `middle` is the level point it shows in
  /// the middle of its room.
  void store(const CameraPose& pose, bool isLandscape, Vec2 middle);
  /// Where the camera looked, when it was saved on a screen that lay the other way to one that is
  /// `isLandscape`: that pose would frame another part of the venue, or none.
  std::optional<Vec2> middleSeenOtherWay(bool isLandscape) const;

  /// Two editions saved their camera in another scale before a certain version, and an update
  /// from it frames the venue afresh at its next entry (`shouldFixContentScaling`).
  void fixContentScaling() { shouldFixContentScaling_ = true; }
  /// True once after fixContentScaling().
  bool takeContentScalingFix();

  /// A scale that is not above 0 is taken back to the one of a venue that was never saved.
  void readProfile(Json& profile, const Json& unlockData) override;
  void writeProfile(Json& profile) const override;
  /// Back to where a new player starts: the middle of the venue from afar.
  void reset(Json& profile, Json& unlockData) override;

private:
  /// Each saved field of the profile, read or written by `field`.
  static void eachField(auto& camera, auto field);

  const Context& context_;
  double screenX_ = -150;
  double screenY_ = 0;
  double screenScale_ = neverSavedScale;
  /// "portrait" or "landscape"; empty in a save from before it was kept.
  std::string screenOrientation_;
  Vec2 screenMiddle_;
  bool shouldFixContentScaling_ = false;
};

}  // namespace vantoro
