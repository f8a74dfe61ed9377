/*
 * Redeems a promo code: sends it, checks the answer and gives what it grants. getPromotion passes
 * the reply to readPromoReward, which refuses it whole on one bad field, and only then lets
 * applyPromoReward change the player. The save is asked for after the last grant, and the callback
 * that updates the server's copy runs after that. The caller hears last, with the reward's text or
 * with whether the server stayed silent.
 */
#include "server/game/promoCodes.hpp"

#include <cmath>
#include <string_view>

#include "platform/device/device.hpp"
#include "platform/json/json.hpp"
#include "platform/platform.hpp"
#include "player/player.hpp"
#include "server/game/remoteConnect.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/device/gameClock.hpp"
#include "shared/device/sound.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/loginState.hpp"

namespace vantoro {
namespace {

/// More of one hint than any code would give is a broken answer.
constexpr int mostHintsGiven = 1000;

/// A field of the answer: nothing inside when it grants nothing, and nothing at all when it holds
/// what no grant can be.
using Field = std::optional<std::optional<int>>;

// Only the boolean counts, so a 0 or an empty text is not taken for a refusal and goes on as a
// value.
bool isFalse(const Json& value) {
  return value.isBool() && !value.boolOr(true);
}

Field wholeNumber(const Json& reply, std::string_view key, int low, int high) {
  const Json& value = reply[key];
  if (value.isNull() || isFalse(value)) return std::optional<int>();
  if (value.isContainer() || value.isBool()) return {};
  const auto number = value.toNumber();
  // The range is tested before the cast, since casting a double that no int can hold is undefined.
  // For a count of hints, 1000 passes while 1001, -1 and 2.5 are refused; a NaN fails the
  // comparison with its own floor.
  if (!number || *number != std::floor(*number) || *number < low || *number > high) return {};
  return static_cast<int>(*number);
}

/// How many tokens' worth of credits a level of the answer names.
int creditsOf(int tokens) {
  return tokens * CreditData::creditsScalingFactor;
}

}  // namespace

std::optional<PromoReward> readPromoReward(const Json& reply) {
  if (!reply.isObject()) return {};
  constexpr int anyLevel = 1'000'000;  // Unlisted levels grant nothing, whatever their size.
  const Field recharge = wholeNumber(reply, "specialRecharge", -anyLevel, anyLevel);
  const Field scaling = wholeNumber(reply, "specialScaling", -anyLevel, anyLevel);
  const Field tokens = wholeNumber(reply, "specialTokens", -anyLevel, anyLevel);
  const Field wins = wholeNumber(reply, "specialWins", 0, mostHintsGiven);
  const Field hints = wholeNumber(reply, "specialHints", 0, mostHintsGiven);
  const Field asks = wholeNumber(reply, "specialAsks", 0, mostHintsGiven);
  // Tests the outer optionals only: a field that grants nothing is filled with an empty one and
  // passes.
  if (!recharge || !scaling || !tokens || !wins || !hints || !asks) return {};

  // Unlike the counts, this takes a value of any kind but a list or object: a 0 or a text turns
  // the lockout on, and only null or false leaves it off.
  const Json& lockout = reply["specialLockout"];
  if (lockout.isContainer()) return {};
  return PromoReward{.specialRecharge = *recharge,
                     .specialLockout = !lockout.isNull() && !isFalse(lockout),
                     .specialScaling = *scaling,
                     .specialTokens = *tokens,
                     .specialWins = *wins,
                     .specialHints = *hints,
                     .specialAsks = *asks};
}

std::string applyPromoReward(const Context& context, Player& player, const PromoReward& reward,
                             const std::function<void()>& tellServer) {
  const Phrases& phrases = context.phrases;
  std::string text = phrases("redeemReceieved") + ": ";
  bool hasGrant = false;
  const auto addLine = [&](const char* phrase) {
    text += "\n" + phrases(phrase) + ".";
    hasGrant = true;
  };

  if (reward.specialRecharge) {
    // The level is handed over whatever it is, while only 2, 5 and 10 have a line. A level of 3
    // adds no text and, by itself, leaves hasGrant false, so no sound plays.
    player.energy.ownRechargeRate(*reward.specialRecharge);
    switch (*reward.specialRecharge) {
      case 2: addLine("shopSpeed2"); break;
      case 5: addLine("shopSpeed5"); break;
      case 10: addLine("shopSpeed10"); break;
      default: break;
    }
  }
  if (reward.specialLockout) {
    player.energy.ownShortLockout();
    addLine("shopReduceTime");
  }
  // An empty optional equals no number, so this also covers a missing field. A level such as 200
  // passes by without a line or a change.
  if (reward.specialScaling == 160 || reward.specialScaling == 240) {
    player.energy.ownCap(creditsOf(*reward.specialScaling));
    addLine(*reward.specialScaling == 160 ? "shopMax16" : "shopMax24");
  }
  if (const auto tokens = reward.specialTokens; tokens == 80 || tokens == 160 || tokens == 240) {
    player.updateCredits(creditsOf(*tokens), /*allowOverMax=*/true);
    addLine(*tokens == 80 ? "shopAdd8" : *tokens == 160 ? "shopAdd16" : "shopAdd24");
  }
  // A missing count becomes 0 here, so one call can grant all three kinds even when the answer
  // names one.
  const PowerUps powerUps{.fiftyfifties = reward.specialHints.value_or(0),
                          .instantWins = reward.specialWins.value_or(0),
                          .askFriend = reward.specialAsks.value_or(0)};
  if (reward.specialWins) addLine("shopIWin");
  if (reward.specialHints) addLine("shopHintHint");
  if (reward.specialAsks) addLine("shopAskFriend");
  if (reward.specialWins || reward.specialHints || reward.specialAsks) {
    player.grantPowerUps(powerUps);
  }

  player.saveGameData();
  if (tellServer) tellServer();
  if (hasGrant) context.sound.play(Sfx::buy);
  return text;
}

void RemoteConnect::getPromotion(std::function<void(PromoAnswer)> onDone,
                                 std::string_view voucher) {
  const LoginState& login = context_.login;
  // Ends before anything is sent; the empty answer has no text and isUnanswered false, so it looks
  // the same as a refused code.
  if (!login.account.authenticated || login.account.userType != UserType::facebook) {
    if (onDone) onDone({});
    return;
  }
  const GameClock& clock = context_.clock;
  Json fields = Json::object({{"player_id", login.account.userID},
                              {"facebook_id", login.social.facebookID},
                              {"device_id", player_.progress().install.deviceid},
                              {"version", context_.config.versionNumber},
                              {"os", std::string(context_.platform.device.platformName())},
                              {"quizname", context_.unique.key()},
                              {"voucher", std::string(voucher)},
                              {"device_time", toEpochSeconds(clock.realNow())},
                              {"timezone", toEpochSeconds(fromUtcDate(clock.offsetDate()))}});

  // The server has spent the code once it answers, so the reward is given even to a caller that
  // no longer waits for it.
  using Ending = ServerOutcome::Ending;
  const auto onEnded = [this, onDone = std::move(onDone)](const ServerOutcome& outcome) {
    const std::optional<PromoReward> reward =
        outcome.isAnswered() ? readPromoReward(outcome.reply) : std::nullopt;
    if (!reward) {
      // Tells a server that was not reached from one that answered with something unusable, for
      // which the flag stays false.
      const bool isUnanswered =
          outcome.ending == Ending::timedOut || outcome.ending == Ending::networkError;
      if (onDone) onDone({.isUnanswered = isUnanswered});
      return;
    }
    std::string text = applyPromoReward(context_, player_, *reward, [this] {
      // The server's copy holds the reward, unless the device's save may not replace it yet.
      const LoginState::Account& account = context_.login.account;
      if (account.hasLoggedIn && account.checkedInServer) updatePlayer({}, false);
    });
    if (onDone) onDone({.rewardText = std::move(text)});
  };
  const bool isSent =
      requests_.send({.method = ServerMethod::getPromotion, .fields = std::move(fields)}, onEnded);
  // onEnded was passed without a move because it is needed again here: a request that was not sent
  // ends through the same path, so onDone is still called.
  if (!isSent) onEnded({});
}

}  // namespace vantoro
