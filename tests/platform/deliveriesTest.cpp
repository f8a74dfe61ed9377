/*
 * Checks that deliveries nest and that settled fires once, after the outermost has closed. The
 * first test opens deliveries by hand; the parameterised one sends a frame, a touch, a key, a
 * turn, a suspend and an exit into a whole platform and expects a single settling from each.
 */
#include "platform/core/deliveries.hpp"

#include <gmock/gmock.h>

#include "platform/device/lifecycle.hpp"
#include "platform/device/screen.hpp"
#include "platform/display/stage.hpp"
#include "platform/input/input.hpp"
#include "support/testPlatform.hpp"

namespace vantoro {
namespace {

TEST(Deliveries, NestedOnesSettleOnceWhenTheOutermostEnds) {
  Deliveries deliveries;
  Scheduler scheduler;
  Scope scope{scheduler};
  int settled = 0;
  scope.listen(deliveries.settled, [&] { ++settled; });
  {
    // What open returns keeps the delivery open until it is destroyed, so the braces decide the
    // order: the inner one closes first and must settle nothing.
    const auto outer = deliveries.open();
    { const auto inner = deliveries.open(); }
    EXPECT_TRUE(deliveries.isDelivering());
    EXPECT_EQ(settled, 0);
  }
  EXPECT_FALSE(deliveries.isDelivering());
  EXPECT_EQ(settled, 1);
}

// One way into the platform. The name becomes part of the test's name, so it has to be unique and
// made of letters, digits or underscores.
struct Entry {
  const char* name;
  std::function<void(Platform&)> feed;

  // GoogleTest finds this by the argument's type; without it a failure would print the entry as
  // raw bytes.
  friend void PrintTo(const Entry& entry, std::ostream* out) { *out << entry.name; }
};

class EachEntry : public testing::TestWithParam<Entry> {};

TEST_P(EachEntry, IsOneDelivery) {
  TestPlatform test;
  Platform& platform = *test;
  int settled = 0;
  bool wasDelivering = false;
  test.scope().listen(platform.deliveries.settled, [&] {
    ++settled;
    // Read inside the listener, because whoever hears settled must find the delivery already
    // closed.
    wasDelivering = platform.deliveries.isDelivering();
  });
  // A touch that suspends the game delivers a lifecycle event inside its own.
  const auto floor = platform.stage.root().add<Rect>({{9000, 9000}});
  // Of the entries only the touch gets here. Its own delivery is still open when suspend returns,
  // so nothing may have settled yet.
  floor->onTouch([&](const TouchEvent& event) {
    if (event.phase != TouchPhase::began) return true;
    platform.lifecycle.suspend();
    EXPECT_EQ(settled, 0);
    return true;
  });

  GetParam().feed(platform);
  EXPECT_EQ(settled, 1);
  EXPECT_FALSE(wasDelivering);
}

INSTANTIATE_TEST_SUITE_P(
    Platform, EachEntry,
    testing::Values(Entry{"frame", [](Platform& platform) { platform.step(); }},
                    Entry{"touchThatSuspends",
                          [](Platform& platform) {
                            platform.input.touchDown(1, {5, 5});
                          }},
                    Entry{"key",
                          [](Platform& platform) {
                            platform.input.key({"a", KeyPhase::down});
                          }},
                    Entry{"turn",
                          [](Platform& platform) {
                            platform.screen.turn(DeviceOrientation::landscapeLeft);
                          }},
                    Entry{"suspend", [](Platform& platform) { platform.lifecycle.suspend(); }},
                    Entry{"exit", [](Platform& platform) { platform.lifecycle.exit(); }}),
    [](const testing::TestParamInfo<Entry>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantoro
