#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/adNetworks.hpp"
#include "ads/networks/adNetworkHost.hpp"
#include "platform/display/scope.hpp"
#include "platform/services/adverts.hpp"

namespace vantoro {

/// Adverts on televisions, each kind at a placement of its own, through the vendor's plug-in. A
/// reward that arrives while the player could not see it (no venue, the splash, an open question)
/// waits in a queue, tried again every 5 s until it has been paid.
///
/// Without the plug-in a device fails every request to show; the simulator pays at once instead.
class TvAdverts final : public TvAdManager {
public:
  using Placement = TvAdvertService::Placement;

  explicit TvAdverts(const AdNetworkParts& parts);

  void init() override;
  bool isSDKCompatible() const override;
  void show() override;

  /// Rewards that wait to be paid, oldest first.
  std::size_t queuedRewards() const { return queue_.size(); }

private:
  using Event = TvAdvertService::Event;

  /// A reward of a placement, with the seat whose lock it lifts, taken as it arrived: the seat
  /// asked for may have changed by the time it is paid.
  struct Reward {
    Placement placement = Placement::betweenLevels;
    double amount = 0;  ///< In reward units.
    std::optional<int> seat;
  };
  struct PlacementState {
    bool loaded = false;
    bool requestShow = false;
  };

  bool isReady() const;
  void load(std::optional<Placement> placement = std::nullopt);
  std::optional<Placement> askedPlacement() const;
  PlacementState& state(Placement placement);
  void onEvent(const Event& event);
  void onError(const Event& event);
  /// The amount as reported, else the catalogue's: a number of units in range, else 6.
  double rewardUnits(std::string_view reported) const;
  void receive(Placement placement, double amount);
  /// False when it could not be paid now.
  bool grant(const Reward& reward);
  void retryQueue();

  AdNetworkParts game_;
  TvAdvertService& sdk_;

  bool initialised_ = false;
  bool initialising_ = false;
  std::array<PlacementState, 4> placements_;
  std::vector<Reward> queue_;
  Task retryTimer_;
  Scope scope_;
};

}  // namespace vantoro
