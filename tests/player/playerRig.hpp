#pragma once

#include <memory>

#include "platform/files/files.hpp"
#include "player/player.hpp"
#include "player/profile.hpp"
#include "server/account/loginProfile.hpp"
#include "shared/state/loginState.hpp"
#include "shared/state/tutorialState.hpp"
#include "shared/storage/jsonHandler.hpp"
#include "support/contextDriver.hpp"
#include "support/ownedState.hpp"

namespace vantoro {

/// A loaded player with the splash gone, and no screens.
class PlayerRig : public ContextDriver {
public:
  explicit PlayerRig(TestOptions testOptions = {}) : ContextDriver(std::move(testOptions)) {
    load();
  }

  Player& player() const { return *player_; }
  /// The player's progress, for a test to set up; see progressOf().
  Progress& progress() const { return progressOf(*player_); }
  LoginState& login() const { return services().loginState(); }
  const TutorialState& tutorial() const { return context().tutorial; }
  int& credits() const { return player_->consumableData.playerCredits; }

  Json stored(std::string_view file) const { return context().jsonHandler.loadFile(file); }
  void store(std::string_view file, std::string_view text) const {
    EXPECT_TRUE(context().jsonHandler.saveData(Json::parseOrNull(text), file));
  }

  /// Stops dead, and loads what was saved.
  void reload(Seconds timeAway = {}) {
    player_.reset();
    crashAndRestart(timeAway);
    load();
  }

private:
  void load() {
    player_ = std::make_unique<Player>(context(), services().playerSettings(),
                                       services().tutorialState());
    // The game keeps the log-in state with the profile as well.
    loginProfile_ = std::make_unique<LoginProfile>(login(), context().platform.clock);
    player_->addProfileSection(*loginProfile_);
    player_->loadHoldings();
    player_->loadProgress();
    player_->restoreProfile();
    player_->holdSaving(false);
    energyOf(*player_).canUpdateZBBar = true;
  }

  std::unique_ptr<LoginProfile> loginProfile_;
  std::unique_ptr<Player> player_;
};

}  // namespace vantoro
