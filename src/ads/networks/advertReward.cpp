#include "ads/networks/advertReward.hpp"

#include <algorithm>

#include "ads/ads.hpp"
#include "ads/networks/adNetworkHost.hpp"
#include "player/player.hpp"
#include "seating/seatLock.hpp"
#include "shared/device/gameClock.hpp"
#include "shared/state/context.hpp"

namespace vantoro {
namespace {

constexpr Seconds windBackSpan = 6h;
static_assert(lockoutSeconds(false) < windBackSpan && lockoutSeconds(true) < windBackSpan);

void liftLock(const AdNetworkParts& game, LockRelease release) {
  AdvertRequest& request = game.ads.request;
  const std::optional<int> seat = request.adSeatNum();
  if (!seat) return;
  const auto lock = game.player.prevT.find(*seat);
  if (lock != game.player.prevT.end()) {
    if (release == LockRelease::remove) {
      game.player.prevT.erase(lock);
    } else {
      // A stamp ahead of the clock counts as made now, as the lock's own rule has it; moved back
      // from there, the lock is over whatever the clock did.
      lock->second = std::min(lock->second, game.context.clock.utcSecond()) - windBackSpan;
    }
  }
  request.lockLifted(*seat);
}

}  // namespace

void payWatchedAdvert(const AdNetworkParts& game, LockRelease release) {
  const std::optional<AdType> kind = game.ads.request.adType();
  if (kind == AdType::locked) {
    liftLock(game, release);
    game.ads.lockAdHandler->reset();
    game.player.saveGameData();
  } else if (kind == AdType::zorbit) {
    game.host.payCans(creditsPerRewardUnit * game.ads.rewards.currentAdvertReward());
    game.ads.adHandler->reset();
    game.player.saveGameData();
  }
}

}  // namespace vantoro
