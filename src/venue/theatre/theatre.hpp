#pragma once

#include <optional>
#include <vector>

#include "platform/display/tileMap.hpp"
#include "venue/adverts/advertPanels.hpp"
#include "venue/base/venueModules.hpp"
#include "venue/camera/cameraRig.hpp"
#include "venue/crowd/crowd.hpp"
#include "venue/effects/bubbles.hpp"
#include "venue/effects/celebrations.hpp"
#include "venue/effects/spotlight.hpp"
#include "venue/rules/blockUnlocks.hpp"
#include "venue/seats/blockLabels.hpp"
#include "venue/seats/gallery.hpp"
#include "venue/seats/seatStatus.hpp"
#include "venue/seats/seatViews.hpp"

namespace vantoro {

/// Everything that pans and zooms: the map, the seats, the people and what hovers over them. It
/// shows the player's progress, and decides nothing.
class Theatre {
  const VenueModules& game_;
  const VenueVars& vars_;
  FoundPeople& found_;

public:
  /// Stands empty until buildSeats(). The camera writes its motion and its saved pose in `records`.
  Theatre(const VenueModules& game, VenueRecords& records, const VenueVars& vars,
          FoundPeople& found, Group& parent);

  /// Puts in the chairs and the labels, and the people of the seats that are filled.
  void buildSeats();
  /// Shows every seat as the progress has it now, and welcomes whoever is new.
  void refreshSeats();
  void refreshSeat(const SeatRecord& seat);

  /// Seat numbers or block names, as the scale calls for.
  void showLabelsForZoom();
  /// The whole house without a word on it, as a new player first sees it.
  void showOpeningView();
  /// One frame of the camera and of everything that lives.
  void update(Milliseconds delta);

  Owned<Group> groupGame;
  Ref<TileMap> map;
  Ref<Group> wallLayer;  ///< Adverts and signs.
  Ref<Group> seatLayer;
  Ref<Group> sceneryLayer;

  BlockUnlocks unlocks;
  SeatStatus status;
  BlockLabels labels;
  SeatViews seats;
  CameraRig camera;
  Crowd crowd;
  Gallery gallery;
  AdvertPanels adverts;
  Spotlight spotlight;
  Celebrations celebrations;
  BubbleHeads bubbleHeads;
  BubbleFavourites hearts;

private:
  void placePerson(const SeatRecord& seat);
  void showHeart(const SeatRecord& seat, SeatLook look);
  void showChallengeChairs();
  bool mayOpenAdvert() const;

  bool textIsVisible_ = true;
  Scope scope_;
};

}  // namespace vantoro
