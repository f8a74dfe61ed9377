#pragma once

#include <functional>
#include <optional>

#include "platform/core/geometry.hpp"
#include "platform/display/scope.hpp"
#include "seating/seatDecision.hpp"
#include "venue/base/venueModules.hpp"

namespace vantoro {

class BlockVisits;
class HostPopups;
class ScreenCovers;
class Theatre;
struct SeatRecord;

/// How a seat was chosen.
struct SeatPress {
  bool isRemote = false;
  bool isDeepPress = false;
  bool isDebugPress = false;  ///< Needs no energy.
};

/// Carries out the seat decision, from the press to the question's close.
class SeatChoice {
public:
  SeatChoice(const VenueModules& game, VenueVars& vars, Theatre& theatre,
             const ScreenCovers& covers, BlockVisits& visits, HostPopups& hostPopups);
  ~SeatChoice();

  /// The block under a point of the screen. Blocks reach a little beyond their corners.
  std::optional<int> blockAt(Vec2 contentPoint) const;
  /// Chooses the block's seat under the point, if there is one.
  void chooseSeatAt(int block, Vec2 contentPoint, const SeatPress& press);

private:
  void choose(const SeatRecord& seat, const SeatPress& press);
  void act(SeatAction action, const SeatRecord& seat, const SeatPress& press);
  void toggleFavourite(const SeatRecord& seat);
  void lightQuestion(const SeatRecord& seat, const SeatPress& press);
  /// Runs once no host pop-up shows, so that the question never covers one that came up while the
  /// light went on. A new entry of the venue, which puts the light out, calls it off.
  void whenHostHasGone(std::function<void()> then);
  void startQuestion(const SeatRecord& seat, std::optional<int> adToken);
  void onQuestionClosed();
  void showLock(const SeatRecord& seat);

  const VenueModules& game_;
  VenueVars& vars_;
  Theatre& theatre_;
  const ScreenCovers& covers_;
  BlockVisits& visits_;
  HostPopups& hostPopups_;
  Task waitForHost_;
  Scope scope_;
};

}  // namespace vantoro
