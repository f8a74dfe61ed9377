/*
 * Builds the overlay and ties it to the rest of the game in both directions. Inwards, `connect`
 * turns events of other modules into calls on the overlay's parts; outwards, the overlay reaches
 * those modules through the `OverlayHost` functions. The constructor publishes the overlay in
 * `game.overlay`, which the progression and question wirings dereference in their own
 * constructors, so this one must be built before them. `connect` dereferences `game.progression`,
 * so it has to wait until that is built.
 */
#include "ads/ads.hpp"
#include "app/modules/shellEvents.hpp"
#include "app/wiring/wiring.hpp"
#include "overlay/base/overlayHost.hpp"
#include "overlay/overlay.hpp"
#include "player/player.hpp"
#include "player/shell.hpp"
#include "progression/progression.hpp"
#include "questions/questions.hpp"
#include "screens/screens.hpp"
#include "server/server.hpp"
#include "shared/state/context.hpp"
#include "shared/state/visibleArea.hpp"
#include "venue/venue.hpp"

namespace vantoro {
namespace {

// Bases are built before members, so `game` is ready when the overlay is made from it. The host
// base is private: holders of this object see a `Wiring`, and the overlay is handed the host.
class OverlayWiring final : public Wiring, private OverlayHost {
public:
  // The overlay receives `*this` before the wiring is complete, so its constructor may keep the
  // host but not call it: `canOpenHostPopup`, for one, reads the very `overlay_` that is being
  // built.
  explicit OverlayWiring(Modules& modules)
      : Wiring(modules), overlay_(game.context, game.player, game.server, game.ads, *this) {
    game.overlay = &overlay_;
  }

  void connect() override {
    connectTopBar();
    connectBlind();
    connectHost();
    connectCursor();
    connectBubbles();
  }

private:
  void connectTopBar() {
    ShellEvents& events = game.events;
    HeaderItems& bar = overlay_.headerItems;
    // An assignment, not a listener: there is a single source of tips, and a second assignment
    // would replace this one.
    events.getTips = [this] { return overlay_.tips.getTips(); };
    scope.listen(events.loginRestored, [this] { overlay_.tips.removeLoginTips(); });
    scope.listen(game.server.events.accountConfirmed, [this](AccountNews) {
      overlay_.tips.removeLoginTips();
      // The settings page shows how the player is logged in, also once the blind is dragged down
      // again over the page that it kept.
      MenuOverlay& blind = overlay_.menuOverlay;
      if (blind.getCurrentTab().kind == TabKind::settings) blind.reloadTab();
    });
    scope.listen(events.loaded, [&bar] { bar.showBalance(); });
    scope.listen(game.server.events.friendsHistoryChanged, [&bar] { bar.updateTickerHistory(); });
    scope.listen(game.server.events.newsArrived, [&bar](const std::vector<NewsMessage>& news) {
      for (const NewsMessage& line : news) {
        bar.addServerMessagesToTicker(line.text, line.priority, line.colour);
      }
    });
    scope.listen(game.server.events.newsWithdrawn, [&bar] { bar.removeServerMessages(); });
    scope.listen(events.frameAdvanced, [&bar](const FrameState& frame) { bar.update(frame); });
    scope.listen(events.resumed, [&bar] { bar.restartEasing(); });
    scope.listen(game.player.energy.balanceRestated, [&bar] { bar.showBalance(); });
    scope.listen(game.player.achievementAnnounced,
                 [&bar](const std::string& line) { bar.addAchievementToTicker(line); });
    connectCharity();
  }

  // Reads the campaign once and then listens, so that a tip that came in before `connect` is not
  // missed. An empty tip changes nothing at this point, whereas a later event may carry no tip at
  // all and is passed on as such.
  void connectCharity() {
    PlaymobManager& charity = *game.ads.playmobManager;
    if (const std::string& tip = charity.campaign().tip; !tip.empty()) {
      overlay_.tips.setCharityTip(tip);
    }
    scope.listen(charity.tipPublished, [this](const std::optional<std::string>& tip) {
      overlay_.tips.setCharityTip(tip);
    });
    scope.listen(charity.tickerPictureArrived,
                 [&bar = overlay_.headerItems](const std::string& file) {
                   bar.setTickerPlaymobImage(file);
                 });
  }

  void connectHost() {
    InfoPopUp& host = overlay_.infoPopUp;
    // This listener gives an answer instead of reacting. The progression wiring answers the same
    // event for its block popup, so a "no" from here does not mean that no popup is showing.
    scope.listen(game.events.isPopupShowing, [&host] { return host.getIsShowing(); });
    scope.listen(host.rewardDue, [this](int credits, const std::string& reward) {
      game.progression->bonusItem.pay(credits, reward);
    });
    scope.listen(host.advertWanted, [this] { game.shell.showAd(AdType::zorbit); });
    // Two kinds lead on to something else once closed, the wheel or the zorbit popup. Closing
    // another kind has no follow-up here.
    scope.listen(host.closed, [this](InfoPopupKind kind) {
      if (kind == InfoPopupKind::fillFirstBlock) game.progression->wheel.createWheelIfDue();
      if (kind == InfoPopupKind::getZBTutorial) game.progression->zorbitPopup.open();
    });
    scope.listen(host.scoresExplained, [this] { game.screens->highscoresScreen.startAnimation(); });
  }

