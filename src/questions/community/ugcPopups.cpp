/*
 * Fills the community panel in three ways: the offer of questions or an advert, the choice between
 * answering and writing, and the results of a round. Each open() builds its content afresh and
 * reports one outcome through its callback, after the panel has faded, with a dismissal reported
 * as false or none. The offer also shows a running clock of the time until the energy is full.
 * Callbacks are captured by value, because the references passed to open() do not outlast the
 * call.
 */
#include "questions/community/ugcPopups.hpp"

#include <fmt/format.h>

#include "overlay/overlay.hpp"
#include "platform/alerts/alerts.hpp"
#include "platform/platform.hpp"
#include "player/energyRules.hpp"
#include "player/player.hpp"
#include "player/shell.hpp"
#include "questions/modules/questionHost.hpp"
#include "questions/modules/questionModules.hpp"
#include "questions/play/questionReports.hpp"
#include "server/client/serverTypes.hpp"
#include "server/server.hpp"
#include "shared/device/gameClock.hpp"
#include "shared/net/connectivity.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/state/loginState.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

// Below this count a press on the advert button brings up the explanation in place of an advert.
constexpr int explainedAdvertPresses = 2;
// The panel's edge is at -0.5, so this leaves a margin of 0.04.
constexpr double leftEdge = -0.46;
// Heights in panel widths, of the panel of a 1600 wide canvas: 25 units above the middle for the
// upper button, 14 units for the heading of the form, and the tip 50 units under the title.
constexpr double upperButtonY = -125 / 1440.0;
constexpr double formHeadingY = -70 / 1440.0;
constexpr double titleY = -0.42;
// Comes to about -0.246, as y grows downwards.
constexpr double tipY = titleY + 250 / 1440.0;
// With a width of 0.75 the text spans -0.25 to 0.5, which keeps it to the right of the cans.
constexpr double titleX = 0.125;

std::string communityScoreText(int score) {
  return fmt::format("Community Score: {}", score);
}

}  // namespace

// Rounds the missing credits up to whole steps. The first step needs only what is left of the
// current wait, and each later one a full interval. With 5 credits a step, 7 missing make (7 + 4)
// / 5 = 2 steps; at 10 minutes a step and 4 minutes left, the result is "00:14:00". At or above
// the cap there are no steps, and it is "00:00:00".
std::string timeToFullEnergy(const CreditData& creditData, int credits, RechargeTime now) {
  const int steps =
      (creditData.maxCredits - credits + creditsPerRechargeStep - 1) / creditsPerRechargeStep;
  RechargeSpan left{};
  if (steps > 0) {
    // A recharge time that is unset or already past counts as no wait, so the total cannot be
    // shortened by a negative first step.
    left = std::max(creditData.time.value_or(now) - now, left) +
           (steps - 1) * creditData.timeBetweenCredits;
  }
  // Rounding up keeps a last fraction of a second at "00:00:01", so zero shows only when nothing
  // is left. Hours are not wrapped into days: 26 hours start with "26".
  const std::chrono::hh_mm_ss time(std::chrono::ceil<Seconds>(left));
  return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(),
                     time.seconds().count());
}

UgcPopUp::UgcPopUp(const QuestionModules& game) : CommunityPopup(game.context), game_(game) {}

void UgcPopUp::open(const std::function<void(bool)>& onClose) {
  openFrame("ugcPopUp", [onClose] { onClose(false); });
  addCans();
  addText("Need More Zorbit?", TextStyle::title, {titleX, titleY}, 0.75);
  addText(
      "Tips: Complete a row, daily challenge, block, login to FB, play daily, invite friends for a "
      "bigger daily bonus.",
      TextStyle::note, {titleX, tipY}, 0.75);
  addButton("tick", upperButtonY, "Play or create Vantoro community questions.",
            [this, onClose] { close([onClose] { onClose(true); }); });
  // The advert is offered from the follow-up, so nothing is laid over the panel while it fades.
  // onClose(false) comes after it and tells the caller that the community flow is not wanted.
  addButton("button_GetZB", 0.107, "Watch an Advert for some free Zorbit.", [this, onClose] {
    close([this, onClose] {
      offerAdvert();
      onClose(false);
    });
  });

  addText("Zorbit will be fully recharged in: ", TextStyle::footLine, {leftEdge, 0.4}, 0.95, 0);
  // Kept off the panel's right edge by the margin of the left, as its last figure touched it.
  const auto showTime = [this, clock = addText("", TextStyle::note, {-leftEdge, 0.4}, 0.25, 1)] {
    clock->setText(timeToFullEnergy(game_.player.creditData,
                                    game_.player.consumableData.playerCredits,
                                    game_.context.clock.offsetNow()));
  };
  // Fills the clock at once, as its text is empty until the first frame callback.
  showTime();
  // Tied to the open scope, so the updates stop when the close begins.
  openScope().everyFrame([showTime](const FrameEvent&) { showTime(); });
}

