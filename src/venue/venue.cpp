/*
 * Gives the rest of the game a lasting handle on a scene that comes and goes. The constructor
 * registers a factory under the scene's name, and each call looks the current scene up afresh
 * instead of keeping a pointer to it. Without a scene the forwarding calls do nothing and the
 * queries about it answer false. What has to survive a reload, such as the saved camera, the
 * records, the people found and the Pemble, is held here and lent to each new scene.
 */
#include "venue/venue.hpp"

#include "platform/platform.hpp"
#include "player/player.hpp"
#include "shared/state/context.hpp"
#include "shared/state/venueState.hpp"
#include "venue/host/pemble.hpp"
#include "venue/venueScene.hpp"

namespace vantoro {

Venue::Venue(const VenueModules& modules, VenueState& state, std::string sceneName)
    : game_(modules),
      savedCamera_(modules.context),
      records_{.build = state.build, .motion = state.camera, .savedCamera = savedCamera_},
      sceneName_(std::move(sceneName)) {
  game_.player.addProfileSection(savedCamera_);
  // The factory captures this, so the Venue must outlive any scene creation. The Pemble is made
  // with the first scene and reused by later ones.
  game_.context.platform.scenes.add(sceneName_, [this] {
    if (!pemble_) pemble_ = std::make_unique<Pemble>(game_.context);
    return std::make_unique<VenueScene>(game_, records_, found_, *pemble_);
  });
}

// Defined here, where pemble.hpp is included, so that Pemble is a complete type when it is
// deleted.
Venue::~Venue() = default;

// Gives null both when no scene has the name and when the one found is not a VenueScene, so
// callers must test the result.
VenueScene* Venue::scene() const {
  return dynamic_cast<VenueScene*>(game_.context.platform.scenes.find(sceneName_));
}

void Venue::callInfoPopUp(InfoPopupKind kind, std::string text,
                          std::optional<Pointer::Options> pointer,
                          std::function<void()> callback) const {
  // Without a scene the request is dropped and the callback is never called.
  if (VenueScene* current = scene()) {
    current->hostPopups.callInfoPopUp(kind, std::move(text), pointer, std::move(callback));
  }
}

void Venue::releaseStoredPopup() const {
  if (VenueScene* current = scene()) current->hostPopups.releaseStoredPopup();
}

void Venue::removeTutorialPointer() const {
  if (VenueScene* current = scene()) current->hostPopups.removeTutorialPointer();
}

bool Venue::isPemblePlaying() const {
  return pemble_ && pemble_->isPlaying();
}

void Venue::stopPemble() const {
  if (pemble_) pemble_->stopAnimation();
}

void Venue::startTransition() const {
  if (VenueScene* current = scene()) current->welcome.startTransition();
}

void Venue::endWinConfetti() const {
  if (VenueScene* current = scene()) current->theatre.celebrations.endWinConfetti();
}

void Venue::replayStoredUnlock() const {
  if (VenueScene* current = scene()) current->visits.replayStoredUnlock();
}

void Venue::fadeOutSpotlight() const {
  if (hasJustTappedSeat()) return;  // The light is already another seat's.
  if (VenueScene* current = scene()) current->theatre.spotlight.fadeOut();
}

void Venue::removeSeatBadge(const std::string& seatName) const {
  VenueScene* current = scene();
  const SeatRecord* seat = game_.player.seating.find(seatName);
  // Before the scene is built there are no seat views to refresh, and a name the plan doesn't know
  // gives no seat.
  if (current && current->isBuilt() && seat) current->theatre.seats.refresh(*seat);
}

void Venue::removeFriendBubbles() const {
  if (VenueScene* current = scene()) current->theatre.bubbleHeads.removeAll();
}

void Venue::forceRemoveTouch() const {
  if (VenueScene* current = scene()) current->theatre.camera.forceRemoveTouch();
}

void Venue::resume() const {
  if (VenueScene* current = scene()) current->resume();
}

void Venue::rebuildOverlay() const {
  if (VenueScene* current = scene(); current && current->isBuilt()) current->buildOverlay();
}

// False tells the caller that the press was not used here, also when there is no scene.
bool Venue::pressBack() const {
  VenueScene* current = scene();
  return current && current->remote.pressBack();
}

void Venue::stop() const {
  if (VenueScene* current = scene()) current->stop();
  removeFriendBubbles();
}

// Only marks the records; the next scene receives them through the factory.
void Venue::sceneRemoved() {
  records_.build.hasLoadedGame = false;
  records_.hasMergeReloaded = true;
}

void Venue::reloadForServer() {
  records_.build.serverSceneReload = true;
}

bool Venue::hasJustTappedSeat() const {
  const VenueScene* current = scene();
  return current && current->vars.hasJustTappedSeat;
}

}  // namespace vantoro
