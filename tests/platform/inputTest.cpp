/*
 * Drives touches, taps, wheel turns and keys through a ScreenDriver and checks what the game
 * hears, what an alert or a focused text field keeps from it, and what a suspend cancels. The
 * fixture lays one rectangle over the visible area and logs touches, taps, key events and alert
 * answers in plain members. A test makes its input, lets frames pass through the driver and then
 * compares the logs. An empty log therefore shows that the input went to something other than the
 * game.
 */
#include "platform/input/input.hpp"

#include <gmock/gmock.h>

#include "platform/alerts/alerts.hpp"
#include "platform/desktop/wheelPinch.hpp"
#include "platform/input/textField.hpp"
#include "support/screenDriver.hpp"

namespace vantoro {
namespace {

using testing::ElementsAre;
using enum TouchPhase;

/// A game that fills the screen and notes all that it hears.
struct Controls : testing::Test {
  Controls() {
    const Bounds area = screen.visibleBounds();
    const auto floor = screen->stage.root().add<Rect>({area.size(), area.center()});
    floor->onTouch([this](const TouchEvent& event) {
      touches.push_back(event);
      return true;
    });
    // The expression counts the tap and yields true at once, since the counter is above zero after
    // its first increment.
    floor->onTap([this](const TapEvent&) { return ++taps > 0; });
    screen.scope().listen(screen->input.keyEvents, [this](const KeyEvent& event) {
      keys.push_back(event.keyName + (event.phase == KeyPhase::down ? " down" : " up"));
    });
  }

  std::vector<TouchPhase> phases() const {
    std::vector<TouchPhase> result;
    for (const TouchEvent& event : touches) result.push_back(event.phase);
    return result;
  }

  // The answers go into one list in the order in which the alerts report them. Buttons count from
  // 1, so with the default pair "No" is 1 and "Yes" is 2.
  Task ask(const std::string& title, std::vector<std::string> buttons = {"No", "Yes"}) {
    return screen->alerts.show(
        {title, "", std::move(buttons), [this](int button) { answers.push_back(button); }});
  }

