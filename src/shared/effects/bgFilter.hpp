#pragma once

#include <set>

#include "platform/display/image.hpp"
#include "platform/display/scope.hpp"

namespace vantoro {

class GameGroups;
class VisibleArea;
struct GameConfig;

/// Swaps the venue for a still of it that grows more and more pixelated, for as long as a pop-up
/// asks. It does nothing unless `canFilterBG` is on.
class BgFilter {
public:
  enum class Requester { rate, wheel, infopopup };

  BgFilter(Scheduler& scheduler, Stage& stage, const VisibleArea& screen, const GameGroups& groups,
           const GameConfig& config);

  void start(Requester requester);
  /// The venue comes back once every requester has finished.
  void finish(Requester requester);

private:
  void capture();
  void showVenue();
  void startStepping();
  void step();
  void recapture();

  Stage& stage_;
  const GameGroups& groups_;
  const GameConfig& config_;
  std::set<Requester> requesters_;
  double pixelSize_ = 0;
  Owned<Image> still_;
  Task stepping_;
  Scope scope_;
};

}  // namespace vantoro
