/*
 * Lays an advert token over an energy token and shows it when it may be redeemed. The row keeps
 * its own copy of the recharge times, and isDue judges them together with the energy token beneath
 * and the seats filled. update() has to be called again for a change in these to show, while
 * redeem() and rechargeAll() change both the copy and the ads' own record.
 */
#include "overlay/topbar/adTokenRow.hpp"

#include "ads/ads.hpp"
#include "overlay/topbar/tokenShards.hpp"
#include "player/progress.hpp"
#include "shared/device/gameClock.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

constexpr int seatsBeforeAdTokens = 25;
constexpr Milliseconds fadeInTime = 500ms;

}  // namespace

AdTokenRow::AdTokenRow(const Context& context, const Progress& progress, Ads& ads, Group& parent,
                       const Numbered<Ref<Image>>& tokens, TokenShards& shards)
    : context_(context),
      progress_(progress),
      ads_(ads),
      shards_(shards),
      scope_(context.scheduler) {
  // Without adverts the row stays empty, and the loops of the other methods have nothing to do.
  if (!context.config.canShowAds) return;
  for (const AdTokenEntry& entry : ads.adToken->getData()) {
    Token& token = tokens_.append(
        {.pos = entry.pos,
         .time = entry.time,
         .image = parent.add<Image>({.frame = context.mainSheet.frame("AdToken_05")}),
         .energyToken = tokens.has(entry.pos) ? tokens[entry.pos] : nullptr});
    if (token.energyToken) {
      token.image->setSize(token.energyToken->size());
      token.image->setPosition(token.energyToken->position());
    }
    token.image->isVisible = isDue(token);
  }
}

bool AdTokenRow::isDue(const Token& token) const {
  return token.energyToken && token.energyToken->isVisible &&
         progress_.scores.seatsFilled >= seatsBeforeAdTokens &&
         token.time < context_.clock.utcSecond();
}

void AdTokenRow::update() {
  for (const Token& token : tokens_) {
    // The old visibility is kept so that the fade starts only when a token appears, not again on
    // later updates.
    const bool wasVisible = std::exchange(token.image->isVisible, isDue(token));
    if (wasVisible || !token.image->isVisible) continue;
    token.image->alpha = 0;
    scope_.transition(token.image, {.alpha = 1, .time = fadeInTime});
  }
}

Numbered<ShownAdToken> AdTokenRow::list() const {
  Numbered<ShownAdToken> shown;
  for (const Token& token : tokens_) shown.append({token.pos, token.image->isVisible});
  return shown;
}

void AdTokenRow::rechargeAll() {
  // isDue asks for a time strictly before the present second. At second 100 a time of 100 would
  // not do yet, but 99 does.
  const EpochTime due = context_.clock.utcSecond() - std::chrono::seconds(1);
  for (Token& token : tokens_) token.time = due;
  ads_.adToken->setAllTimes(due);
}

void AdTokenRow::redeem(int index) {
  Token* token = tokens_.find(index);
  // A token that is hidden or not in the row cannot be redeemed, so a second call right after the
  // first does nothing.
  if (token == nullptr || !token->image->isVisible) return;
  token->image->isVisible = false;
  shards_.shatter(*token->image, TokenShards::Kind::advert);

  // The new time replaces the old one, by which the token would be due again at the next update().
  token->time = ads_.adToken->redeem(index);
}

}  // namespace vantoro