  std::vector<TouchEvent> touches;
  int taps = 0;
  std::vector<std::string> keys;
  std::vector<int> answers;
  // Declared last, so it is destroyed first, while the logs that its callbacks write to still
  // exist.
  ScreenDriver screen;
};

TEST_F(Controls, MovesComeOnceAFrameKeysDoNotRepeatAndASuspendLetsGoOfBoth) {
  screen.touchDown({100, 100});
  // The three moves fall within one frame, so one `moved` comes out of them, with the last
  // position, 400, and the start still at 100.
  for (const int x : {200, 300, 400}) screen->input.touchMove(1, {x, 100});
  screen.keyDown("left");
  screen.keyDown("left");
  // The suspend itself ends the touch as `cancelled` and releases the key. The touchUp and keyUp
  // after it must then add nothing to either log.
  screen.suspendFor(1s);
  screen.touchUp({400, 100});
  screen.keyUp("left");

  ASSERT_THAT(phases(), ElementsAre(began, moved, cancelled));
  EXPECT_EQ(touches[1].position, Vec2(400, 100));
  EXPECT_EQ(touches[1].start, Vec2(100, 100));
  EXPECT_THAT(keys, ElementsAre("left down", "left up"));
}

TEST_F(Controls, AlertsAreAnsweredInTurnAndTheGameHearsNothingOfIt) {
  // All four alerts are asked for before any is answered, so they have to wait for one another.
  for (const char* title : {"by touch", "by keys", "by back"}) ask(title);
  ask("notice", {"OK"});
  ASSERT_TRUE(screen.waitFor("by touch"));
  screen.run(200ms);
  // Neither a tap outside the buttons nor a drag that starts on "No" and leaves it may answer.
  // Otherwise a 1 would stand first in the answers.
  screen.tap({10, 10});
  screen.drag(screen.find("No")->contentBounds().center(), {10, 10});
  screen.tap("Yes");
  // "right" moves on to the second button and "buttonA" presses it, which gives the second 2.
  screen.press("right");
  screen.press("buttonA");
  // The first "back" cancels an alert with two buttons and reports Alert::cancelled. The second
  // meets the notice, whose single button it answers with 1.
  screen.press("back");
  screen.press("back");
  ask("last");
  screen.run(200ms);
  screen.tap("No");

  EXPECT_THAT(answers, ElementsAre(2, 2, Alert::cancelled, 1, 1));
  EXPECT_TRUE(screen.texts().empty());
  EXPECT_TRUE(touches.empty());
  EXPECT_EQ(taps, 0);
  EXPECT_TRUE(keys.empty());
}

TEST_F(Controls, AnAlertTakesNoTapBeforeItHasComeIn) {
  ask("Keep which save?", {"Device", "Cloud"});
  // One frame puts the alert on the screen but is too short for it to take a tap. After 200 ms
  // more the same kind of tap counts.
  screen.step();
  screen.tap("Cloud");
  EXPECT_TRUE(answers.empty()) << "A tap meant for the game beneath.";
  screen.run(200ms);
  screen.tap("Device");
  EXPECT_THAT(answers, ElementsAre(1));
}

TEST_F(Controls, TheKeyThatRaisedAnAlertDoesNotAnswerItAndTheProgramCanDismissIt) {
  // The key goes down before the alert exists and comes up after it. The game heard the press, so
  // it must hear the release too, and the alert must not take it for an answer.
  screen.keyDown("back");
  const Task alert = ask("Leave?");
  screen.keyUp("back");
  EXPECT_THAT(keys, ElementsAre("back down", "back up"));
  screen.turn();
  screen.run(1s);
  EXPECT_NEAR(screen.find("Leave?")->contentBounds().center().x, screen.visibleBounds().center().x,
              1);

  // Cancelling the task takes the alert away without calling its button callback, so no answer is
  // logged.
  alert.cancel();
  screen.step();
  EXPECT_FALSE(screen.shows("Leave?"));
  EXPECT_TRUE(answers.empty());
}

TEST_F(Controls, ATextFieldTakesTheKeysOnlyWhileItHasTheFocus) {
  const auto field = screen->stage.root().add<TextField>({.input = &screen->input,
                                                          .scheduler = &screen->scheduler,
                                                          .size = {900, 150},
                                                          .position = {800, 800},
                                                          .maxLength = 3});
  std::string submitted;
  field->onEdit = [&](TextField::Phase phase) {
    if (phase != TextField::Phase::submitted) return;
    // The text is read before the field is removed. Removal inside the field's own callback has to
    // work, and it hands the keys back to the game, as the later "b" shows.
    submitted = field->text();
    field->remove();
  };
  screen.type("lost");
  screen.tap(field);
  // The line break is dropped and "añé" fills the three characters, so "x" finds no room.
  // "deleteBack" then takes off the whole "é", though it is two bytes long, and leaves "añ".
  screen.type("a\nñéx");
  screen.press("a");
  screen.press("deleteBack");
  screen.press("enter");
  screen.press("b");
  EXPECT_EQ(submitted, "añ");
  EXPECT_THAT(keys, ElementsAre("b down", "b up"));
}

TEST_F(Controls, TheWheelSpreadsTwoFingersAroundThePointerAndPressesNothing) {
  WheelPinch wheel(*screen);
  // While multitouch is off a wheel turn makes no touches at all.
  wheel.turn(1, {800, 900});
  EXPECT_TRUE(touches.empty());

  screen->stage.setMultitouch(true);
  wheel.turn(1, {800, 900});
  screen.run(1s);
  // Two fingers with at least two events each, which also makes reading the last two entries
  // valid.
  ASSERT_GE(touches.size(), 4U);
  const TouchEvent right = touches.end()[-2];
  const TouchEvent left = touches.end()[-1];
  // One turn spreads the fingers to 1.2 times their first distance, so a pair that began 100 apart
  // would end 120 apart. Their middle stays on the pointer.
  EXPECT_NEAR((right.position - left.position).x / (right.start - left.start).x, 1.2, 0.01);
  EXPECT_NEAR((right.position + left.position).x / 2, 800, 0.01);
  EXPECT_THAT(phases(), testing::Not(testing::Contains(ended)));
  EXPECT_EQ(taps, 0);

  // Beside an edge they spread along it, still about the pointer and on the screen.
  touches.clear();
  // With 50 units to the left edge there is little room sideways, so the pair stands upright and
  // the spread is measured in y.
  const Vec2 nearEdge{screen.visibleBounds().xMin + 50, 900};
  wheel.turn(1, nearEdge);
  screen.run(1s);
  ASSERT_GE(touches.size(), 4U);
  const TouchEvent lower = touches.end()[-2];
  const TouchEvent upper = touches.end()[-1];
  EXPECT_NE(lower.id, upper.id);
  EXPECT_NEAR(((lower.position + upper.position) / 2 - nearEdge).length(), 0, 0.01);
  EXPECT_NEAR((lower.position - upper.position).y / (lower.start - upper.start).y, 1.2, 0.01);
}

}  // namespace
}  // namespace vantoro
