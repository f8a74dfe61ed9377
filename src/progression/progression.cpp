/*
 * Builds the modules for rewards, challenges and pop-ups, and joins them through events, so that
 * most of them need not know each other. Achievements and challenges announce what has happened,
 * and the listeners here turn that into notification bubbles, cans, information pop-ups or buttons
 * on the strip. Credits not yet paid out are reported to the energy code on request, and are paid
 * at once when the game is suspended or exits.
 */
#include "progression/progression.hpp"

#include <algorithm>
#include <iterator>

#include "overlay/overlay.hpp"
#include "platform/device/lifecycle.hpp"
#include "platform/platform.hpp"
#include "player/player.hpp"
#include "player/shell.hpp"
#include "progression/base/progressionHost.hpp"
#include "server/server.hpp"
#include "shared/state/context.hpp"
#include "shared/state/gameConfig.hpp"

namespace vantoro {

// Members are built in the order of their declaration, not of this list. The wheel takes
// bonusItem, and stripActions_ takes the strip and zorbitPopup, so those must stay declared
// earlier. scope_ is declared last and is thus destroyed before the modules that its listeners
// use.
Progression::Progression(Context& context, Player& player, Server& server, Ads& ads, Shell& shell,
                         Overlay& overlay, ProgressionHost& host)
    : bonusItem(context, player, overlay.headerItems),
      achievements(context, player),
      achievementPopUp(context, shell, overlay.menuOverlay),
      timeUnlockPopup(context, player, ads, shell, host),
      unlockBlockPopUp(context, player, server, shell),
      zorbitPopup(context, player, server, ads, shell, overlay.menuOverlay, host),
      wheel(context, player, overlay.menuOverlay, bonusItem, host),
      strip(context),
      challenges(context, player),
      stripActions_(context, server, ads, shell, strip, zorbitPopup),
      scope_(context.scheduler) {
  connectAchievements(server, shell, overlay, host);
  connectChallenges(context, overlay, host);
  connectStrip(server, overlay.menuOverlay);
  scope_.listen(player.askFriendConsumed, [this] { achievements.checkHintUsage(); });
  scope_.listen(achievements.wheelEarned, [this] { wheel.earn(); });

  // The vector belongs to whoever raised the event and may already hold grants, so this appends
  // and never clears.
  scope_.listen(player.energy.creditsOnTheWay, [this](std::vector<CreditGrant>& grants) {
    std::ranges::move(bonusItem.creditsOnTheWay(), std::back_inserter(grants));
    if (auto held = achievements.heldRowReward()) grants.push_back(std::move(*held));
  });

  // A suspended game may be ended without another word.
  const auto payNow = [this, &player, &debug = context.debug] {
    if (debug.shouldWipeSandbox) return;
    // The host pays the first row as its page closes; a game that ends before pays it here.
    if (const auto credits = player.energy.payRowRewardEarly()) bonusItem.pay(*credits);
    // Has to follow the row reward, so that what was just handed to bonusItem is credited along
    // with the rest.
    creditOutstanding();
  };
  scope_.listen(context.platform.lifecycle.suspended, payNow);
  scope_.listen(context.platform.lifecycle.exiting, payNow);
}

void Progression::settleLastRun() {
  wheel.settleEarlierSpin();
  bonusItem.strikeOffPaidEggs();
}

// A new pop-up must be added here by hand, or it would stay on the screen when the venue is
// rebuilt.
void Progression::dismissPopups() {
  achievementPopUp.dismiss();
  timeUnlockPopup.dismiss();
  unlockBlockPopUp.dismiss();
  zorbitPopup.dismiss();
  wheel.dismiss();
}

void Progression::creditOutstanding() {
  // The wheel comes first because it works with bonusItem: whatever it passes on there is still
  // reached by the next call.
  wheel.creditOutstanding();
  bonusItem.creditOutstanding();
}

void Progression::logInToSocial() {
  stripActions_.logIn();
}

// The listeners keep references to the server, shell, overlay and host, which must therefore
// outlive scope_.
void Progression::connectAchievements(Server& server, Shell& shell, Overlay& overlay,
                                      ProgressionHost& host) {
  scope_.listen(achievements.announced, [&overlay](int index) {
    overlay.notificationBubbles.queue(BubbleId::ofAchievement(index));
  });
  scope_.listen(achievements.reported, [&shell](int index) { shell.updateAchievements(index); });
  scope_.listen(achievements.blockFilled, [&shell, &server] {
    if (!shell.canUseGameThrive()) return;
    server.remoteConnect->publishPushGameThrive(nullptr, "filledblock");
  });
  scope_.listen(achievements.rewardDue,
                [this](int credits, const std::string& reward) { bonusItem.pay(credits, reward); });
  scope_.listen(achievements.firstRowFilled,
                [&host] { host.callInfoPopUp(InfoPopupKind::fillFirstRow); });
}

void Progression::connectChallenges(Context& context, Overlay& overlay, ProgressionHost& host) {
  NotificationBubbles& bubbles = overlay.notificationBubbles;
  // Copied into two listeners. It holds a reference to the overlay's bubbles and not to a local
  // object, so it stays valid after this method returns.
  const auto showCount = [&bubbles](ChallengeKind kind, int seatsLeft) {
    bubbles.setText(BubbleId::ofChallenge(kind), std::to_string(seatsLeft));
  };
  scope_.listen(challenges.announced, [this, &context, &bubbles, showCount](ChallengeKind kind) {
    if (context.config.isVideoBuild) return;
    bubbles.createBubble(BubbleId::ofChallenge(kind));
    showCount(kind, challenges.getChallengeNumbers().currentOf(kind));
  });
  scope_.listen(challenges.counted, showCount);
  scope_.listen(challenges.withdrawn,
                [&bubbles](ChallengeKind kind) { bubbles.removeOne(BubbleId::ofChallenge(kind)); });
  scope_.listen(challenges.completed,
                [this](ChallengeKind kind) { achievements.checkChallenges(kind); });
  // When the bonus needs explaining, the host gets both calls, the explanation before the bonus
  // itself.
  scope_.listen(challenges.dailyBonusDue, [&host](bool needsExplaining) {
    if (needsExplaining) host.callInfoPopUp(InfoPopupKind::firstDailyReward);
    host.callInfoPopUp(InfoPopupKind::dailyBonus);
  });
}

void Progression::connectStrip(Server& server, MenuOverlay& blind) {
  // The order matters: a new group throws away the old buttons, the limits give the room to lay
  // out in, and createButton() does nothing without a group.
  scope_.listen(blind.built, [this, &blind] {
    strip.setChallengeButtonGroup(blind.getUIButtonGroup());
    strip.setUIButtonLimits(blind.getUIButtonLimits());
    strip.createNetworkButtons();
  });
  scope_.listen(challenges.dayStarted, [this] { strip.removeAllButtonsButLogin(); });
  scope_.listen(challenges.restored, [this] { strip.createNetworkButtons(); });
  // This and the next event may come in either order. A code that arrives before the button is
  // stored by the strip and put on when the button is created.
  scope_.listen(server.events.checkInFailed, [this] { strip.showReconnect(); });
  scope_.listen(server.events.checkInFailedWith,
                [this](const std::string& code) { strip.setReconnectBadge(code); });
  scope_.listen(server.events.checkedInAsSocial, [this] { strip.changeLogin(); });
}

}  // namespace vantoro
