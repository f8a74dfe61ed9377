#pragma once

#include "platform/core/signal.hpp"
#include "platform/display/ref.hpp"

namespace vantoro {

class Overlay;
class Player;
class Progression;
class Questions;
class SavedCamera;
class Shell;
struct Ads;
struct CameraMotion;
struct Context;
struct Server;
struct VenueBuild;

/// The little that the menu screens need to hear of the venue.
struct VenueEvents {
  /// With the controls to keep out of the picture, if any.
  Signal<const Ref<Group>&> screenShotWanted;
  /// A question that was open when the game went away has been ended; so must its sharing.
  Signal<> questionAbandoned;
};

/// The rest of the game, for the parts of the venue that direct it.
struct VenueModules {
  Context& context;
  Player& player;
  Server& server;
  Ads& ads;
  Shell& shell;
  Overlay& overlay;
  Progression& progression;
  Questions& questions;
  VenueEvents& events;
};

/// What the venue keeps from one build of its scene to the next, and alone changes. Venue owns it,
/// and lends each part what that part writes.
struct VenueRecords {
  VenueBuild& build;         ///< Where the build stands, for the rest of the game.
  CameraMotion& motion;      ///< For those who follow the camera.
  SavedCamera& savedCamera;  ///< Where the next build opens.
  /// The next build counts as a full rebuild, as after a merge of the cloud save.
  bool hasMergeReloaded = false;
  /// The next build unlocks at once, without their pop-ups, the blocks that reach their limit, as
  /// after a merge of the cloud save.
  bool bypassUnlockPopups = false;
  /// The question that has opened was paid for by an advert token, so the entry after it shows
  /// the advert.
  bool shouldShowAdTokenAd = false;
};

/// The flags that the parts of one scene share.
struct VenueVars {
  VenueRecords& records;

  /// Off while the venue is being entered, and while it is busy with an earlier choice.
  bool canClickSeat = true;
  /// From the entry that finds a block filled until the wheel is offered.
  bool canShowWheel = false;
  /// Seat taps are blocked while the advert that an advert token paid for starts.
  bool shouldBlockSeatTouchForAd = false;
  /// A seat has been tapped, and its question or its lock is on the way.
  bool hasJustTappedSeat = false;

  // The developer's marks, which change what choosing a seat does.
  bool aHeld = false;  ///< Answers it.
  bool wHeld = false;  ///< Locks it, or lifts its lock.
  bool tHeld = false;  ///< Shortens its lock.
};

}  // namespace vantoro
