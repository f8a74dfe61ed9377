/*
 * Offers ways to refill energy, counts down to the moment it is full, and shows what speeds up the
 * recharge. open() settles the friend counts and the rewards on offer first, because the layout is
 * built from them. From then on a task run on each frame refreshes the countdown and the dial, and
 * adds newly joined friends one by one. Closing stops that task and records the remaining friends
 * as seen, while the panels stay alive until the pop-up has closed.
 */
#include "progression/popups/zorbitPopup.hpp"

#include "ads/ads.hpp"
#include "overlay/blind/menuOverlay.hpp"
#include "platform/alerts/alerts.hpp"
#include "platform/platform.hpp"
#include "player/player.hpp"
#include "player/shell.hpp"
#include "progression/base/progressionHost.hpp"
#include "progression/cans/canRules.hpp"
#include "progression/popups/popupFigures.hpp"
#include "progression/popups/rechargePanels.hpp"
#include "server/server.hpp"
#include "shared/catalogue/catList.hpp"
#include "shared/device/gameClock.hpp"
#include "shared/net/analytics.hpp"
#include "shared/net/connectivity.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/loginState.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/state/visibleArea.hpp"
#include "shared/widgets/popupBGClass.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

// The sizes of the art below are for a panel this wide, and layOut() scales them by its real side.
// A panel of 864 halves them, which makes the title's outline 949 * 1.7 * 0.5, or about 807, wide.
constexpr double artPanelSide = 1728;
constexpr double titleScale = 1.7;
constexpr Vec2 titleOutlineSize{949, 128};
constexpr Vec2 titleTextSize{918, 97};
/// Of the countdown's middle below the offers.
constexpr double countdownDrop = 18 * layoutUnit;

/// A number of cans from the catalogue, if it gives one that makes sense.
std::optional<int> sensibleReward(std::optional<int> offered) {
  // Dividing the limit, rather than multiplying the offer, keeps a huge catalogue number from
  // overflowing. With a limit of 100 and 25 credits a can, 4 cans pass and 5 count as no offer.
  if (offered && *offered >= 1 && *offered <= largestReward / largeCanCredits) return offered;
  return std::nullopt;
}

void addTitle(const Context& context, Group& content, Vec2 position, double scale) {
  const char* outline = "images/GetZorbit_Outline.png";
  // The lower outline stays visible as a dark edge beneath the coloured one, which is drawn over
  // it 3 units higher.
  const Vec2 face = position - Vec2{0, 3 * layoutUnit};
  content.add<Image>({.file = outline,
                      .size = titleOutlineSize * scale,
                      .position = position,
                      .color = Color::black(0.4)});
  content.add<Image>({.file = outline,
                      .size = titleOutlineSize * scale,
                      .position = face,
                      .color = context.images.secondaryColor});
  content.add<Image>(
      {.file = "images/GetZorbit_Text.png", .size = titleTextSize * scale, .position = face});
}

}  // namespace

ZorbitPopup::ZorbitPopup(const Context& context, Player& player, Server& server, Ads& ads,
                         Shell& shell, MenuOverlay& menuOverlay, ProgressionHost& host)
    : context_(context),
      player_(player),
      server_(server),
      ads_(ads),
      shell_(shell),
      menuOverlay_(menuOverlay),
      host_(host),
      popup_(context),
      scope_(context.scheduler) {}

// Defined here because the header only declares RechargePanels, and unique_ptr needs the complete
// type to delete it.
ZorbitPopup::~ZorbitPopup() = default;

// The blind is raised even if the pop-up is showing already. The earlier friend count is held
// between 0 and the present one: with 12 friends now, an earlier 9 leaves 3 to count, and an
// earlier 20 becomes 12 and leaves none. The outer max() keeps the clamp's upper bound from
// falling below its lower one.
bool ZorbitPopup::open() {
  menuOverlay_.raiseBlind();
  if (popup_.isShowing()) return false;

  const GameConfig& config = context_.config;
  const LoginState::Social& social = context_.login.social;
  friends_ = social.facebookID.empty() ? 0 : std::max(social.numberOfFriends, 0);
  const bool countsAfresh = config.isDebug && config.isSimulator;
  server_.login.setPrevNumberFriends(
      countsAfresh ? 0 : std::clamp(social.prevNumberFriends, 0, friends_));
  const Catalogue& catalogue = context_.catList.startUp();
  ads_.rewards.offer(sensibleReward(catalogue.advertReward),
                     sensibleReward(catalogue.surveyReward));

  return popup_.open({.name = "getZorbit",
                      .dim = 0.5,
                      .dimTime = 500ms,
                      .dimFadesOut = true,
                      .backSlot = Popup::BackSlot::backButtonFunction,
                      .claim = Cover::unlockPopup,
                      .claimEndsOnClose = true,
                      .layOut = [this](Group& content) { layOut(content); },
                      .onBackdrop = [this] { close(); },
                      .onClosing = [this] { finishCounting(); },
                      .onClosed = [this] { panels_.reset(); }});
}

