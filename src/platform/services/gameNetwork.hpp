#pragma once

#include <functional>
#include <optional>
#include <string>

namespace vantoro {

struct NetworkPlayer {
  std::string id;
  std::string alias;
};

/// A platform's game network, with its sign-in and achievements.
class GameNetwork {
public:
  enum class InitResult { ready, needsSignIn, failed };

  virtual ~GameNetwork() = default;

  virtual bool isAvailable() const { return false; }

  /// Game Center signs the player in as it starts, and may answer again whenever that changes.
  virtual void init(std::function<void(InitResult)> onResult) { onResult(InitResult::failed); }
  /// Initialised and connected.
  virtual bool isReady() const { return false; }

  /// Shows the sign-in screen if it is needed and `isUserInitiated`.
  virtual void signIn(bool /*isUserInitiated*/, std::function<void(bool isSignedIn)> onResult) {
    onResult(false);
  }
  virtual void signOut() {}
  virtual void loadLocalPlayer(std::function<void(std::optional<NetworkPlayer>)> onResult) {
    onResult(std::nullopt);
  }

  virtual void unlockAchievement(const std::string& /*id*/, bool /*showsBanner*/) {}
  /// The achievements screen, or the network's overlay.
  virtual void showAchievements() {}

  /// Only GameCircle has a store. False when the link was not opened.
  virtual bool openAppStore(const std::string& /*link*/) { return false; }
};

}  // namespace vantoro
