/*
 * Turns an achievement index into an unlock on the game network in use, or offers it to the login
 * queue while there is none. sendUnsentAchievements() passes what it takes from that queue through
 * updateAchievements(), and a second later resendAchievements() reports what the player's record
 * holds, spread out by timers on scope_. networkInUse() is asked afresh for each report, so a
 * connection lost midway turns the remaining ones towards the queue.
 */
#include "app/services/achievementReporter.hpp"

#include <algorithm>
#include <array>

#include "app/modules/modules.hpp"
#include "platform/platform.hpp"
#include "platform/services/gameNetwork.hpp"
#include "platform/services/services.hpp"
#include "player/player.hpp"
#include "server/server.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/net/connectivity.hpp"
#include "shared/state/context.hpp"
#include "shared/state/loginState.hpp"

namespace vantoro {
namespace {

// The networks drop reports that come too fast.
constexpr int specialsPerBatch = 6;
// One delay for each batch of specials, counted from resendAchievements(). A fourth batch would
// need a fourth entry, because at() throws beyond the end.
constexpr std::array<Milliseconds, 3> batchDelays{100ms, 2s, 4s};
constexpr Milliseconds blocksDelay = 6s;
constexpr Milliseconds blockInterval = 500ms;

}  // namespace

AchievementReporter::AchievementReporter(Modules& game, const GameNetworkState& state)
    : game_(game), state_(state), scope_(game.context.scheduler) {}

GameNetwork* AchievementReporter::networkInUse() const {
  const LoginState& login = game_.context.login;
  const Services& services = game_.context.platform.services;
  GameNetwork* network = nullptr;
  if (login.gameNetwork.usingGameCenter && state_.phase == GameNetworkState::Phase::initialised) {
    network = services.gameCenter.get();
  } else if (login.gameNetwork.usingGooglePlayGameServices) {
    network = services.playGames.get();
  } else if (login.gameNetwork.usingGameCircle || state_.gameCircleFallback) {
    network = services.gameCircle.get();
  }
  return network != nullptr && game_.context.connectivity.hasInternet() ? network : nullptr;
}

void AchievementReporter::updateAchievements(int index, bool showBanner) {
  const Context& context = game_.context;
  if (GameNetwork* network = networkInUse()) {
    const std::string* id = context.unique.AchievementIDs.find(index);
    const bool isWaking =
        network == context.platform.services.gameCircle.get() && !network->isReady();
    // Without an id, or while GameCircle is not ready, the call ends here and nothing is queued.
    if (id == nullptr || id->empty() || isWaking) return;
    network->unlockAchievement(*id, showBanner);
    if (network != context.platform.services.gameCenter.get()) game_.player.saveGameData();
    return;
  }
  if (!game_.server.login.queueAchievement(index)) return;
  game_.player.saveGameData();
  game_.player.saveUnlockData();
}

void AchievementReporter::sendUnsentAchievements() {
  const std::vector<int> queue = game_.server.login.takeUnsentAchievements();
  for (const int index : std::views::reverse(queue)) updateAchievements(index, true);
  game_.player.saveUnlockData();
  scope_.after(1s, [this] { resendAchievements(); });
}

void AchievementReporter::resendAchievements() {
  const auto reportAfter = [this](Milliseconds delay, int index) {
    scope_.after(delay, [this, index] { updateAchievements(index, true); });
  };
  const BlocksFilled& held = game_.player.blocksFilled;
  const int numBlocks = game_.player.seating.numBlocks();
  for (const SpecialAchievement special : held.specials) {
    // With specials numbered from 1, number 6 gives 5 / 6 = 0 and goes after 100 ms, number 7
    // gives 6 / 6 = 1 and goes after 2 s.
    const int batch = (static_cast<int>(special) - 1) / specialsPerBatch;
    reportAfter(batchDelays.at(batch), achievementIndex(special, numBlocks));
  }
  for (const int block : held.blocks) {
    // Block 4 goes after 6 s + 4 * 500 ms = 8 s, behind the last specials at 4 s; blocks above the
    // present numBlocks are passed over.
    if (block <= numBlocks) reportAfter(blocksDelay + block * blockInterval, block);
  }
}

}  // namespace vantoro
