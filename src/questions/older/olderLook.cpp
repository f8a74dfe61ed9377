#include "questions/older/olderLook.hpp"

#include <fmt/format.h>

#include "questions/older/olderLayout.hpp"
#include "questions/play/openQuestion.hpp"
#include "shared/state/gameConfig.hpp"
#include "shared/widgets/view.hpp"

namespace vantoro {
namespace {

// A design unit is five content units.
constexpr double unit = 5;

PanelLook olderPanelLook() {
  return {.isCardLit = false,
          .plainFootShade = 0.5,
          .label = {.font = &FontRoles::OSReg,
                    .fontSize = 70,
                    // Black at half strength is lost on this edition's dark card.
                    .color = [](const Theme&) { return Color::white(0.5); },
                    .inset = {13 * unit, 13 * unit},
                    .anchor = {0, 0.5}},
          .author = {.font = &FontRoles::OSReg,
                     .fontSize = 75,
                     .color = [](const Theme& theme) { return theme.secondaryColor; },
                     .inset = {20 * unit, 20 * unit},
                     .anchor = {1, 0.5}},
          // The wrong answer's words keep the theme's colour, which only reads on a darkened plate.
          .darkensWrongPlates = true};
}

/// A band in the logo colour over the top seventh of the screen, and the footer from the foot of
/// the last answer down, with the stores' line in the accent colour but in the tournament edition.
ShareFrameLayout olderShareFrame(const Context& context, const PanelLayout& layout) {
  const Bounds screen = context.screen.bounds();
  return {
      .header = {screen.xMin, screen.yMin, screen.xMax, screen.yMin + screen.height() / 7},
      .headerPicture = "images/themeBar.png",
      .headerPictureShare = 0.9,
      .footer = {screen.xMin, layout.answers[answersPerQuestion].yMax, screen.xMax, screen.yMax},
      .hasFooterWords = !context.unique.is(EditionKey::talbrisk),
      .footerFontSize = 15 * unit,
      .footerWordsColor = context.images.accentColor,
      .footerShadowColor = Color::black(0.5)};
}

}  // namespace

QuestionRules olderRules(const Context& context) {
  constexpr double dimmedOpacity = 0.5;
  constexpr Milliseconds videoDrainBase = 700ms;
  QuestionRules rules{.offersAskFriend = !context.screen.isTV,
                      .dimmedOpacity = dimmedOpacity,
                      .hasFiftyFiftySound = false,
                      .isAdTokenCountedAsPaid = true,
                      .clearsTopBarMiddle = true,
                      .drainsWithoutCheers = false,
                      .askFriendDelay = 100ms,
                      .asksToLeaveOnceRight = false,
                      .explainsFiftyFiftyInSimulator = false};
  if (context.config.isVideoBuild) rules.drainBase = videoDrainBase;
  return rules;
}

TextQuestionLook olderLook(const Context& context) {
  return {.layOut = [](const Context& context) { return olderPanelLayout(context); },
          .label =
              [&context](const OpenQuestion& question) {
                return fmt::format("{} {}", context.phrases("question"), question.seat().number);
              },
          .slidesInAskFriend = false,
          .dimsAnswersAtTimeOut = false,
          .closesOnTouchAfterInstantWin = true,
          .swellsMoreForRemote = false,
          .panel = olderPanelLook(),
          .hintSlideTime = 200ms,
          .hintSlideEasing = easing::outQuart,
          .showsQuestionPicture = true,
          .shareFrame = olderShareFrame};
}

}  // namespace vantoro
