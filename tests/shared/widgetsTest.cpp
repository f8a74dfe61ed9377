/*
 * Drives buttons, switches, scroll bars, the spinner, the background filter and particle emitters
 * through a simulated device and checks what a player would see or hear. A ContextDriver supplies
 * the context, input and frames: a test builds a widget on the stage, sends taps, drags or keys,
 * then steps frames or runs time before it reads positions, counts or callbacks. Animated results
 * hold only after enough frames have run, so the order of input, time and check matters. Particle
 * tests also read a budget in the context that emitters share.
 */
#include <gmock/gmock.h>

#include "shared/effects/bgFilter.hpp"
#include "shared/effects/fizzParticles.hpp"
#include "shared/effects/pointer.hpp"
#include "shared/state/gameGroups.hpp"
#include "shared/widgets/button.hpp"
#include "shared/widgets/popupBGClass.hpp"
#include "shared/widgets/reloadTabButton.hpp"
#include "shared/widgets/scrollBar.hpp"
#include "shared/widgets/spinner.hpp"
#include "shared/widgets/switch.hpp"
#include "shared/widgets/view.hpp"
#include "support/contextDriver.hpp"
#include "support/fakeQuestionState.hpp"

namespace vantoro {
namespace {

using testing::ElementsAre;

// Members are initialised in the order declared: context refers into test, and root and middle are
// read from context, so test has to stay first.
class Widgets : public testing::Test {
protected:
  ContextDriver test{{.device = "phone"}};
  Context& context = test.context();
  Group& root = context.stage.root();
  const Vec2 middle = context.screen.center();
};

TEST_F(Widgets, AnAnswerStaysPressedUntilTheCountdownRuns) {
  Button answer(context, root, {.name = ButtonKind::answer, .generateMask = true});
  EXPECT_NEAR(context.buttons.questionFontSize(), 110, 1e-6);
  std::vector<TouchPhase> phases;
  answer.setTouchCallback([&](const TouchEvent& event) { phases.push_back(event.phase); });

  // The finger slides 600 units away before it lifts, yet the answer hears only began and ended,
  // and it stays at its pressed scale of 1.1 after the release.
  test.drag(middle, middle + Vec2{600, 0});
  test.run(1s);
  EXPECT_THAT(phases, ElementsAre(TouchPhase::began, TouchPhase::ended));
  EXPECT_DOUBLE_EQ(answer.group()->xScale, 1.1);

  FakeQuestionState countdown;
  countdown.isCountingDown = true;
  test.services().followQuestions(&countdown);
  answer.face()->firePress();
  test.run(1s);
  EXPECT_DOUBLE_EQ(answer.group()->xScale, 1);
  // countdown is a local and the driver outlives it, so its address is withdrawn before the test
  // body ends.
  test.services().followQuestions(nullptr);

  answer.removeListeners();
  test.tap(middle);
  // The drag gave two phases and firePress the third, so a count of three shows that the tap after
  // removeListeners added none.
  EXPECT_EQ(phases.size(), 3U);
}

TEST_F(Widgets, AButtonFollowsTheTiltAndMayBeDestroyedByItsOwnPress) {
  auto hint = std::make_unique<Button>(context, root,
                                       Button::Options{.name = ButtonKind::tell, .counter = 3});
  EXPECT_TRUE(test.shows("3"));
  test.turn(DeviceOrientation::landscapeRight);
  test.fakes.accelerometer.measured.emit({.yGravity = 0.8});
  EXPECT_NEAR(std::get<NormalMapFill>(hint->face()->fill()).lightDirection[0], 1, 1e-9);

  // The callback destroys the button that is still calling it, so the press must not touch the
  // button afterwards. The reading emitted after the tap checks that the tilt listener went with
  // it.
  hint->setTouchCallback([&](const TouchEvent&) { hint.reset(); });
  test.tap("Tell Me");
  test.fakes.accelerometer.measured.emit({});
  EXPECT_FALSE(test.shows("Tell Me"));
}

TEST(TiltLight, InTheSimulatorEachShapeSweepsFromTheLeftAndButtonsTurnBackTogether) {
  ContextDriver test{{.device = "simulator"}};
  Context& context = test.context();
  Group& root = context.stage.root();
  const auto across = [](const Ref<Rect>& shape) {
    return std::get<NormalMapFill>(shape->fill()).lightDirection[0];
  };
  const PopupBGClass firstPanel(context, root);
  const Button firstButton(context, root, {});
  test.step(60);
  const PopupBGClass laterPanel(context, root);
  const Button laterButton(context, root, {});
  test.step(1);
  // The light sweeps from -1 by 0.02 a frame, scaled to 90 degrees. The later shapes have had one
  // frame, giving -0.98; the first button has had 61, giving -1 + 61 × 0.02 = 0.22.
  EXPECT_NEAR(across(laterPanel.panel), std::sin(radians(90 * -0.98)), 1e-9);
  EXPECT_NEAR(across(laterButton.face()), across(laterPanel.panel), 1e-9);
  EXPECT_NEAR(across(firstButton.face()), std::sin(radians(90 * 0.22)), 1e-9);

  // The first two pass the right edge and turn; of the later ones only the button turns with them.
  test.step(45);
  const double panelBefore = across(laterPanel.panel);
  const double buttonBefore = across(laterButton.face());
  test.step(5);
  EXPECT_GT(across(laterPanel.panel), panelBefore);
  EXPECT_LT(across(laterButton.face()), buttonBefore);
  EXPECT_NEAR(across(firstPanel.panel), across(firstButton.face()), 1e-9);
}

TEST_F(Widgets, ASwitchFlipsByTouchKeyOrCodeUnlessInactive) {
  std::vector<bool> heard;
  Switch sound(context, root,
               {.position = middle, .onPress = [&](bool on) { heard.push_back(on); }});
  test.tap(middle);
  test.press("center");
  sound.hasCursor = true;
  test.press("center");
  sound.touch(/*silent=*/true);
  // There are three flips but two calls: the tap turns the switch on, the key turns it off once
  // hasCursor is set, and the silent touch turns it on again unheard, which the knob's positive x
  // confirms.
  EXPECT_THAT(heard, ElementsAre(true, false));
  test.run(300ms);
  EXPECT_GT(test.find("switch_button")->x, 0);

  Switch inactive(context, root, {.position = middle, .isActive = false});
  test.tap(middle);
  EXPECT_FALSE(inactive.value());
  EXPECT_EQ(test.timesPlayed("SFX_Locked"), 1);
}

TEST_F(Widgets, AScrollBarsThumbNeverLeavesItsTrack) {
  // The view is 1000 high, and 4 units off each end leave a track of 992, so the heights lie
  // below, on and above both limits. Offsets of 300 and -9000 pull past the top and the bottom.
  for (const double contentHeight : {0, 500, 992, 1000, 4000}) {
    const ScrollBar bar(root, {0, 100, 800, 1100}, contentHeight);
    for (const double offset : {300, 0, -1500, -9000}) {
      bar.update(offset);
      EXPECT_GE(bar.thumb()->y, 104);
      EXPECT_LE(bar.thumb()->y + bar.thumb()->height, 1096);
    }
    // The last offset lies beyond the end for each of these heights, so the thumb must rest on the
    // bottom of its track.
    EXPECT_DOUBLE_EQ(bar.thumb()->y + bar.thumb()->height, 1096) << contentHeight;
  }
}

TEST_F(Widgets, AShadowedLabelKeepsItsAnchorAsItsTextChanges) {
  const auto label = newShadowText(root, {.text = "A", .position = {100, 100}, .anchor = {0, 0}});
  label->setText("A much longer text");
  EXPECT_NEAR(label->contentBounds().xMin, 100, 1e-6);
  // With its anchor at the left edge, a label shrunk to 200 has to span 100 to 300.
  label->shrinkToWidth(200);
  EXPECT_NEAR(label->contentBounds().xMin, 100, 1e-6);
  EXPECT_NEAR(label->contentBounds().xMax, 300, 1e-6);
}

TEST_F(Widgets, TheSpinnerTurnsAtOnePaceAndBlocksTouchesWhileShownWhereItHoldsThem) {
  int retries = 0;
  ReloadTabButton reload;
  reload.create(root, middle);
  reload.setCallback([&] { ++retries; });

  context.spinner.show();
  // The second show must neither double the pace, which is 15 degrees in 10 frames or 1.5 a frame,
  // nor call for a second hide: one hide below lets the tap through.
  context.spinner.show();
  test.step(10);
  EXPECT_DOUBLE_EQ(test.find("spinner_wheel_256")->rotation, 15);
  test.tap(middle);
  context.spinner.hide();
  test.tap(middle);
  EXPECT_EQ(retries, 1);

  // Held to a part of the screen, it lets the touches elsewhere through.
  context.spinner.show([&](Vec2 point) { return point.y < middle.y - 100; });
  test.tap(middle);
  EXPECT_EQ(retries, 2);
  // Showing again without a function widens the hold to the whole screen, though the spinner was
  // already up.
  context.spinner.show();
  test.tap(middle);
  EXPECT_EQ(retries, 2);
}

TEST_F(Widgets, ThePointerBobsAwayFromWhatItPointsAt) {
  const Pointer hand(context, root,
                     {.position = middle, .offset = 20, .direction = Pointer::Direction::up});
  test.run(1s);
  // The hand points up, so away from its target means a greater y: 100 units off after one second,
  // and home again half a second later.
  EXPECT_NEAR(hand.image()->y, middle.y + 100, 1);
  test.run(500ms);
  EXPECT_NEAR(hand.image()->y, middle.y, 1);
}

TEST(BackgroundFilter, StaysUntilItsLastRequesterHasFinished) {
  for (const bool canFilter : {false, true}) {
    ContextDriver test({.device = "phone", .settings = Json::object({{"canFilterBG", canFilter}})});
    Context& context = test.context();
    const auto venue = context.stage.root().add<Group>();
    venue->add<Rect>({{900, 900}, context.screen.center()});
    context.gameGroups.setGameGroup(venue);
    // Where the settings rule the filter out, a start has to leave the venue in view.
    if (!canFilter) {
      context.bgFilter.start(BgFilter::Requester::rate);
      EXPECT_TRUE(venue->isVisible);
      continue;
    }
    context.bgFilter.start(BgFilter::Requester::rate);
    context.bgFilter.start(BgFilter::Requester::wheel);
    // One requester finishes while the other still holds the filter, so the venue must stay
    // hidden, through a turn of the device as well, until wheel finishes too.
    context.bgFilter.finish(BgFilter::Requester::rate);
    test.turn();
    test.run(1s);
    EXPECT_FALSE(venue->isVisible);
    context.bgFilter.finish(BgFilter::Requester::wheel);
    test.run(1s);
    EXPECT_TRUE(venue->isVisible);
    EXPECT_FALSE(test.shows("bgFilter"));
  }
}

TEST_F(Widgets, ABarsBubblesStartOverItsFirstHalfAndEndWithItsFill) {
  const auto bar = root.add<Rect>({.size = {500, 100}, .position = {100, 500}, .anchor = {0, 0.5}});
  FizzParticles bubbles(context, {ParticleMode::horz, nullptr, bar, bar, {100, 500}, {0, 0.5}});
  const auto& children = bubbles.getContainer()->children();
  ASSERT_EQ(children.size(), 25U);
  // The bar runs from x = 100 to 600, with its middle at 350. Spread evenly, 25 bubbles from 100
  // to 340 stand 10 apart and stop just short of that middle.
  EXPECT_NEAR(children.front()->localToContent().x, 100, 1e-6);
  EXPECT_NEAR(children.back()->localToContent().x, 340, 1e-6);

  // A fill cut to 10 units leaves the bubbles beyond its end, and one update must clear them from
  // the budget.
  bar->width = 10;
  bubbles.update(frameDuration, {.fixedSpeed = 2});
  EXPECT_EQ(context.particleBudget.live, 0);
}

TEST_F(Widgets, ADialBubblesOnlyWhilePartlyCharged) {
  for (const auto& [percentage, count] : {std::pair{0.0, 0}, {5, 0}, {50, 10}, {96, 0}}) {
    FizzParticles ring(context, {.mode = ParticleMode::circle});
    for (int frame = 0; frame < 60; ++frame) {
      ring.update(frameDuration, {.percentage = percentage, .maxRadius = 1e6, .fadeRad = 8e5});
    }
    EXPECT_EQ(ring.liveCount(), count) << percentage;
  }
  // Each ring is destroyed at the end of its pass, so whatever it still held in the budget, the
  // one at 50 included, must have been given back.
  EXPECT_EQ(context.particleBudget.live, 0);
}

TEST_F(Widgets, ASelfRunningEmitterCountsNoTimeOnItsFirstFrame) {
  FizzParticles confetti(context, {.mode = ParticleMode::rain, .position = middle});
  confetti.autoEmit();
  // The first step adds no time, so four steps hold three frames' worth. The fifth completes the
  // fourth, at which the first five particles appear.
  test.step(4);
  EXPECT_EQ(confetti.liveCount(), 0);
  test.step(1);
  EXPECT_EQ(confetti.liveCount(), 5);
}

TEST_F(Widgets, SelfRunningEmittersShareOneLimitAndGiveAllOfItBack) {
  const auto can = root.add<Rect>({{100, 200}, middle});
  const auto layer = root.add<Group>();
  // A deque leaves its elements at their addresses when it grows at the end, where a vector would
  // have to move the emitters already running.
  std::deque<FizzParticles> emitters;
  for (const ParticleMode mode : {ParticleMode::spray, ParticleMode::trail, ParticleMode::rain,
                                  ParticleMode::rain, ParticleMode::rain, ParticleMode::firework}) {
    emitters.emplace_back(context, FizzParticles::Options{mode, layer, can}).autoEmit();
  }
  test.run(2s);
  EXPECT_THAT(context.particleBudget.live, testing::AllOf(testing::Gt(180), testing::Le(204)));

  // Taking away the objects the emitters work on must stop them; three seconds then let the
  // remaining particles die out and return their share.
  can->remove();
  layer->remove();
  test.run(3s);
  EXPECT_EQ(context.particleBudget.live, 0);
  EXPECT_TRUE(std::ranges::all_of(emitters, &FizzParticles::isSpent));
}

}  // namespace
}  // namespace vantoro
