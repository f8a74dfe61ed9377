/*
 * Builds the venue in stages, one per frame, and afterwards runs its per-frame work. A single
 * frame listener is installed at a time: the create stages hand over to the enter stages, whose
 * last stage hands over to the running update. `stage_` counts within the current kind, and the
 * flags in `records_.build` tell the scene callbacks and the listeners whether a first build or a
 * mere re-entry is under way. Leaving a finished scene stops the listener; coming back starts
 * again at the enter stages.
 */
#include "venue/venueScene.hpp"

#include "ads/ads.hpp"
#include "overlay/overlay.hpp"
#include "platform/alerts/activityIndicator.hpp"
#include "platform/platform.hpp"
#include "player/player.hpp"
#include "player/shell.hpp"
#include "progression/progression.hpp"
#include "questions/questions.hpp"
#include "seating/unlockLimits.hpp"
#include "server/server.hpp"
#include "shared/catalogue/catList.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/state/tutorialState.hpp"
#include "shared/state/venueState.hpp"
#include "shared/storage/favourites.hpp"
#include "shared/util/debugLog.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr int stageCount = 8;

/// The loading progress after each stage, out of 39.
constexpr std::array<int, stageCount> createProgress{23, 24, 25, 26, 27, 28, 29, 30};
// Read with at(stage_), so the table needs an entry for each stage. The last two are both 39: the
// bar is full one stage before finishEntry() runs.
constexpr std::array<int, stageCount> enterProgress{31, 33, 34, 35, 36, 37, 39, 39};

// Names in the question list win. Without them the catalogue's names in the language in use serve
// an edition with translations, and the edition's own names serve the rest.
std::vector<std::string> blockNames(const Context& context, const QuestionList& questions) {
  if (questions.categories) return *questions.categories;
  const Numbered<std::string>& names =
      context.unique.hasTranslations
          ? context.catList.ownEntry().in(context.phrases.langInUse()).blocks
          : context.unique.categories;
  return {names.begin(), names.end()};
}

}  // namespace

// Members are initialised in the order of their declaration in the class, whatever the order here.
// Each part takes references to parts declared above it, so moving a declaration can hand out a
// part that does not exist yet. `scope_` is declared last and so is destroyed first, ahead of the
// parts that its callbacks use.
VenueScene::VenueScene(const VenueModules& game, VenueRecords& records, FoundPeople& found,
                       Pemble& pemble)
    : game_(game),
      records_(records),
      root_(game.context.stage.root().add<Group>({.name = "venue"})),
      vars{.records = records},
      theatre(game, records, vars, found, *root_),
      overlayLayer(root_->add<Group>()),
      covers(game.context, *root_),
      visits(game, vars, theatre),
      hostPopups(game, vars, covers, visits, pemble),
      choice(game, vars, theatre, covers, visits, hostPopups),
      touch(game, vars, theatre, visits, choice),
      remote(game, vars, theatre, visits, choice),
      welcome(game, theatre, hostPopups, remote),
      entry_(game, vars, theatre, hostPopups, remote),
      timetable_(game, records, vars, theatre, hostPopups, visits, remote, welcome),
      debugActions_(game, theatre, visits),
      scope_(game.context.scheduler) {
  loadSeating();
  scope_.listen(game.context.screen.orientationChanged, [this](Orientation) { turn(); });
}

// Runs from the constructor's body because it needs `theatre` complete.
void VenueScene::loadSeating() {
  SeatingPlan& seating = game_.player.seating;
  const QuestionManager& bank = game_.questions.questionManager;
  theatre.unlocks.setUnlockLimits(seating.editPolyTable());
  seating.nameBlocks(blockNames(game_.context, bank.list()));
  game_.player.loadFavourites();
  game_.player.bindQuestions(bank.getQuestionCount() - 1);
  // A seat numbered beyond the player's total is reported in the debug log; the loop changes
  // nothing.
  for (const int seat : seating.seatsTable().numbers()) {
    if (seat > game_.player.totalQuestions())
      game_.context.dprnt("mismatch - set to X " + std::to_string(seat));
  }
  game_.questions.getAssetFiles();
}

void VenueScene::createScene(Group& view, const SceneParams& /*params*/) {
  view.insert(root_);
  game_.shell.splashToFront();
  // enterScene() and exitScene() test this flag, and it stays set until finishEntry(), through
  // both kinds of stage.
  records_.build.isCreatingGameScene = true;
  records_.build.hasLoadedGame = false;
  install(&VenueScene::createGameUpdate);
}

