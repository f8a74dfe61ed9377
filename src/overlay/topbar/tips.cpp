/*
 * Picks the numbered tips that suit this build and player out of the phrase table, and keeps that
 * list up to date. getTips() rebuilds tips_ from nothing, while setCharityTip() and
 * removeLoginTips() edit the same vector by matching texts, so a reference handed out earlier sees
 * their changes. Both also pass their change on to the ticker.
 */
#include "overlay/topbar/tips.hpp"

#include "overlay/topbar/headerItems.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/loginState.hpp"
#include "shared/state/visibleArea.hpp"

namespace vantoro {
namespace {

// A tip's number has the same meaning in every phrase table.
constexpr int lastTip = 50;
constexpr int tuesdayTip = 8;
constexpr int firstLoginTip = 15;
constexpr int lastLoginTip = 18;

constexpr const char* talbriskTuesdayTip =
    "Zorbit recharges 3 times faster on Zorbit Tuesdays.. that's every Tuesday!";

std::optional<std::string> tipText(const Context& context, int tip) {
  return context.phrases.find("tip" + std::to_string(tip));
}

}  // namespace

bool Tips::applies(int tip) const {
  const GameConfig& config = context_.config;
  const LoginState& login = context_.login;
  switch (tip) {
    case 1: return config.usingIncentivisedVungleAds && config.canShowAds;
    case 6: return !config.isUsingFriendLockPanels;
    case 9: return config.canShowAds;
    case 10:
    case 13:
    case 19:
    case 20: return !context_.screen.isTV;
    case 15:
    case 17:
    // These drop out at the next rebuild after a log-in; removeLoginTips() takes them out of a
    // list already built.
    case 18: return !login.account.hasLoggedIn && config.canUseFacebookSDK;
    case 16: return false;
    default: return true;
  }
}

const std::vector<std::string>& Tips::getTips() {
  tips_.clear();
  for (int tip = 1; tip <= lastTip; ++tip) {
    auto text = tipText(context_, tip);
    // The first missing number ends the list, so the tips must be numbered without gaps: if tip 20
    // is absent, tip 21 is not reached.
    if (!text) break;
    // This replaces the table's text but does not stand in for a missing one, as the loop has
    // already stopped by then.
    if (tip == tuesdayTip && context_.unique.is(EditionKey::talbrisk)) text = talbriskTuesdayTip;
    if (applies(tip)) tips_.push_back(std::move(*text));
  }
  if (charityTip_) tips_.insert(tips_.end(), 2, *charityTip_);
  return tips_;
}

void Tips::setCharityTip(std::optional<std::string> text) {
  // The old text is needed to find its copies, so they go before charityTip_ is overwritten.
  if (charityTip_) std::erase(tips_, *charityTip_);
  charityTip_ = std::move(text);
  if (!charityTip_) return;
  tips_.insert(tips_.end(), 2, *charityTip_);
  headerItems_.addPlaymobToTicker(*charityTip_);
}

void Tips::removeLoginTips() {
  // A phrase table without the first log-in tip has none of them.
  if (!tipText(context_, firstLoginTip)) return;
  for (int tip = firstLoginTip; tip <= lastLoginTip; ++tip) {
    const auto text = tipText(context_, tip);
    if (!text) continue;
    headerItems_.withdrawFromTicker(*text);
    std::erase(tips_, *text);
  }
}

}  // namespace vantoro
