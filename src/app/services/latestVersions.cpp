/*
 * Asks the server for the latest version numbers and, in the callback, deals with the game's
 * version, then the catalogue, then the adverts.
 */
#include "app/services/latestVersions.hpp"

#include "ads/ads.hpp"
#include "app/modules/modules.hpp"
#include "platform/platform.hpp"
#include "platform/services/links.hpp"
#include "platform/services/services.hpp"
#include "server/server.hpp"
#include "shared/catalogue/catList.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/widgets/phraseAlert.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

void onLatestVersionCatalog(const Context& context, Scope& scope, const LatestVersions& latest) {
  if (latest.version > context.config.versionNumber) {
    // The handler keeps a reference to the context, which must therefore outlive the alert.
    showOkAlert(context, scope, "newVersion", context.phrases("downloadLatest"), [&context] {
      context.platform.services.urlOpener->open(context.unique.autoFwdAddress);
    });
  }
  if (!latest.catalog) return;
  // With catalogue 12 at start-up, an answer of 12 or 13 calls update(), while 11 refreshes only
  // the traded adverts. An empty path is handed over as no path at all.
  if (context.catList.startUp().catalogVersionNumber <= *latest.catalog) {
    context.catList.update(
        latest.catalogPath.empty() ? std::nullopt : std::optional(latest.catalogPath),
        latest.catalog);
  } else {
    context.catList.updateTradedAdverts();
  }
}

void refreshAdverts(Ads& ads) {
  ads.adHandler->update();
  ads.lockAdHandler->update();
  ads.adTokenAdHandler->update();
  ads.adToken->loadData();
  ads.billboardAdHandler->update();
  ads.billboardVantoroAd->update();
  ads.billboardTradedAd->update();
  ads.playmobManager->update();
}

}  // namespace

void askForLatestVersions(Modules& game, Scope& scope) {
  game.server.remoteConnect->getLatestVersionCatalog(
      scope.guard([&game, &scope](const std::optional<LatestVersions>& latest) {
        // An empty result skips the version and catalogue steps but not the refresh.
        if (latest) onLatestVersionCatalog(game.context, scope, *latest);
        refreshAdverts(game.ads);
      }));
}

}  // namespace vantoro
