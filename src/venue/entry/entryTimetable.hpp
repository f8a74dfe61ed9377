#pragma once

#include "platform/display/scope.hpp"
#include "venue/base/venueModules.hpp"

namespace vantoro {

class BlockVisits;
class HostPopups;
class VenueRemote;
class Theatre;
class Welcome;

/// What follows an entry of the venue in the next two seconds: the splash goes, rewards and
/// tutorials that are due come up, and at last seats can be chosen again.
///
/// A later entry cancels nothing of an earlier one; each step works on the state that it finds.
class EntryTimetable {
public:
  EntryTimetable(const VenueModules& game, VenueRecords& records, VenueVars& vars, Theatre& theatre,
                 HostPopups& hostPopups, BlockVisits& visits, VenueRemote& remote,
                 Welcome& welcome);

  /// `isFreshLoad` for the first build of a run, and for a rebuild.
  void arm(bool isFreshLoad);

private:
  void afterSplash();
  void askForBestScores();
  void offerWheel();
  void showAdTokenAd();

  void postLoad();
  void fixContentScaling();
  void explainEnergy();

  const VenueModules& game_;
  VenueRecords& records_;
  VenueVars& vars_;
  Theatre& theatre_;
  HostPopups& hostPopups_;
  BlockVisits& visits_;
  VenueRemote& remote_;
  Welcome& welcome_;
  bool isStartSoundDue_ = false;
  Task startUp_;
  Task postLoadTimer_;
  Scope scope_;
};

}  // namespace vantoro
