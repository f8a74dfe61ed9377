#pragma once

#include <list>
#include <map>
#include <memory>
#include <optional>

#include "platform/display/scope.hpp"
#include "seating/seatingPlan.hpp"
#include "shared/kinds/challengeKind.hpp"
#include "venue/seats/lockClock.hpp"

namespace vantoro {

class AdvertRequest;
class BlockLabels;
class BlockUnlocks;
class SeatStatus;
struct Context;
struct SeatState;

/// The chairs, and what shows a seat's state on each: its number, its wrong answers, its lock or
/// its ask-a-friend badge. The people are the Crowd's.
class SeatViews {
public:
  /// `seatLayer` takes a group for each row, back to front.
  SeatViews(const Context& context, AdvertRequest& adverts, const SeatingPlan& plan,
            SeatStatus& status, const BlockUnlocks& unlocks, BlockLabels& labels,
            Ref<Group> seatLayer);

  /// Call it for each block in order, before anything else.
  void buildBlockSeats(int block);

  /// What becomes of the clock of a lock that has run out.
  enum class EndedLock { clockFlies, clockGoes };

  /// Draws the seat as the player's progress has it now, and gives that state. From then on a
  /// locked seat looks at its lock once a second.
  SeatState refresh(const SeatRecord& seat, EndedLock ended = EndedLock::clockFlies);
  /// Darkens the chair of a seat that has no question.
  void setHasQuestion(int seatNumber, bool hasQuestion);
  /// Gives the chair the colour of a daily challenge, or its own again.
  void setChallenge(int seatNumber, std::optional<ChallengeKind> kind);
  /// Takes a lock's clock away without its flight.
  void removeClock(int seatNumber) { lockClocks_.erase(seatNumber); }

  /// Fades the chairs of locked blocks out, and the others in.
  void fadeByUnlockState();
  /// Shows every chair in full, for the first sight of the venue.
  void showAllChairs();

  const Ref<Image>& chair(int seatNumber) const { return seats_[seatNumber].chair; }
  const Ref<DisplayObject>& label(int seatNumber) const { return seats_[seatNumber].label; }
  Group& rowGroup(const SeatRecord& seat) const { return *rowGroups_[seat.overallRowNumber]; }
  /// In level units.
  Vec2 chairSize() const { return chairSize_; }
  /// Where a block's chairs are drawn, from edge to edge and without the clear margins of their
  /// picture, in level units.
  Bounds drawnBlock(int block) const;

private:
  struct Seat {
    Ref<Image> chair;
    double restingRotation = 0;  ///< Of its plain chair.
    std::optional<ChallengeKind> challenge;
    Ref<DisplayObject> label;
    Owned<Image> wrongBadge;
    Owned<Group> askBadge;
  };

  SheetFrame chairFrame(std::optional<ChallengeKind> kind) const;
  Ref<Image> addChair(const SeatRecord& seat);
  Ref<DisplayObject> addLabel(const SeatRecord& seat);
  Ref<Image> addWrongBadge(const SeatRecord& seat, int wrongCount);
  Ref<Group> addAskBadge(const SeatRecord& seat, const std::string& code);
  void showLock(const SeatRecord& seat, const SeatState& state, EndedLock ended);
  void checkLocks();

  const Context& context_;
  AdvertRequest& adverts_;  ///< Names the seat whose lock an advert has lifted.
  const SeatingPlan& plan_;
  SeatStatus& status_;
  const BlockUnlocks& unlocks_;
  BlockLabels& labels_;
  Ref<Group> seatLayer_;
  bool isPictureEdition_;
  Vec2 chairSize_;
  Numbered<Ref<Group>> rowGroups_;
  Numbered<Seat> seats_;
  std::map<int, std::unique_ptr<LockClock>> lockClocks_;
  std::list<std::unique_ptr<LockClock>> flyingClocks_;
  Scope scope_;
};

}  // namespace vantoro