// The flag is asked for before the tutorial setting is looked at. With tutorials off, the first
// call therefore opens the pop-up directly, but still saves the game.
void ZorbitPopup::explainOrOpen() {
  const bool isFirst = !player_.explained(TutorialFlag::hasExplainedGetZB);
  if (isFirst && context_.settings.isUsingTutorials) {
    host_.callInfoPopUp(InfoPopupKind::getZBTutorial);
  } else {
    open();
  }
  if (isFirst) player_.saveGameData();
}

void ZorbitPopup::dismiss() {
  popup_.dismiss();
  panels_.reset();
}

void ZorbitPopup::layOut(Group& content) {
  const EnergyState& energy = player_.energy.state();
  const CreditData& credit = player_.creditData;
  const RechargeSpan step(
      context_.catList.startUp().rechargeTime.value_or(credit.baseTimeBetweenCredits.count()));
  // Kept as a point in time, so each frame needs just a subtraction. The friends' and Tuesday
  // rates enter here once and stay fixed until the next layout.
  fullAt_ = context_.clock.realNow() +
            timeToFull(credit.maxCredits - player_.consumableData.playerCredits, step,
                       credit.ownedRate() * energy.friendRechargeRate * energy.tuesMultiplier);

  const double side = PopupBGClass(context_, content).panel->width;
  const Vec2 centre = context_.screen.center();
  const bool isPictureEdition = context_.unique.is(EditionKey::fenwarra);
  const EnergyPanelStyle style{
      .k = side / artPanelSide,
      .boxColor = isPictureEdition ? Color::black(0.2) : context_.images.secondaryColor};
  const double gap = EnergyPanelStyle::gap;
  const auto band = [&](double top, double bottom) {
    return Bounds{centre.x - side / 2 + gap, top, centre.x + side / 2 - gap, bottom};
  };

  // Heights are measured from the centre. With a side of 1728, the offers start 777.6 above it,
  // less the gap, when there is no title. The title's middle lies 691.2 above and half its outline
  // is 108.8 high, so with it they start 582.4 above, less the gap.
  double offersTop = centre.y - 0.45 * side + gap;
  if (!isPictureEdition) {
    const Vec2 title = centre - Vec2{0, 0.4 * side};
    addTitle(context_, content, title, titleScale * style.k);
    offersTop = title.y + titleOutlineSize.y * titleScale * style.k / 2 + gap;
  }
  const Bounds offers = band(offersTop, offersTop + 0.3 * side);
  const double bottom = centre.y + (isPictureEdition ? 0.45 : 0.5) * side - gap;
  // Room for two rows of 0.19 of the side each, with one gap between them.
  const Bounds recharge = band(bottom - 2 * 0.19 * side - gap, bottom);

  connectOffers(addOfferRow(context_, ads_, content, offers, style));
  countdown_ = addLabel(content, {.font = context_.images.fontsRaw.OSBold,
                                  .size = 85 * style.k,
                                  .position = {centre.x, offers.yMax + countdownDrop},
                                  .face = PopupLabel::Face::gold,
                                  .lift = EnergyPanelStyle::lift});
  panels_ = std::make_unique<RechargePanels>(context_, player_, content, recharge, style, friends_);
  connectPanels();

  showCountdown();
  // Its first frame has taken no time, and so counts no friend.
  frames_ = popup_.layoutScope().everyFrame([this, isFirst = true](const FrameEvent&) mutable {
    showCountdown();
    panels_->updateDial();
    if (!std::exchange(isFirst, false)) countFriend();
  });
}

