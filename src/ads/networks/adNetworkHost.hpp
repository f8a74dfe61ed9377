#pragma once

namespace vantoro {

struct Ads;
struct Context;
class Player;

/// What the advert and survey networks need of the game above them; the wiring answers.
class AdNetworkHost {
public:
  virtual ~AdNetworkHost() = default;

  /// A reward paid now would be seen: the venue shows, the splash has gone and no question is
  /// open.
  virtual bool canTakeReward() const = 0;
  /// Reward cans worth this many credits, at the centre of the screen.
  virtual void payCans(int credits) = 0;
  /// The game is about to leave for an advert, and its return is no new visit.
  virtual void skipRecheckOnReturn() = 0;
};

/// What the glue of each network works with.
struct AdNetworkParts {
  Context& context;
  Player& player;
  Ads& ads;
  AdNetworkHost& host;
};

/// Puts the glue of the advert and survey vendors and the ad-token list in their places in `ads`.
/// All of them must outlive nothing that they are given.
void installAdNetworks(Ads& ads, Context& context, Player& player, AdNetworkHost& host);

/// Rewards are counted in units of 50 credits.
inline constexpr int creditsPerRewardUnit = 50;
/// The most that a reported or downloaded reward may be, in units.
inline constexpr int largestRewardUnits = 200;

}  // namespace vantoro