void UgcPopUp::offerAdvert() const {
  const GameConfig& config = game_.context.config;
  game_.overlay.menuOverlay.raiseBlind();
  // The count is read before pressedAdButton() records this press, and only presses that show the
  // explanation are recorded.
  if (game_.player.progress().counters.adButtonPresses < explainedAdvertPresses) {
    game_.host.callInfoPopUp(InfoPopupKind::vungle, std::nullopt);
    game_.player.pressedAdButton();
    return;
  }
  if (!config.isSimulator) game_.server.login.skipRecheckOnReturn();
  game_.shell.showAd(AdType::zorbit);
}

void UgcChoicePopup::open(const std::function<void(UgcChoice)>& onChoice,
                          const CommunityInfo& info) {
  // Makes a button action for a choice: the press starts the close, and onChoice runs once the
  // panel has gone.
  const auto closeWith = [this, onChoice](UgcChoice choice) {
    return [this, onChoice, choice] { close([onChoice, choice] { onChoice(choice); }); };
  };
  openFrame("ugcChoicePopup", [onChoice] { onChoice(UgcChoice::none); });

  addText("Answer Questions", TextStyle::heading, {leftEdge, -0.45}, 0.45, 0);
  addText(communityScoreText(info.correct), TextStyle::note, {0.25, -0.43}, 0.75);
  // The 8 is part of the text, while UgcManager checks a round against ugcRoundLength in the
  // configuration, so the two belong together.
  addButton(
      "tick", -0.254,
      "Answer 8 Community questions in a row to win Zorbit and increase your community score.",
      closeWith(UgcChoice::round));

  addText("Create Question", TextStyle::heading, {leftEdge, formHeadingY}, 0.9, 0);
  // The close is only the second stage here. If whenAbleToWrite() refuses, the panel stays open
  // and the player can still pick the round.
  addButton("cross", 0.089,
            fmt::format("Submitted: {}\nApproved: {}", info.submitted, info.approved),
            [this, submit = closeWith(UgcChoice::submit)] { whenAbleToWrite(submit); });
  addText(
      "Make your question interesting, fun, unique AND correct! You'll get Zorbit rewards for any "
      "accepted questions and your Facebbok name and pic will be shown.",
      TextStyle::advice, {leftEdge, 0.33}, 0.95, 0);
}

// The connection test answers later through a callback. It is given the open scope, so that its
// answer belongs to this showing of the pop-up.
void UgcChoicePopup::whenAbleToWrite(std::function<void()> action) {
  context_.connectivity.hasInternet(
      openScope(), Connectivity::Host::resolver, [this, action = std::move(action)](bool isOnline) {
        if (isOnline && isSocialPlayer(context_.login)) return action();
        // Being offline takes precedence: "noServer" is shown whatever the login state, and
        // "tip17" only to a player who is online without the social login.
        const Phrases& phrases = context_.phrases;
        context_.platform.alerts.show({.title = phrases("notice"),
                                       .message = phrases(isOnline ? "tip17" : "noServer"),
                                       .buttons = {phrases("ok")}});
      });
}

// The large figure is the score of this round, and the button's label carries the running total.
// The flag tells the button from a dismissal.
void UgcResultsPopup::open(const std::function<void(bool)>& onClose, int communityScore,
                           int roundScore) {
  openFrame("ugcResultsPopup", [onClose] { onClose(false); });
  addCans();
  addText("Results", TextStyle::title, {0, -0.38}, 0.5);
  addText(fmt::format("Score {}", roundScore), TextStyle::title, {0, -0.24}, 0.9);
  addButton("tick", upperButtonY, communityScoreText(communityScore),
            [this, onClose] { close([onClose] { onClose(true); }); });
}

}  // namespace vantoro
