#pragma once

#include <gmock/gmock.h>

#include "ads/ads.hpp"
#include "app/modules/modules.hpp"
#include "overlay/overlay.hpp"
#include "progression/progression.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/device/gameClock.hpp"
#include "shared/state/visibleArea.hpp"
#include "support/savedGame.hpp"

namespace vantoro {

/// A game in the venue, with short ways to what the tests of rewards ask again and again.
class RewardsGame : public ReadyGame {
public:
  using ReadyGame::ReadyGame;

  Progression& progression() const { return *modules().progression; }
  int credits() const { return player().consumableData.playerCredits; }
  std::string phrase(std::string_view key) const { return context().phrases(key); }
  int canCount() const { return static_cast<int>(findAll("rewardCan").size()); }

  /// Where no panel reaches.
  Vec2 besidePanel() const {
    return {context().screen.maxVisX - 20, context().screen.maxVisY - 20};
  }
};

}  // namespace vantoro