void VenueScene::enterScene(const SceneParams& /*params*/) {
  VenueBuild& build = records_.build;
  build.shouldBlockTabSpinner = true;
  game_.shell.splashToFront();
  // Stands before the return below, so the survey plug-in is started on a first entry as well as
  // on later ones.
  scope_.after(500ms, [this] { game_.ads.pollfishManager->init(); });
  // During a first build createGameUpdate() moves on to the enter stages itself. Installing them
  // here would cut the create stages short.
  if (build.isCreatingGameScene) return;

  // The exit stopped the billboards; without this they would stand still from the first
  // question closed on.
  theatre.adverts.resumeRotation();
  build.isEnteringGameScene = true;
  // The previous run left this at 8. Without the reset the loop in enterGameUpdate() would find no
  // stage to run, and finishEntry() would not be reached.
  stage_ = 0;
  install(&VenueScene::enterGameUpdate);
}

// Undoes what an entry set up: the enter stages attach the touch again, place the cursor and
// install the update.
void VenueScene::exitScene() {
  game_.context.stage.setMultitouch(false);
  if (records_.build.isCreatingGameScene) return;  // The build goes on.

  theatre.adverts.stopRotation();
  remote.removeCursor();
  touch.detach();
  hasAddedGameUpdate_ = false;
  gameRuntimeFunction_.cancel();
}

// Cancels the running listener first, so that two never work in the same frame. A listener may
// call this about itself; the rest of its current call still runs.
void VenueScene::install(void (VenueScene::*listener)(const FrameEvent&)) {
  gameRuntimeFunction_.cancel();
  gameRuntimeFunction_ = scope_.everyFrame(std::bind_front(listener, this));
}

void VenueScene::createGameUpdate(const FrameEvent& /*frame*/) {
  game_.shell.updateLoadingDots();
  runCreateStage(stage_);
  game_.shell.setTracer(createProgress.at(stage_));
  game_.shell.splashToFront();
  // After stage 7 the counter reaches 8 and the code below runs once. `isCreatingGameScene` stays
  // true, which keeps the enter stages at one per frame.
  if (++stage_ < stageCount) return;

  isBuilt_ = true;
  records_.build.isEnteringGameScene = true;
  stage_ = 0;
  install(&VenueScene::enterGameUpdate);
}

// Stage 7 is the default case. Stage 2 has work on a television alone; elsewhere its frame just
// advances the progress.
void VenueScene::runCreateStage(int stage) {
  switch (stage) {
    case 0:
      game_.questions.questionPopup().setDisplayObjects(covers.dimmer, covers.topStrip);
      break;
    case 1: theatre.gallery.addSigns(theatre.map->map(), *theatre.wallLayer); break;
    case 2:
      if (game_.context.screen.isTV) {
        const Camera& camera = theatre.camera.model();
        theatre.camera.jumpTo(camera.blockOneFraming());
      }
      break;
    case 3: theatre.buildSeats(); break;
    case 4:
      theatre.crowd.placeScenery(*theatre.sceneryLayer);
      addDeveloperAids();
      break;
    case 5:
      game_.player.saveUnlockData();
      if (!game_.context.tutorial.isFirstStartup) theatre.showLabelsForZoom();
      break;
    case 6: buildOverlay(); break;
    default: theatre.adverts.start();
  }
}

void VenueScene::addDeveloperAids() {
  const GameConfig& config = game_.context.config;
  // Made before the simulator keys, which take a pointer to it, or null when the build is not a
  // debug one.
  if (config.isDebug) debugPanel_.emplace(game_, vars, debugActions_, root_.ref());
  if (config.isSimulator)
    simulatorKeys_.emplace(game_, vars, debugPanel_ ? &*debugPanel_ : nullptr);
}

void VenueScene::buildOverlay() {
  overlayLayer->insert(game_.overlay.notificationBubbles.init());
  overlayLayer->insert(game_.overlay.menuOverlay.build());
  // An open question uses the same covers, so they are not laid out beneath it; turn() keeps the
  // same rule.
  if (!game_.context.showing.hasQuestionPopUpOpen()) covers.layOut();
}

void VenueScene::enterGameUpdate(const FrameEvent& /*frame*/) {
  game_.shell.updateLoadingDots();
  // In a first build at stage 3 the end is 4, so one stage runs this frame. On a re-entry the end
  // is 8 and the stages all run now.
  const int end = records_.build.isCreatingGameScene ? stage_ + 1 : stageCount;
  for (; stage_ < end; ++stage_) {
    runEnterStage(stage_);
    game_.shell.setTracer(enterProgress.at(stage_));
  }
  game_.shell.splashToFront();
  // Runs after each enter frame: eight times in a first build, once on a re-entry.
  entry_.settleOpenQuestion();
}

