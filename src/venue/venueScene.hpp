#pragma once

#include <optional>

#include "platform/scenes/scenes.hpp"
#include "venue/base/screenCovers.hpp"
#include "venue/debug/debugActions.hpp"
#include "venue/debug/debugPanel.hpp"
#include "venue/debug/simulatorKeys.hpp"
#include "venue/entry/entryRules.hpp"
#include "venue/entry/entryTimetable.hpp"
#include "venue/entry/welcome.hpp"
#include "venue/host/blockVisits.hpp"
#include "venue/host/hostPopups.hpp"
#include "venue/play/seatChoice.hpp"
#include "venue/play/venueRemote.hpp"
#include "venue/play/venueTouch.hpp"
#include "venue/theatre/theatre.hpp"

namespace vantoro {

/// The scene "game". It owns the parts of one build of the venue, and runs their stages.
///
/// A build takes sixteen frames, eight create stages and then eight enter stages, so that the
/// splash keeps moving. A reload keeps every object and runs the enter stages in a single frame.
class VenueScene final : public Scene {
  const VenueModules& game_;
  VenueRecords& records_;
  Owned<Group> root_;

public:
  VenueScene(const VenueModules& game, VenueRecords& records, FoundPeople& found, Pemble& pemble);

  void createScene(Group& view, const SceneParams& params) override;
  void enterScene(const SceneParams& params) override;
  void exitScene() override;

  /// Every create stage has run (`gameplayRendered`).
  bool isBuilt() const { return isBuilt_; }
  /// The scene's frame work runs: the build is over, and the scene is not left.
  bool hasAddedGameUpdate() const { return hasAddedGameUpdate_; }
  /// Ends the frame work for good, ahead of a rebuild.
  void stop() { gameRuntimeFunction_.cancel(); }
  /// Builds the blind and the notification bubbles, in place of any earlier ones.
  void buildOverlay();
  void resume();

  VenueVars vars;
  Theatre theatre;
  Ref<Group> overlayLayer;
  ScreenCovers covers;
  BlockVisits visits;
  HostPopups hostPopups;
  SeatChoice choice;
  VenueTouch touch;
  VenueRemote remote;
  Welcome welcome;

private:
  void install(void (VenueScene::*listener)(const FrameEvent&));
  void createGameUpdate(const FrameEvent& frame);
  void enterGameUpdate(const FrameEvent& frame);
  void gameUpdate(const FrameEvent& frame);

  void runCreateStage(int stage);
  void runEnterStage(int stage);
  void loadSeating();
  void placeCamera();
  void addDeveloperAids();
  void finishEntry();
  void offerGetZB();
  void turn();

  EntryRules entry_;
  EntryTimetable timetable_;
  DebugActions debugActions_;
  std::optional<DebugPanel> debugPanel_;
  std::optional<SimulatorKeys> simulatorKeys_;
  int stage_ = 0;  // The next of the kind that is running.
  bool isBuilt_ = false;
  bool hasAddedGameUpdate_ = false;
  Task gameRuntimeFunction_;
  Scope scope_;
};

}  // namespace vantoro