  void connectCursor() {
    MouseCursor& cursor = overlay_.mouseCursor;
    scope.listen(game.events.flagsOffered, [&cursor](const std::vector<Ref<DisplayObject>>& flags) {
      cursor.create(Vec2());
      cursor.setMiscOptions(MiscOptions{.buttons = flags});
    });
    // `StartScreens` announces the withdrawal before it destroys the flags, and the cursor gives
    // up their buttons before it is removed itself.
    scope.listen(game.events.flagsWithdrawn, [&cursor] {
      cursor.setMiscOptions({});
      cursor.remove();
    });
    scope.listen(cursor.backPressed, [this] { game.shell.backButtonMainFunctions(); });
    scope.listen(game.progression->wheel.aboutToOpen, [&cursor] { cursor.hideForStill(); });
  }

  void connectBlind() {
    ShellEvents& events = game.events;
    MenuOverlay& blind = overlay_.menuOverlay;
    scope.listen(events.resumed, [&blind] { blind.endDrag(); });
    scope.listen(events.screenResizing, [&blind] { blind.remove(); });
    scope.listen(events.blindClosing, [&blind] { blind.remove(); });
    scope.listen(events.menuKey, [this, &blind] {
      // On a television the key is the cursor's, and the blind follows its mode.
      if (!game.context.screen.isTV) blind.toggleMenuGame();
    });
    scope.listen(game.server.events.blindRaiseWanted, [&blind] { blind.raiseBlind(); });
    scope.listen(events.editionOffered,
                 [&blind](const std::string& key) { blind.passOpenGame(key); });
    scope.listen(events.backKeyInVenue, [&blind] {
      // Read before raising, because the answer must tell whether this press had a blind to raise:
      // true if it was down, false if the key did nothing here.
      const bool isLowered = blind.getIsBlindLowered();
      if (isLowered) blind.raiseBlind();
      return isLowered;
    });
    scope.listen(game.server.events.friendsPicturesIn, [&blind](bool reloadsPage) {
      // The pages that show friends show the new ones.
      const TabKind shown = blind.getCurrentTab().kind;
      if (reloadsPage &&
          (shown == TabKind::scores || shown == TabKind::timeline || shown == TabKind::settings)) {
        blind.reloadTab();
      }
    });
  }

  // The object's name links the three events: `imageDownload(object)` gives the ID under which a
  // bubble is queued, relabelled and removed, so the events of one download must carry the same
  // name.
  void connectBubbles() {
    NotificationBubbles& bubbles = overlay_.notificationBubbles;
    S3Manager& pictures = *game.server.s3Manager;
    scope.listen(pictures.downloadBegan,
                 [&bubbles](const std::string& object, const std::function<void()>& cancel) {
                   bubbles.queue(BubbleId::imageDownload(object), cancel);
                   bubbles.checkForBubbles();
                 });
    scope.listen(pictures.downloadProgressed,
                 [&bubbles](const std::string& object, const std::string& text) {
                   bubbles.setText(BubbleId::imageDownload(object), text);
                 });
    scope.listen(pictures.downloadRemoved, [&bubbles](const std::string& object) {
      bubbles.removeOne(BubbleId::imageDownload(object));
    });
  }

  // The host functions look their module up at the time of the call. Progression and questions are
  // built from the finished overlay, so their pointers cannot be bound when it is constructed.
  bool isSplashShowing() const override { return game.shell.isSplashShowing(); }
  bool canOpenHostPopup() const override { return overlay_.infoPopUp.canCreateNew(); }
  bool isPemblePlaying() const override { return game.venue->isPemblePlaying(); }
  void releaseStoredPopup() override { game.venue->releaseStoredPopup(); }
  void showHostPopup(InfoPopupKind kind, const std::string& text) override {
    game.venue->callInfoPopUp(kind, text);
  }
  bool pauseQuestionCountdown() override {
    return game.questions->questionPopup().pauseCountdown();
  }
  void resumeQuestionCountdown() override { game.questions->questionPopup().resumeCountdown(); }
  // Fetches the numbers anew on each call and picks those of one kind. The result is a snapshot
  // that does not follow later changes.
  ChallengeProgress challengeProgress(ChallengeKind kind) const override {
    const ChallengeNumbers numbers = game.progression->challenges.getChallengeNumbers();
    return {.seatsLeft = numbers.currentOf(kind), .seats = numbers.maxOf(kind)};
  }
  bool isBlockPopupShowing() const override {
    return game.progression->unlockBlockPopUp.getIsShowing();
  }
  std::vector<Ref<DisplayObject>> stripButtons() const override {
    return game.progression->strip.getButtons();
  }
  void payReward(int credits) override { game.progression->bonusItem.pay(credits); }
  void removeData() override { game.shell.removeData(); }
  void showCertificate(int achievement) override {
    game.progression->achievementPopUp.open(achievement);
  }
  void openGame(const std::string& editionKey) override {
    game.screens->catalogueScreen.openGame(editionKey);
  }

  // The listeners hold references to parts of this object and `game.overlay` points at it, so it
  // must keep its address while they are in use.
  Overlay overlay_;
};

}  // namespace

// The wiring lives on the heap, so handing the pointer on moves neither it nor the overlay inside
// it.
std::unique_ptr<Wiring> wireOverlay(Modules& modules) {
  return std::make_unique<OverlayWiring>(modules);
}

}  // namespace vantoro
