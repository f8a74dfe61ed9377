#pragma once

#include <memory>

#include "player/tables/creditData.hpp"
#include "shared/kinds/adType.hpp"
#include "shared/widgets/popup.hpp"

namespace vantoro {

class MenuOverlay;
class Player;
class ProgressionHost;
class RechargePanels;
class ShadowText;
class Shell;
struct Ads;
struct OfferButtons;
struct Server;

/// The out-of-energy pop-up: ways to get energy now, when it will be full, and what speeds it up.
class ZorbitPopup {
public:
  ZorbitPopup(const Context& context, Player& player, Server& server, Ads& ads, Shell& shell,
              MenuOverlay& menuOverlay, ProgressionHost& host);
  ~ZorbitPopup();

  /// Raises the blind. False when the pop-up is showing already.
  bool open();
  /// Opens it, but the first time has the host explain instead, who opens it when he is done.
  void explainOrOpen();
  bool getIsShowing() const { return popup_.isShowing(); }
  void dismiss();

private:
  void layOut(Group& content);
  void connectOffers(const OfferButtons& offers);
  void connectPanels();
  void showCountdown();
  void countFriend();
  void close();
  void finishCounting();
  void watchAdvert(AdType type);
  void takeSurvey();
  void explainTuesday();

  const Context& context_;
  Player& player_;
  Server& server_;
  Ads& ads_;
  Shell& shell_;
  MenuOverlay& menuOverlay_;
  ProgressionHost& host_;
  int friends_ = 0;
  RechargeTime fullAt_;
  Ref<ShadowText> countdown_;
  std::unique_ptr<RechargePanels> panels_;
  Task frames_;
  Popup popup_;
  Scope scope_;
};

}  // namespace vantoro
