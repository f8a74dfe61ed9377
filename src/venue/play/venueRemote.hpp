#pragma once

#include "platform/core/geometry.hpp"
#include "platform/display/scope.hpp"
#include "venue/base/venueModules.hpp"
#include "venue/camera/cameraRig.hpp"

namespace vantoro {

class BlockVisits;
class SeatChoice;
class Theatre;
struct SeatRecord;

/// Play on a television: puts the cursor into the venue and answers its buttons. Elsewhere there is
/// no cursor, and the calls that concern it do nothing.
class VenueRemote {
public:
  VenueRemote(const VenueModules& game, VenueVars& vars, Theatre& theatre, BlockVisits& visits,
              SeatChoice& choice);
  ~VenueRemote();

  /// On the seat where it last was, or else near the middle of the screen.
  void placeCursor();
  void removeCursor();
  void showCursor();
  /// Shows it where a new player starts.
  void pointAtFirstSeat();

  /// Zooms out from a close-up. False when the back key is left to do something else.
  bool pressBack();
  /// Shows the player the venue that has just opened.
  void zoomOutSoon(Milliseconds time);
  /// Zoomed in, keeps the block of the seat under the cursor in its close-up. Once a frame.
  void frameFocusedBlock();

private:
  const SeatRecord* startSeat() const;
  void registerButtons();
  void handOverPanels();
  Vec2 cursorPosition() const;
  void tapCenterButton(Vec2 point, bool isDebugPress = false);
  void doubleTapZoom(Vec2 point);
  /// In onto the block under the point, or out.
  void zoomAt(Vec2 point, Milliseconds time = CameraRig::doubleTapTime);
  void fillSeatUnderCursor();

  const VenueModules& game_;
  VenueVars& vars_;
  Theatre& theatre_;
  BlockVisits& visits_;
  SeatChoice& choice_;
  Task registration_;
  Scope scope_;
};

}  // namespace vantoro
