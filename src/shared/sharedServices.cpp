/*
 * Constructs the game's shared objects in one private struct and exposes them twice: through the
 * Context, partly as const views, and through accessors that give write access to the same
 * objects. Construction follows the order of declaration, so configuration and screen come before
 * the catalogue, sound and widgets, and the Context comes last because it refers to the rest. The
 * constructor's body then adjusts the ticker and the language, which needs finished members. The
 * question flow is attached later through followQuestions().
 */
#include "shared/sharedServices.hpp"

#include "platform/platform.hpp"
#include "shared/catalogue/catList.hpp"
#include "shared/catalogue/downloads.hpp"
#include "shared/device/gameClock.hpp"
#include "shared/effects/bgFilter.hpp"
#include "shared/effects/fizzParticles.hpp"
#include "shared/net/analytics.hpp"
#include "shared/net/connectivity.hpp"
#include "shared/state/backKey.hpp"
#include "shared/state/cursorLink.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/gameGroups.hpp"
#include "shared/state/loginState.hpp"
#include "shared/state/playerSettings.hpp"
#include "shared/state/questionState.hpp"
#include "shared/state/showingGate.hpp"
#include "shared/state/tutorialState.hpp"
#include "shared/state/venueState.hpp"
#include "shared/storage/jsonHandler.hpp"
#include "shared/storage/resourceData.hpp"
#include "shared/util/debugLog.hpp"
#include "shared/widgets/button.hpp"
#include "shared/widgets/spinner.hpp"
#include "shared/widgets/tiltLight.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

/// iOS sets its text lower than the other systems do.
constexpr double iOSTickerOffset = 16;

}  // namespace

/// Built from top to bottom; each member uses only those above it.
struct SharedServices::Members {
  // Held by reference, here and in the Context, so the platform must outlive this struct.
  Platform& platform;
  // Comes first among the built members because the screen, the edition, the catalogue and many
  // others take it as an argument.
  const GameConfig config = makeGameConfig(platform);
  DebugSwitches debug = makeDebugSwitches(platform);
  ShowingGate showing;
  QuestionLink question{platform.scheduler};
  // The records from here to `tutorial` start at their defaults. The constructor below takes
  // nothing but the language from the saved profile; their owners fill them through the accessors.
  LoginState login;
  PlayerSettings settings;
  VenueState venue;
  TutorialState tutorial;
  VisibleArea screen{platform, config};
  DebugLog dprnt{platform.log, config};
  JsonHandler jsonHandler{platform};
  Downloads downloads{platform};
  Edition unique = Edition::load(platform, config);  // Written by nothing once the game starts.
  // Takes the screen, the edition, the save store and the downloads, so it cannot move above any
  // of them.
  CatList catList{platform, config, screen, unique, jsonHandler, downloads};
  Phrases phrases{catList, platform.log};
  Sound sound{platform, config, settings, unique};
  Vibrate vibrate{platform, config, settings};
  Theme images =
      Theme::read(readResource(platform, "edition/theme.json"), platform.device.platformName());
  // This pointer keeps the sheet alive: the Context holds a plain reference to the sheet itself,
  // so resetting or replacing the pointer could leave that reference dangling.
  std::shared_ptr<const ImageSheet> mainSheet = platform.stage.loadSheet("images/texMain.png");
  Connectivity connectivity{platform, config, catList};
  GameClock clock{platform.clock, jsonHandler};
  Analytics analytics{platform, config, unique};
  BackKey backKey;
  CursorLink cursor;
  GameGroups gameGroups;
  Spinner spinner{platform.scheduler, platform.stage, screen, unique.quizName};
  BgFilter bgFilter{platform.scheduler, platform.stage, screen, gameGroups, config};
  TiltLight tiltLight{platform, config, screen};
  ButtonSet buttons{/*canBlur=*/!platform.device.isFireTvStick};
  ParticleBudget particleBudget;

  // Stays the last member, so that every reference binds to an object that is already built. The
  // designated initialisers must keep the order in which Context declares its members, or the code
  // does not compile. A new service needs a member above and an entry here.
  Context context{
      .platform = platform,
      .scheduler = platform.scheduler,
      .stage = platform.stage,
      .random = platform.random,
      .log = platform.log,
      .config = config,
      .debug = debug,
      .showing = showing,
      .question = question,
      .login = login,
      .venue = venue,
      .settings = settings,
      .tutorial = tutorial,
      .screen = screen,
      .dprnt = dprnt,
      .jsonHandler = jsonHandler,
      .clock = clock,
      .unique = unique,
      .catList = catList,
      .phrases = phrases,
      .images = images,
      .mainSheet = *mainSheet,
      .sound = sound,
      .vibrate = vibrate,
      .connectivity = connectivity,
      .downloads = downloads,
      .analytics = analytics,
      .backKey = backKey,
      .cursor = cursor,
      .gameGroups = gameGroups,
      .spinner = spinner,
      .bgFilter = bgFilter,
      .tiltLight = tiltLight,
      .buttons = buttons,
      .particleBudget = particleBudget,
  };

  explicit Members(Platform& host) : platform(host) {
    // Both the system and the edition decide: fenwarra keeps the offset that the screen already
    // has, even on iOS.
    if (config.isIOS() && !unique.is(EditionKey::fenwarra)) {
      screen.newTickerOffset = iOSTickerOffset;
    }
    if (unique.hasTranslations) {
      // Read through the save store that the Context also shares. A profile whose "lang" holds no
      // string falls back to the device's language, and editions without translations skip the
      // file altogether.
      const Json profile = jsonHandler.loadFile("userData.json");
      phrases.setLanguage(languageOf(profile["lang"].stringOr(platform.device.locale.language)));
    }
  }
};

// The heap keeps the members at one address, which the references inside the Context rely on.
SharedServices::SharedServices(Platform& platform)
    : members_(std::make_unique<Members>(platform)) {}

// Defined here, where Members is complete; unique_ptr could not delete it from the header, which
// only declares it.
SharedServices::~SharedServices() = default;

Context& SharedServices::context() {
  return members_->context;
}

// The same object that the Context shows as const, so a change made through this reference is seen
// there at once. The accessors below work alike.
DebugSwitches& SharedServices::debugSwitches() {
  return members_->debug;
}

VisibleArea& SharedServices::visibleArea() {
  return members_->screen;
}

LoginState& SharedServices::loginState() {
  return members_->login;
}

PlayerSettings& SharedServices::playerSettings() {
  return members_->settings;
}

VenueState& SharedServices::venueState() {
  return members_->venue;
}

TutorialState& SharedServices::tutorialState() {
  return members_->tutorial;
}

// Changes only what the link points at. The Context's reference to the link stays valid, and so do
// its listeners' subscriptions.
void SharedServices::followQuestions(const QuestionState* flow) {
  members_->question.attach(flow);
}

}  // namespace vantoro
