/*
 * Steps a Scheduler by whole frames and checks the timers, frame callbacks, animations and
 * listeners that a Scope starts on it. A frame lasts a sixtieth of a second, about 16.7 ms, and
 * the expected counts follow from that. The calls list shows what ran and in which order.
 */
#include "platform/display/scope.hpp"

#include <gmock/gmock.h>

namespace vantoro {
namespace {

using testing::ElementsAre;

class ScopeTest : public testing::Test {
protected:
  void step(int frames) {
    for (int i = 0; i < frames; ++i) scheduler.step();
  }

  Scheduler scheduler;
  Scope scope{scheduler};
  std::vector<int> calls;
};

TEST_F(ScopeTest, TimersFireOnTheirFrameEarliestFirst) {
  scope.after(500ms, [&] { calls.push_back(2); });
  scope.after(500ms, [&] { calls.push_back(3); });
  // Added last but due first. Both 490 ms and 500 ms fall in frame 30, as 29 frames make only 483
  // ms, and timers due at the same time fire in the order they were added.
  scope.after(490ms, [&] { calls.push_back(1); });
  step(29);
  EXPECT_THAT(calls, ElementsAre());
  step(1);
  EXPECT_THAT(calls, ElementsAre(1, 2, 3));
}

TEST_F(ScopeTest, ARepeatShorterThanAFrameFiresItsFullCount) {
  // Sixty times 5 ms is 300 ms, or 18 frames, so one frame has to fire the callback three or four
  // times.
  const Task task = scope.every(
      5ms, [&] { calls.push_back(0); }, 60);
  step(18);
  EXPECT_EQ(calls.size(), 60U);
  EXPECT_FALSE(task.isActive());
}

TEST_F(ScopeTest, APausedTimerKeepsTheTimeItHadLeft) {
  const Task task = scope.after(100ms, [&] { calls.push_back(0); });
  // Three frames use up 50 of the 100 ms and the paused frames use none. Two more reach 83 ms, and
  // the third fires the timer.
  step(3);
  task.pause();
  step(100);
  task.resume();
  step(2);
  EXPECT_TRUE(calls.empty());
  step(1);
  EXPECT_EQ(calls.size(), 1U);
}

TEST_F(ScopeTest, ACallbackMayDestroyItsScopeAndNothingOfItRunsAfterwards) {
  auto owner = std::make_unique<Scope>(scheduler);
  Signal<int> signal;
  const auto record = [&](int value) { calls.push_back(value); };
  // The scope is destroyed from inside its own callback, while the later timer, the frame
  // callback, the animation and the listener still wait in the same scheduler.
  owner->after(1ms, [&] { owner.reset(); });
  owner->after(2ms, [&] { record(1); });
  owner->everyFrame([&](const FrameEvent&) { record(2); });
  owner->animate(0, 1, [&](double) { record(3); }, {});
  owner->listen(signal, record);
  // The guarded function is held outside the scope and can still be called after it, but then does
  // nothing.
  const std::function<void(int)> reply = owner->guard(record);
  step(2);
  signal.emit(4);
  reply(5);
  EXPECT_THAT(calls, ElementsAre());
}

TEST_F(ScopeTest, AChainStopsAtTheHandlerAndALateListenerWaitsForTheNextEvent) {
  Chain<int> chain;
  scope.listen(chain, [&](int value) {
    // Each call of the outer listener adds one more, which is not heard in the same emit. The
    // second emit stops at the outer listener, which handles 1. In the third the first added
    // listener handles the event, so 9 is logged once.
    scope.listen(chain, [&](int) { return calls.emplace_back(9) != 0; });
    return value == 1;
  });
  EXPECT_FALSE(chain.emit(0));
  EXPECT_TRUE(chain.emit(1));
  EXPECT_THAT(calls, ElementsAre());
  EXPECT_TRUE(chain.emit(0));
  EXPECT_THAT(calls, ElementsAre(9));
}

TEST_F(ScopeTest, AnAnimationWaitsRepeatsAndCompletesOnce) {
  double value = -1;
  scope.animate(10, 20, [&](double now) { value = now; },
                {.time = 100ms,
                 .delay = 50ms,
                 .easing = easing::continuousLoop,
                 .iterations = 2,
                 .onComplete = [&] { calls.push_back(0); }});
  // Two frames make 33 ms, still within the delay, so the setter has not been called yet.
  step(2);
  EXPECT_EQ(value, -1);
  // Twelve frames make 200 ms. Less the delay that is 150 ms, halfway through the second round,
  // where the loop curve is at its peak.
  step(10);
  EXPECT_NEAR(value, 20, 1e-6);
  EXPECT_EQ(scheduler.runningTransitions(), 1);
  step(30);
  EXPECT_EQ(value, 10);
  EXPECT_EQ(calls.size(), 1U);
}

TEST(EasingTest, CurvesMatchThePennerEquations) {
  using namespace easing;
  const std::pair<Easing, double> atThreeTenths[] = {
      {outQuad, 0.51},         {inOutCubic, 0.108}, {outSine, 0.45399},    {outExpo, 0.875},
      {inCirc, 0.04606},       {outBack, 0.90713},  {inOutBack, -0.07883}, {outElastic, 0.875},
      {inOutElastic, 0.02394}, {outBounce, 0.68063}};
  for (const auto& [curve, expected] : atThreeTenths) {
    EXPECT_NEAR(curve(0.3), expected, 1e-5);
    // The ends are compared exactly, so that an animation starts and lands on its very values.
    EXPECT_EQ(curve(0), 0);
    EXPECT_EQ(curve(1), 1);
  }
}

}  // namespace
}  // namespace vantoro
