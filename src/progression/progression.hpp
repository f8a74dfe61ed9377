#pragma once

#include "progression/achievements/achievementPopUp.hpp"
#include "progression/achievements/achievements.hpp"
#include "progression/cans/bonusItem.hpp"
#include "progression/challenges/challenges.hpp"
#include "progression/popups/timeUnlockPopup.hpp"
#include "progression/popups/unlockBlockPopUp.hpp"
#include "progression/popups/zorbitPopup.hpp"
#include "progression/strip/buttonStrip.hpp"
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
  Scope scope_;
};

}  // namespace vantoro
