/*
 * Builds the menu's pages and pop-ups, lends the pages to the blind and takes them back on
 * destruction. Four of the five pages get the same bundle of services, gathered from the overlay
 * and the progression; the settings page gets the shared `settingsActions` instead. The
 * constructor also ties those actions to the rest of the game: a wish to redeem opens the redeem
 * pop-up, and a log-out from Facebook changes the strip's buttons.
 */
#include "screens/screens.hpp"

#include "overlay/overlay.hpp"
#include "progression/progression.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

PageServices pageServices(Player& player, Server& server, Ads& ads, Overlay& overlay,
                          Progression& progression) {
  return {.player = player,
          .server = server,
          .ads = ads,
          .blind = overlay.menuOverlay,
          .bonusItem = progression.bonusItem,
          .reloadTabButton = overlay.reloadTabButton,
          .bubbles = overlay.notificationBubbles,
          .cursor = overlay.mouseCursor};
}

}  // namespace

// Members are built in the order of the header, not of this list. So `megacoolManager` must stay
// declared before `sharePopupGif`, and `settingsActions` before `settingsScreen`, which take them
// here. `scope_` is declared last and is therefore destroyed first, while the members that its
// listeners use still exist.
Screens::Screens(Context& context, Player& player, Server& server, Ads& ads, Shell& shell,
                 Overlay& overlay, Progression& progression)
    : redeemPopUp(std::make_unique<RedeemPopUp>(context, server)),
      megacoolManager(std::make_unique<MegacoolManager>(context)),
      sharePopup(context, player, shell, progression.bonusItem),
      sharePopupGif(context, shell, megacoolManager),
      rateGamePopup(context, ads),
      buyImagePopup(context, player, server),
      screenShot(context, shell),
      homeScreen(context, pageServices(player, server, ads, overlay, progression)),
      catalogueScreen(context, pageServices(player, server, ads, overlay, progression)),
      highscoresScreen(context, pageServices(player, server, ads, overlay, progression),
                       [&progression] { progression.logInToSocial(); }),
      historyScreen(context, pageServices(player, server, ads, overlay, progression)),
      settingsActions(context, player, server, shell),
      settingsScreen(context, ads, overlay.menuOverlay, settingsActions),
      context_(context),
      blind_(overlay.menuOverlay),
      scope_(context.scheduler) {
  registerPages(true);
  scope_.listen(settingsActions.redeemWanted, [this] { redeemPopUp->open(); });
  // The event comes for game networks too, and those leave the strip as it is.
  scope_.listen(settingsActions.loggingOut, [&strip = progression.strip](UserType network) {
    if (network != UserType::facebook) return;
    strip.removeInviteButton();
    strip.createButton(StripButtonType::login);
  });
}

Screens::~Screens() {
  registerPages(false);
}

void Screens::dismissPopups() {
  sharePopup.close();
  sharePopupGif.dismiss();
  redeemPopUp->dismiss();
  rateGamePopup.dismiss();
  buyImagePopup.dismiss();
}

// False puts null under the same five kinds. The destructor calls it in its body, before the
// members go, so the blind is left with no pointer to a destroyed page.
void Screens::registerPages(bool isRegistered) {
  const std::pair<TabKind, TabScreen*> pages[] = {{TabKind::news, &homeScreen},
                                                  {TabKind::catalogue, &catalogueScreen},
                                                  {TabKind::scores, &highscoresScreen},
                                                  {TabKind::timeline, &historyScreen},
                                                  {TabKind::settings, &settingsScreen}};
  for (const auto& [kind, page] : pages) blind_.registerPage(kind, isRegistered ? page : nullptr);
}

}  // namespace vantoro