void ZorbitPopup::connectOffers(const OfferButtons& offers) {
  if (offers.advert) popup_.closeOnPress(*offers.advert, [this] { watchAdvert(AdType::zorbit); });
  // A plain press, unlike the other offers, because takeSurvey() decides for itself whether to
  // close. With no survey to show, the pop-up stays open behind the alert.
  if (offers.survey) onPress(*offers.survey, [this] { takeSurvey(); });
  if (offers.offerWall) {
    popup_.closeOnPress(*offers.offerWall, [this] { watchAdvert(AdType::offerwall); });
  }

  MiscOptions cursorRow;
  if (!context_.config.isNorvelt && ads_.tvAdManager->isSDKCompatible()) {
    cursorRow.buttons.push_back(offers.advert);
    if (offers.offerWall) cursorRow.buttons.push_back(offers.offerWall);
    // The countdown lies under the first offer and to its right.
    cursorRow.mirrorsHandOnTheLeft = true;
  } else {
    // With nothing to choose the keys must still not reach the seats behind.
    cursorRow = {.centerPress = popup_.layoutScope().guard([this] { close(); }),
                 .overRideAlpha = true};
  }
  popup_.setMiscOptions(std::move(cursorRow));
}

void ZorbitPopup::connectPanels() {
  onPress(*panels_->tuesdayIcon(), [this] { explainTuesday(); });
  // The panels carry either an invite or a log-in button, so the return keeps the code below from
  // using a button that is not there.
  if (const Ref<Image>& invite = panels_->inviteButton()) {
    popup_.closeOnPress(
        *invite, [this] { server_.invite->share(panels_->inviteButton()->contentBounds()); });
    return;
  }
  popup_.closeOnPress(*panels_->loginButton(), [this] {
    if (context_.connectivity.hasInternet()) server_.remoteConnect->logInToFacebook(false);
  });
}

void ZorbitPopup::showCountdown() {
  const RechargeSpan remaining = fullAt_ - context_.clock.realNow();
  // The change of text at one second also covers a time already past. Above it, rounding down
  // still leaves at least one second, so the countdown never reads zero: 61.9 seconds count as 61.
  countdown_->setText(remaining <= 1s ? context_.phrases("fullyRechargedFizz2")
                                      : context_.phrases("fullIn") + " " +
                                            countdownText(std::chrono::floor<Seconds>(remaining)));
  countdown_->shrinkToWidth(0.94 * context_.screen.popupSize);
}

// One friend a frame, of those who have come since the player last looked.
void ZorbitPopup::countFriend() {
  // The stored count is itself the progress, so going from 9 to 12 takes three frames and each
  // step is saved.
  const int counted = context_.login.social.prevNumberFriends;
  if (counted >= friends_) return;
  server_.login.setPrevNumberFriends(counted + 1);
  player_.saveGameData();
  panels_->countFriend(popup_.layoutScope());
}

void ZorbitPopup::close() {
  // The sound depends on close() having succeeded, so a press that closes nothing is silent.
  if (popup_.close()) context_.sound.play(Sfx::UIPress);
}

// The frame task is cancelled first, so that it no longer touches the count or the panels. Storing
// the full number means that friends not yet counted in an early close are not counted next time.
void ZorbitPopup::finishCounting() {
  frames_.cancel();
  server_.login.setPrevNumberFriends(friends_);
  player_.saveGameData();
  context_.cursor.backToGame();
}

void ZorbitPopup::watchAdvert(AdType type) {
  const GameConfig& config = context_.config;
  context_.analytics.logEvent("TappedGZBButton", {{"type", "ad"}});
  // In the simulator, an ordinary advert leaves the recheck in place, while the offer wall skips
  // it everywhere.
  if (type == AdType::offerwall || !config.isSimulator) server_.login.skipRecheckOnReturn();
  shell_.showAd(type);
}

void ZorbitPopup::takeSurvey() {
  PollfishManager& surveys = *ads_.pollfishManager;
  if (!popup_.isOpen() || !surveys.isLive()) return;
  context_.analytics.logEvent("TappedGZBButton", {{"type", "survey"}});
  if (context_.config.isSimulator) {
    surveys.simSurveyComplete();
    close();
  } else if (surveys.hasSurveyAvailable()) {
    surveys.show();
    close();
  } else {
    context_.platform.alerts.show(
        scope_, {.title = "Survey", .message = "No survey available. Try again later."});
  }
}

void ZorbitPopup::explainTuesday() {
  // The alert says that it is not Tuesday, so it must not appear while the bonus is in force.
  if (!popup_.isOpen() || player_.energy.state().tuesMultiplier > 1) return;
  buttonPress(context_);
  context_.platform.alerts.show(scope_,
                                {.title = "Vantoro Tuesday",
                                 .message = "Aww... it's not Tuesday today. No recharge bonus :-(.",
                                 .buttons = {context_.phrases("ok")}});
}

}  // namespace vantoro
