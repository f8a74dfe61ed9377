/*
 * Relays events between the player, the catalogue, the server, the adverts and the shell, and
 * answers the ad networks as their host. `connect` installs the adverts and then registers the
 * handlers in `scope`; these pass events on, at times filtering them or turning them into a server
 * call or an analytics entry. The one piece of state is the flag that limits the friends' refresh
 * to a single go.
 */
#include "ads/ads.hpp"
#include "ads/billboards/houseAdverts.hpp"
#include "ads/nativeAdverts/installNativeAdverts.hpp"
#include "ads/networks/adNetworkHost.hpp"
#include "app/modules/shellEvents.hpp"
#include "app/wiring/wiring.hpp"
#include "platform/json/json.hpp"
#include "player/player.hpp"
#include "player/shell.hpp"
#include "server/server.hpp"
#include "shared/catalogue/catList.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/device/gameClock.hpp"
#include "shared/net/analytics.hpp"
#include "shared/state/gameGroups.hpp"
#include "shared/state/loginState.hpp"
#include "shared/state/showingGate.hpp"
#include "venue/venue.hpp"

namespace vantoro {
namespace {

/// How far back the friends' timeline is fetched when none of it is stored.
constexpr std::chrono::days firstTimelineSpan{30};

/// Joins the player and the shell to the catalogue, the game server and the adverts.
class ServicesWiring final : public Wiring, public AdNetworkHost {
public:
  using Wiring::Wiring;

  void connect() override {
    // The networks get this object as their host, so the three overrides below are their way back
    // into the game.
    installAdNetworks(game.ads, game.context, game.player, *this);
    installNativeAdverts(game.ads, game.context, game.player);
    // The current catalogue is handed over directly and later ones through `applied`. The recharge
    // time is taken in the handler alone, not from the current catalogue here.
    game.ads.rewards.followCatalogue(game.context.catList.current());
    scope.listen(game.context.catList.applied, [this](const Catalogue& catalogue) {
      game.ads.rewards.followCatalogue(catalogue);
      // A catalogue without a recharge time leaves the player's span as it was.
      if (catalogue.rechargeTime)
        game.player.energy.setBaseTimeBetweenCredits(RechargeSpan(*catalogue.rechargeTime));
    });
    scope.listen(game.context.analytics.breadcrumb,
                 [this](const std::string& name) { game.ads.supportDesk->breadcrumb(name); });

    scope.listen(game.player.historyEventAdded, [this](const HistoryEvent& event) { post(event); });
    scope.listen(game.player.energy.friendsRefreshWanted, [this] { refreshFriendsOnce(); });
    scope.listen(game.server.events.ratingAnswered, [this](bool willRate) { logRating(willRate); });
    connectSaveSync();

    AdEvents& ads = game.ads.events;
    scope.listen(ads.failedAdView, [this] { game.shell.failedAdView(); });
    scope.listen(ads.tryNextAdProvider, [this] { game.shell.tryNextAdProvider(); });
    scope.listen(ads.isShowingAd, [this](bool isShowing) { game.shell.setIsShowingAd(isShowing); });
    scope.listen(ads.isShowingPartnerView, [this] { game.shell.setIsShowingMediabrix(true); });
    // Our own advert in place of the partner's: the default one alone, or the house source's next.
    scope.listen(game.server.events.houseAdvertWanted,
                 [this](bool defaultOnly,
                        const std::function<void(std::optional<BillboardAdRecord>)>& place) {
                   // The default advert is placed before this handler returns. Otherwise `place`
                   // itself is handed on, and it takes an optional record, so it has to cope with
                   // getting none.
                   if (defaultOnly) return place(defaultAdvert(game.context));
                   game.ads.billboardVantoroAd->getAd(place);
                 });
  }

