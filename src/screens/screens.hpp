#pragma once

#include <memory>

#include "screens/buyImagePopup.hpp"
#include "screens/home/homeScreen.hpp"
#include "screens/pages/catalogueScreen.hpp"
#include "screens/rateGamePopup.hpp"
#include "screens/redeemPopUp.hpp"
#include "screens/scores/highscoresScreen.hpp"
#include "screens/settings/settingsActions.hpp"
#include "screens/settings/settingsScreen.hpp"
#include "screens/sharing/megacoolManager.hpp"
#include "screens/sharing/screenShot.hpp"
#include "screens/sharing/sharePopup.hpp"
#include "screens/sharing/sharePopupGif.hpp"
#include "screens/timeline/historyScreen.hpp"

namespace vantoro {

class MenuOverlay;
class Overlay;
class Progression;

/// The pages of the blind, and the pop-ups for sharing and rating. A test may put a fake in the
/// place of a member that is a pointer, so reach those through this class at each call.
class Screens {
public:
  /// Registers the pages with the blind.
  Screens(Context& context, Player& player, Server& server, Ads& ads, Shell& shell,
          Overlay& overlay, Progression& progression);
  ~Screens();

  /// Takes every pop-up away at once, for a venue that is built again from scratch.
  void dismissPopups();

  std::unique_ptr<RedeemPopUp> redeemPopUp;
  std::unique_ptr<MegacoolManager> megacoolManager;
  SharePopup sharePopup;
  SharePopupGif sharePopupGif;
  RateGamePopup rateGamePopup;
  BuyImagePopup buyImagePopup;
  ScreenShot screenShot;

  HomeScreen homeScreen;
  CatalogueScreen catalogueScreen;
  HighscoresScreen highscoresScreen;
  HistoryScreen historyScreen;
  SettingsActions settingsActions;
  SettingsScreen settingsScreen;

private:
  void registerPages(bool isRegistered);

  const Context& context_;
  MenuOverlay& blind_;
  Scope scope_;
};

}  // namespace vantoro
