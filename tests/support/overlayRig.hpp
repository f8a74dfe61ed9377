#pragma once

#include <string>
#include <vector>

#include "ads/ads.hpp"
#include "overlay/base/overlayHost.hpp"
#include "overlay/overlay.hpp"
#include "player/player.hpp"
#include "server/server.hpp"
#include "shared/sharedServices.hpp"
#include "support/ownedState.hpp"
#include "support/screenDriver.hpp"

namespace vantoro {

/// Stands for the rest of the game, and notes what the overlay asks of it.
struct FakeOverlayHost : OverlayHost {
  bool isSplashShowing() const override { return false; }
  bool canOpenHostPopup() const override { return !isHostSpeaking; }
  bool isPemblePlaying() const override { return false; }
  void releaseStoredPopup() override { ++releases; }
  void showHostPopup(InfoPopupKind kind, const std::string& text) override;
  bool pauseQuestionCountdown() override { return false; }
  void resumeQuestionCountdown() override {}
  ChallengeProgress challengeProgress(ChallengeKind) const override { return challenge; }
  void showCertificate(int achievement) override;
  void openGame(const std::string& editionKey) override { calls.push_back(editionKey); }
  bool isBlockPopupShowing() const override { return false; }
  std::vector<Ref<DisplayObject>> stripButtons() const override { return strip; }
  void payReward(int) override {}
  void removeData() override {}

  bool isHostSpeaking = false;
  ChallengeProgress challenge{.seatsLeft = 5, .seats = 8};
  std::vector<Ref<DisplayObject>> strip;
  int releases = 0;
  std::vector<std::string> calls;
};

/// The overlay by itself on a screen, for a new player past the first start. Nothing recharges.
class OverlayRig {
public:
  explicit OverlayRig(ScreenDriver& screen);

  /// Builds the bubbles' column and the blind from the state as it then is.
  void build();

private:
  SharedServices services_;

public:
  Context& context;
  LoginState& login;
  TutorialState& tutorial;  ///< For set-up; the game changes it only through Player.
  Player player;
  Server server;
  Ads ads{context, player, server};
  FakeOverlayHost host;
  Overlay overlay;
  MenuOverlay& menu = overlay.menuOverlay;
  HeaderItems& bar = overlay.headerItems;
  NotificationBubbles& bubbles = overlay.notificationBubbles;

private:
  Scope scope_;
};

}  // namespace vantoro
