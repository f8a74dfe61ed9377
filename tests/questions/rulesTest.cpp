/*
 * Checks the rules for the countdown, category label, layouts and energy clock by calling them
 * directly, without running a game. The countdown is driven through a table of times left. Both
 * layout tests compute a layout for several screens, upright and sideways, gather its boxes and
 * compare them in pairs for overlap. A box counts as inside the screen when joining the two leaves
 * the screen's bounds unchanged. The tests share no state, so their order does not matter.
 */
#include <gmock/gmock.h>

#include "questions/community/ugcPopups.hpp"
#include "questions/picture/pictureLayout.hpp"
#include "questions/play/countdown.hpp"
#include "questions/text/panelLayout.hpp"
#include "questions/text/questionPanel.hpp"

namespace vantoro {
namespace {

TEST(Countdown, ReadsAndRefundsTheTimeLeft) {
  // Clock and refund both round down: 12.34 s of 20 s is 61.7 percent, which refunds 61 of 100,
  // and 999 ms shows 99 hundredths. Time overrun by 3 s reads as zero and refunds nothing.
  const struct {
    Milliseconds left;
    const char* clock;
    int refund;
    int marks;
  } cases[] = {{20s, "0:20:00", 100, 0},   {12340ms, "0:12:34", 61, 1}, {10s, "0:10:00", 50, 2},
               {7050ms, "0:07:05", 35, 3}, {999ms, "0:00:99", 4, 10},   {10ms, "0:00:01", 0, 10},
               {-3s, "0:00:00", 0, 10}};
  for (const auto& [left, clock, refund, marks] : cases) {
    Countdown countdown(20s);
    // One long advance reports all the marks it passes together, up to 10. The advance by nothing
    // that follows must report none, so a mark is not counted twice.
    EXPECT_EQ(countdown.advance(20s - left), marks) << clock;
    EXPECT_EQ(countdown.advance(0s), 0) << clock;
    EXPECT_EQ(countdown.secondsText() + countdown.centiSecondsText(), clock);
    EXPECT_EQ(countdown.refund(100), refund) << clock;
  }
}

TEST(CategoryLabel, CutsALongNameByCharacters) {
  // The é takes two bytes in UTF-8, so this is 31 characters but 32 bytes. With "bcd" the name has
  // 34 characters and stays whole; with "bcde" it has 35 and is cut to 31 and three dots.
  const std::string start = "é" + std::string(30, 'a');
  EXPECT_EQ(categoryLabel(start + "bcd", 17), start + "bcd Q17");
  EXPECT_EQ(categoryLabel(start + "bcde", 17), start + "... Q17");
}

TEST(PictureLayout, NothingOverlapsOrLeavesTheScreen) {
  const struct {
    Vec2 size;
    DeviceType type;
  } screens[] = {{{1600, 3400}, DeviceType::phoneTall},
                 {{1800, 3000}, DeviceType::phoneTall},
                 {{1600, 2560}, DeviceType::phoneShort},
                 {{2100, 3000}, DeviceType::phoneShort},
                 {{1920, 2560}, DeviceType::tablet}};
  for (const auto& [upright, type] : screens) {
    for (const Vec2 size : {upright, Vec2(upright.y, upright.x)}) {
      SCOPED_TRACE(fmt::format("{} x {}", size.x, size.y));
      // The centre stays put while the size changes, so a screen 3400 wide runs from -900 to 2500.
      // The layout has to work from the bounds and cannot assume that they start at zero.
      const Bounds screen = Bounds::around({800, 1280}, size);
      const auto layout = PictureLayout::computeLayout(screen);
      EXPECT_EQ(layout.deviceType, type);
      // Hints and post buttons go in separate passes, so a hint may share its place with a post
      // button.
      for (const auto& row : {layout.hints, layout.postButtons}) {
        // The order fixes the indices used below: the picture is 0 and the answers follow. With
        // four answers the row begins at 5, which makes 7 its third box.
        std::vector<Bounds> boxes{layout.picture};
        boxes.insert(boxes.end(), layout.answers.begin(), layout.answers.end());
        boxes.insert(boxes.end(), row.begin(), row.end());
        for (std::size_t one = 1; one < boxes.size(); ++one) {
          EXPECT_EQ(screen.unitedWith(boxes[one]), screen) << one;
          for (std::size_t other = 0; other < one; ++other) {
            // The placeholder is only a gap, which "Next" may reach into.
            if (other == 7 && row.size() == 4) continue;
            EXPECT_FALSE(boxes[one].overlaps(boxes[other])) << one << " on " << other;
          }
        }
      }
    }
  }
}

TEST(PanelLayout, NothingOverlapsOrLeavesTheScreen) {
  for (const double longSide : {2000, 2133, 2560, 2844, 3555}) {
    for (const Bounds screen : {Bounds{0, 0, 1600, longSide}, Bounds{0, 0, longSide, 1600}}) {
      const PanelLayout layout = PanelLayout::of(screen, /*isSmallDevice=*/true);
      // Starts with the card and grows by each plate once it is checked, so hints are compared
      // with the answers too.
      std::vector<Bounds> placed{layout.card};
      for (const auto& row : {layout.answers, layout.hints}) {
        for (const Bounds& plate : row) {
          EXPECT_EQ(screen.unitedWith(plate), screen) << longSide;
          for (const Bounds& other : placed) EXPECT_FALSE(plate.overlaps(other)) << longSide;
          placed.push_back(plate);
        }
      }
      // On a phone held upright the hints' shadows stay clear of the screen's foot.
      if (screen.height() > screen.width()) {
        EXPECT_GE(screen.yMax - layout.hints[1].yMax, 60) << longSide;
      }
    }
  }
}

TEST(TimeToFullEnergy, CountsTheStepsStillToCome) {
  const RechargeTime now{1000s};
  // The time is a moment, not a length: the next step falls 10 s after now.
  const CreditData data{.time = now + 10s};
  EXPECT_EQ(timeToFullEnergy(data, 800, now), "00:00:00");
  EXPECT_EQ(timeToFullEnergy(data, 799, now), "00:00:10");
  // This is 28738 s: the 10 s to the next step and 28728 s for the steps after it. At 799 only the
  // step under way is left, and at 800 there is nothing to wait for.
  EXPECT_EQ(timeToFullEnergy(data, 0, now), "07:58:58");
}

}  // namespace
}  // namespace vantoro
