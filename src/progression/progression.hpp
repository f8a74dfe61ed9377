#pragma once

#include "progression/achievements/achievementPopUp.hpp"
#include "progression/achievements/achievements.hpp"
#include "progression/cans/bonusItem.hpp"
#include "progression/challenges/challenges.hpp"
#include "progression/popups/timeUnlockPopup.hpp"
#include "progression/popups/unlockBlockPopUp.hpp"
#include "progression/popups/zorbitPopup.hpp"
#include "progression/strip/buttonStrip.hpp"
#include "progression/strip/stripActions.hpp"
#include "progression/wheel/wheel.hpp"

namespace vantoro {

class Overlay;
class Player;
class ProgressionHost;
class Shell;
struct Ads;
struct Context;
struct Server;

/// What the player earns by playing, and the pop-ups that explain what stands in the way. The
/// modules find the venue's group in `gameGroups` of the context.
class Progression {
public:
  Progression(Context& context, Player& player, Server& server, Ads& ads, Shell& shell,
              Overlay& overlay, ProgressionHost& host);

  /// Hands over what the last run had promised when it was stopped dead: a prize of the wheel,
  /// found eggs. Its credits wait for the energy bar already. Needs saving to be allowed.
  void settleLastRun();
  /// Takes every pop-up away at once, for a venue that is built again from scratch.
  void dismissPopups();
  /// Pays what is still on the screen as cans or as the wheel's result.
  void creditOutstanding();
  /// Starts the social log-in as the strip's button does: a probe of the network first, then the
  /// log-in while the strip offers it, or an alert when the network cannot be reached.
  void logInToSocial();

  BonusItem bonusItem;
  Achievements achievements;
  AchievementPopUp achievementPopUp;
  TimeUnlockPopup timeUnlockPopup;
  UnlockBlockPopUp unlockBlockPopUp;
  ZorbitPopup zorbitPopup;
  Wheel wheel;
  ButtonStrip strip;
  Challenges challenges;

private:
  void connectAchievements(Server& server, Shell& shell, Overlay& overlay, ProgressionHost& host);
  void connectChallenges(Context& context, Overlay& overlay, ProgressionHost& host);
  void connectStrip(Server& server, MenuOverlay& blind);

  StripActions stripActions_;
  Scope scope_;
};

}  // namespace vantoro
