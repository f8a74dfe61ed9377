/*
 * Walks the game from its opening pop-up to a settled home page in small moves, then prints the
 * memory figures. step() is a state machine that looks at the game's shared state once per call,
 * so waiting never blocks the frame loop. enterCode() only sends the code: its effect is seen on a
 * later call, when the login state has changed. Both endings go through print() and differ in its
 * first figure, 1 for shown and 0 for given up.
 */
#include "homePageVisit.hpp"

#include <fmt/format.h>

#include <cstdio>

#include "app/app.hpp"
#include "app/modules/modules.hpp"
#include "overlay/overlay.hpp"
#include "pageFrames.hpp"
#include "platform/device/settings.hpp"
#include "platform/net/http.hpp"
#include "platform/net/url.hpp"
#include "platform/platform.hpp"
#include "progression/progression.hpp"
#include "progression/strip/buttonStrip.hpp"
#include "residentMemory.hpp"
#include "server/server.hpp"
#include "server/social/socialLogin.hpp"
#include "shared/state/context.hpp"
#include "shared/state/loginState.hpp"
#include "shared/state/showingGate.hpp"

namespace vantoro {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Counted from construction, which WatchedGame does before the venue has loaded, so loading uses
// up part of it.
constexpr auto patience = std::chrono::seconds(60);
constexpr auto settleTime = std::chrono::seconds(3);
/// Between presses of the back key on the host's pages.
constexpr auto pageTime = std::chrono::milliseconds(700);

}  // namespace

HomePageVisit::HomePageVisit(App& app, Platform& platform, std::string person)
    : app_(app), platform_(platform), person_(std::move(person)), scope_(platform.scheduler) {}

bool HomePageVisit::step() {
  const auto now = SteadyClock::now();
  if (now - start_ > patience) {
    print(false);
    return true;
  }
  Modules& modules = app_.modules();
  const Context& context = modules.context;
  const LoginState& login = context.login;
  const RemoteConnect& server = *modules.server.remoteConnect;
  // Stage and clock change together, because the waits below are measured from the start of the
  // stage.
  const auto next = [&](Stage stage) {
    stage_ = stage;
    stageStart_ = now;
  };
  switch (stage_) {
    case Stage::welcome:
      if (!context.showing.hasInfoPopupOpen()) {
        // A press restarts the clock, so this needs 1.4 s without a further press: long enough for
        // another pop-up to follow the last.
        if (now - stageStart_ > 2 * pageTime) next(Stage::loggingIn);
      } else if (now - stageStart_ > pageTime) {
        context.backKey.pressPopupBackKey.call();
        stageStart_ = now;
      }
      break;
    case Stage::loggingIn: {
      if (login.account.hasLoggedIn) {
        next(Stage::checkingIn);
        break;
      }
      const std::string& code = server.socialLogin().codePopup().userCode();
      // The same code stays up for many frames and is posted once; a different code is posted
      // again.
      if (!code.empty() && code != enteredCode_) {
        enterCode(code);
      } else if (!hasPressedLogIn_) {
        // The strip may not have the button yet, so the flag is set only after a real press and
        // later frames try again.
        if (auto button = modules.progression->strip.getButton(StripButtonType::login)) {
          button->firePress();
          hasPressedLogIn_ = true;
        }
      }
      break;
    }
    case Stage::checkingIn:
      if (login.account.checkedInServer && !server.isCheckingIn() &&
          !server.socialLogin().pictures().isFetching() && now - stageStart_ > settleTime) {
        modules.overlay->menuOverlay.toggleMenuGame();
        next(Stage::lowering);
      }
      break;
    case Stage::lowering:
      if (pageFrames(platform_.stage) > 0) next(Stage::settling);
      break;
    case Stage::settling:
      if (now - stageStart_ < settleTime) break;
      print(true);
      return true;
  }
  return false;
}

void HomePageVisit::enterCode(const std::string& code) {
  enteredCode_ = code;
  const std::string page = fmt::format("http://{}/device", platform_.settings.text("graphHost"));
  platform_.http.post(scope_, page, encodeForm({{"user_code", code}, {"person", person_}}),
                      [](const HttpResponse&) {});
}

void HomePageVisit::print(bool isShown) const {
  const LoginState& login = app_.modules().context.login;
  // Proportional sizes split a shared page among its users, so game and engine can be added
  // without counting it twice; the resident figure counts it whole.
  const double game = proportionalMegabytes("self");
  const double engine = childrenProportionalMegabytes();
  std::printf("home_page_shown %d\nlogged_in %d\nfriends %zu\n", isShown ? 1 : 0,
              login.account.checkedInServer ? 1 : 0, login.social.quizFriendsTable.size());
  std::printf("game_pss_mb %.1f\nengine_pss_mb %.1f\ntotal_pss_mb %.1f\nresident_mb %.1f\n", game,
              engine, game + engine, residentMegabytes());
  std::fflush(stdout);
}

}  // namespace vantoro
