#pragma once

#include "venue/base/venueModules.hpp"
#include "venue/rules/openPatterns.hpp"

namespace vantoro {

class HostPopups;
class VenueRemote;
class Theatre;

/// What every entry of the venue makes of the player's progress, in the order of the enter stages.
class EntryRules {
public:
  EntryRules(const VenueModules& game, VenueVars& vars, Theatre& theatre, HostPopups& hostPopups,
             VenueRemote& remote);

  /// Recounts `seatsFilled`, and opens the whole venue at the tenth.
  void countAnswers();
  /// Finds the blocks that have been filled, and those that can now be played; with
  /// `bypassUnlockPopups` these are unlocked without their pop-ups.
  void checkBlocks(bool bypassUnlockPopups);
  void setUpChallenge();
  void payFilledRows();
  void pruneChallengePatterns(bool isFreshLoad);
  void checkWin();
  /// An answer chosen in a question that a stop cut short has its verdict, before the count.
  void settleChosenAnswer();
  /// A question that was open when the game went away counts as wrong.
  void settleOpenQuestion();

private:
  void skipIntroduction();
  void openVenue();

  const VenueModules& game_;
  VenueVars& vars_;
  Theatre& theatre_;
  HostPopups& hostPopups_;
  VenueRemote& remote_;
  OpenPatterns patterns_;
};

}  // namespace vantoro