  // All three must hold at once: a game group exists, the splash is gone and no question pop-up is
  // open.
  bool canTakeReward() const override {
    return game.context.gameGroups.getGameGroup() && !game.shell.isSplashShowing() &&
           !game.context.showing.hasQuestionPopUpOpen();
  }
  // Changes no balance itself: the credits go out as an event, and paying them is up to its
  // listeners.
  void payCans(int credits) override { game.events.rewardDue.emit(credits); }
  void skipRecheckOnReturn() override { game.server.login.skipRecheckOnReturn(); }

private:
  void connectSaveSync() {
    ServerEvents& server = game.server.events;
    scope.listen(server.saveReplaced, [this] { game.shell.reloadSceneWhenReady(); });
    scope.listen(server.shareSheetOpening,
                 [this] { game.shell.expectBackground(BackgroundCause::socialShare); });
    scope.listen(server.socialSessionOpening,
                 [this] { game.shell.expectBackground(BackgroundCause::socialShare); });
    scope.listen(server.splashOnSuspend,
                 [this](bool shouldShow) { game.shell.setShouldShowSplash(shouldShow); });
    scope.listen(server.checkInStep, [this](int step) { game.shell.setTracer(step); });
    scope.listen(server.loggedOut, [this] { game.shell.cancelPeriodicAuthentication(); });
    // Without a venue this event and `unlocksReplaced` are dropped, not kept for later.
    scope.listen(server.checkedInAsSocial, [this] {
      if (game.venue) game.venue->forceRemoveTouch();
    });
    scope.listen(server.unlocksReplaced, [this] {
      if (game.venue) game.venue->bypassUnlockPopups();
    });
    // There is one slot for the action, so a second one that arrives before the first has run
    // takes its place.
    scope.listen(server.afterVenueFrame, [this](const std::function<void()>& action) {
      game.server.waitingForRefresh = action;
    });
    scope.listen(server.accountConfirmed, [this](AccountNews news) { tellOfAccount(news); });
    scope.listen(server.saveMerged, [this](const std::string& label, int lastSlot) {
      game.ads.googleAnalytics->logEvent({.category = "Merge",
                                          .label = label,
                                          .action = "sync",
                                          .value = std::to_string(lastSlot)});
      game.ads.googleAnalytics->cancelCacheDump();
    });
    scope.listen(server.socialAction, [this](const std::string& label, const std::string& action) {
      game.ads.googleAnalytics->logEvent(
          {.category = "Facebook", .label = label, .action = action});
      game.ads.googleAnalytics->cancelCacheDump();
    });
  }

  // A known account skips the analytics entry but still goes on to the support desk below.
  void tellOfAccount(AccountNews news) {
    if (news != AccountNews::known) {
      game.ads.googleAnalytics->logEvent({.category = "Accounts",
                                          .label = news == AccountNews::created
                                                       ? "Create Account: Facebook"
                                                       : "Connect Account: Facebook",
                                          .action = "login"});
      game.ads.googleAnalytics->cancelCacheDump();
    }
    const std::string& userID = game.context.login.account.userID;
    // The number serves as a test and the text is what gets passed: "1042" is handed over as it
    // stands, while "0" is left out.
    if (parseNumber(userID) > 0) game.ads.supportDesk->setUser(userID);
  }

  // Sends one of the player's events to the server for friends to see. Nothing is queued here, so
  // an event added before the login is not posted once the player logs in.
  void post(const HistoryEvent& event) {
    const LoginState& login = game.context.login;
    // This has to stay ahead of the call, which dereferences the id.
    if (!login.account.hasLoggedIn || event.type == HistoryEventType::none || !event.id) return;
    // Friends' games word the event themselves, and need only the player's name for it.
    game.server.remoteConnect->postHistory({.time = event.time,
                                            .name = event.name,
                                            .type = static_cast<int>(event.type),
                                            .id = *event.id,
                                            .value = login.social.firstName.empty()
                                                         ? login.social.facebookName
                                                         : login.social.firstName});
  }

  // Logs either answer with the session count as its value. The screen, `sc` and `skiplistener`
  // are filled in for a yes alone. Both label texts end in a space because the edition's key is
  // joined straight on.
  void logRating(bool willRate) {
    game.ads.googleAnalytics->logEvent(
        {.category = "Rate",
         .label = (willRate ? "Rate " : "No Thanks ") + game.context.unique.key(),
         .action = "click",
         .value = std::to_string(game.player.progress().install.sessionCount),
         .screen = willRate ? "Rate" : "",
         .sc = willRate ? "end" : "",
         .skiplistener = willRate});
  }

  // Updates the player on the server and, if that succeeds, fetches the friends' history, at most
  // once in the life of this object.
  void refreshFriendsOnce() {
    const LoginState& login = game.context.login;
    if (!login.account.hasLoggedIn || !login.account.checkedInServer ||
        game.shell.isSplashShowing())
      return;
    // Reads the old flag and sets it in one step. It must come after the checks above: a request
    // made before the check-in or behind the splash would otherwise use up the single go.
    if (std::exchange(hasRefreshedFriends_, true)) return;
    // Both the delay and the server's answer go through `scope`, because their lambdas hold
    // `this`. The login is not tested again when the second is over.
    scope.after(1s, [this] {
      game.server.remoteConnect->updatePlayer(scope.guard([this](bool succeeded) {
        if (succeeded) fetchFriendsHistory();
      }),
                                              false);
    });
  }

  void fetchFriendsHistory() {
    // The front entry alone decides where the fetch starts, so the order of the stored list
    // matters. With nothing stored, a fetch on 31 March asks for events since 1 March.
    const auto& stored = game.player.friendsHistory;
    const EpochTime since = stored.empty() ? game.context.clock.realNow() - firstTimelineSpan
                                           : stored.front().server_time;
    game.server.remoteConnect->getFriendsHistory(since, {});
  }

  // Set before the server is asked and not cleared afterwards, so a failed update is not tried
  // again.
  bool hasRefreshedFriends_ = false;
};

}  // namespace

std::unique_ptr<Wiring> wireServices(Modules& modules) {
  return std::make_unique<ServicesWiring>(modules);
}

}  // namespace vantoro