void VenueScene::runEnterStage(int stage) {
  const GameConfig& config = game_.context.config;
  switch (stage) {
    case 0:
      entry_.settleChosenAnswer();
      entry_.countAnswers();
      break;
    case 1:
      // The exchange clears the request, so that the bypass holds for one entry.
      entry_.checkBlocks(std::exchange(records_.bypassUnlockPopups, false));
      entry_.setUpChallenge();
      break;
    case 2:
      game_.questions.questionPopup().updateHintBadges();
      // Set before the touch is attached, so that the first touch already meets the closed seats.
      // A video build leaves them open.
      vars.canClickSeat = config.isVideoBuild;
      if (debugPanel_) debugPanel_->refreshClock();
      touch.attach();
      break;
    case 3: entry_.payFilledRows(); break;
    case 4: theatre.refreshSeats(); break;
    case 5:
      covers.topStrip->isHitTestable = false;
      theatre.spotlight.fadeOut();
      vars.hasJustTappedSeat = false;
      break;
    case 6:
      // Has to come before stage 7, where placeCamera() asks the camera whether it is in the
      // starter phase.
      theatre.camera.model().setStarterPhase(
          isStarterPhase(game_.player.progress().scores.seatsFilled));
      game_.progression.strip.createNetworkButtons();
      break;
    default: finishEntry();
  }
}

void VenueScene::finishEntry() {
  VenueBuild& build = records_.build;
  game_.context.platform.activityIndicator.setShown(false);
  // The exchange stands left of `||` so that it always runs. Behind `!build.gameFullyLoaded` it
  // would be skipped on a first load, and a set flag would make the next entry count as fresh too.
  const bool isFreshLoad =
      std::exchange(records_.hasMergeReloaded, false) || !build.gameFullyLoaded;
  entry_.pruneChallengePatterns(isFreshLoad);
  placeCamera();
  remote.placeCursor();
  vars.canClickSeat = game_.context.config.isVideoBuild;  // Until the post-load rules.
  theatre.gallery.noteEntry();
  timetable_.arm(isFreshLoad);

  // From here exitScene() stops the scene fully, and the next enterScene() runs the enter stages
  // again.
  build.isCreatingGameScene = false;
  build.isEnteringGameScene = false;
  build.hasLoadedGame = true;
  hasAddedGameUpdate_ = true;
  install(&VenueScene::gameUpdate);
  game_.context.stage.setMultitouch(!game_.context.showing.hasQuestionPopUpOpen());

  entry_.checkWin();
  // Cleared after the entry rules have run, so that they can still tell a reload for server data.
  build.serverSceneReload = false;
  game_.server.serverMessages->getMessages();
}

// Outside the first start and the starter phase the view stays as it is. In the starter phase the
// position is kept and just the scale is taken from block 1.
void VenueScene::placeCamera() {
  const Camera& camera = theatre.camera.model();
  if (game_.context.tutorial.isFirstStartup) {
    // Not behind the splash, nor under the host: the after-splash rules place it then.
    if (game_.overlay.infoPopUp.canCreateNew()) welcome.setLevelPosition();
  } else if (camera.isStarter()) {
    theatre.camera.jumpTo({camera.pose.position, camera.blockOneFraming().scale});
  }
}

void VenueScene::gameUpdate(const FrameEvent& frame) {
  // In the first start nothing below runs, so a callback waiting for a refresh stays queued.
  if (game_.context.tutorial.isFirstStartup) return;

  remote.frameFocusedBlock();
  theatre.update(frame.delta);
  game_.questions.questionPopup().update(frame.delta);
  offerGetZB();
  // The slot is emptied before the call, so the callback runs once and may queue another for a
  // later frame.
  if (const auto callback = std::exchange(game_.server.waitingForRefresh, nullptr)) callback();
}

// Checked each frame. Suppose the maximum is 500: at 500 credits an existing button goes, and at
// 499 a missing one is made. An open question holds back the making but not the removal.
void VenueScene::offerGetZB() {
  const GameConfig& config = game_.context.config;
  if (!config.usingIncentivisedVungleAds && !config.isAmazon) return;

  ButtonStrip& strip = game_.progression.strip;
  Player& player = game_.player;
  const bool isFull = player.consumableData.playerCredits >= player.creditData.maxCredits;
  if (strip.getZBButtonExists()) {
    if (isFull) strip.removeGetZB();
  } else if (!isFull && !game_.context.showing.hasQuestionPopUpOpen()) {
    strip.createButton(StripButtonType::getZB);
    if (!player.explained(TutorialFlag::hasSeenGetZB)) player.saveGameData();
  }
}

void VenueScene::turn() {
  if (!game_.context.showing.hasQuestionPopUpOpen()) covers.layOut();
  hostPopups.replacePointer();
  if (debugPanel_) debugPanel_->createDebugGroup();
  welcome.setLevelPosition();
}

void VenueScene::resume() {
  theatre.spotlight.refresh();
  theatre.camera.forceRemoveTouch();
  if (debugPanel_) debugPanel_->resetClockCounter();
}

}  // namespace vantoro
