/*
 * Feeds SDL events to a DesktopInput and a made-up sleep counter to a DesktopClock, and checks
 * what the game hears of them. The Desktop fixture joins a ScreenDriver to the input under test
 * and starts SDL's game controllers once for all its tests, which VirtualPad depends on. A pad's
 * changes travel through SDL's own event queue, while fingers, mouse and wheel are handed over as
 * filled-in events. The clock's test stands outside the fixture and counts suspends and resumes.
 */
#include <gmock/gmock.h>

#include "platform/desktop/desktopClock.hpp"
#include "platform/desktop/desktopInput.hpp"
#include "platform/device/lifecycle.hpp"
#include "platform/display/scrollView.hpp"
#include "platform/input/input.hpp"
#include "support/screenDriver.hpp"

namespace vantoro {
namespace {

using testing::ElementsAre;

/// A pad that SDL takes for a real one. What is done to it goes to `input` at once.
class VirtualPad {
public:
  // Attaching only queues an event. The input has to receive it and open the pad before joystick()
  // can find anything to set.
  explicit VirtualPad(DesktopInput& input) : input_(input) {
    index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                       SDL_CONTROLLER_BUTTON_MAX, 0);
    deliver();
  }
  // The unplugging is delivered here as well, so the input must outlive the pad.
  ~VirtualPad() {
    SDL_JoystickDetachVirtual(index_);
    deliver();
  }

  void set(SDL_GameControllerButton button, bool isDown) {
    SDL_JoystickSetVirtualButton(joystick(), button, isDown);
    deliver();
  }
  // The share runs from -1 to 1 of SDL's largest value, so 0.5 becomes 16383; more than 1 would
  // not fit a Sint16.
  void lean(SDL_GameControllerAxis axis, double share) {
    SDL_JoystickSetVirtualAxis(joystick(), axis,
                               static_cast<Sint16>(share * SDL_JOYSTICK_AXIS_MAX));
    deliver();
  }

private:
  /// Null unless the game has opened it.
  SDL_Joystick* joystick() const {
    return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index_));
  }
  // Polling also makes SDL update its joysticks, which turns the values just set into events. The
  // whole queue is emptied, whatever put the events there.
  void deliver() {
    for (SDL_Event event; SDL_PollEvent(&event);) input_.handle(event);
  }

  DesktopInput& input_;
  int index_;
};

/// The window is 720 by 1152 pixels, of 1600 by 2560 units.
struct Desktop : testing::Test {
  // SDL wants the signal hint before it starts. Without the background hint it would drop the
  // pad's input, since no window of the test has the focus.
  static void SetUpTestSuite() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
  }
  static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }

  // The pointer is at the middle of the window: 360 * 1600 / 720 = 800 and 576 * 2560 / 1152 =
  // 1280, where the test centres its list.
  void turnWheel(float notches) {
    input.handle(
        {.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = notches, .mouseX = 360, .mouseY = 576}});
  }

  // Declared before the input, which is built from it and is therefore destroyed first.
  ScreenDriver screen;
  DesktopInput input{*screen, std::identity()};
};

TEST_F(Desktop, APadsButtonsAndStickAreKeysAndUnpluggingLetsGoOfThem) {
  std::string keys;
  screen.scope().listen(screen->input.keyEvents, [&](const KeyEvent& event) {
    keys += (event.phase == KeyPhase::down ? " +" : " -") + event.keyName;
  });
  {
    VirtualPad pad(input);
    pad.set(SDL_CONTROLLER_BUTTON_A, true);
    pad.set(SDL_CONTROLLER_BUTTON_A, false);
    // 0.3 is too little for a key, 0.7 presses right, 0.5 and 0.9 hold it without a repeat, -0.9
    // lets go of right before it presses left, and 0.0 releases left.
    for (const double share : {0.3, 0.7, 0.5, 0.9, -0.9, 0.0}) {
      pad.lean(SDL_CONTROLLER_AXIS_LEFTX, share);
    }
    EXPECT_EQ(std::exchange(keys, ""), " +buttonA -buttonA +right -right +left -left");
    pad.set(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
  }
  // The pad is unplugged at the brace with the button still down, which is where -up comes from.
  EXPECT_EQ(keys, " +up -up");
}

TEST_F(Desktop, EachFingerOnATouchScreenIsATouchOfItsOwn) {
  std::vector<std::string> touches;
  screen.enableDrawing();  // SDL keeps its touch devices with its video.
  screen->stage.setMultitouch(true);
  screen->stage.root()
      .add<Rect>({{1600, 2560}, {800, 1280}})
      ->onTouch([&](const TouchEvent& event) {
        // Indexed by the phase's number, so the order must be that of TouchPhase.
        constexpr const char* phases[] = {"began", "moved", "ended", "cancelled"};
        touches.push_back(fmt::format("{} from {:.0f} at {:.0f}",
                                      phases[static_cast<int>(event.phase)], event.start.x,
                                      event.position.x));
        return true;
      });
  // SDL gives a finger's place as a share of the window: 0.25 * 1600 = 400 units.
  const auto send = [&](Uint32 type, SDL_FingerID finger, float x) {
    input.handle({.tfinger = {.type = type, .fingerId = finger, .x = x, .y = 0.5}});
    screen.step();
  };
  send(SDL_FINGERDOWN, 0, 0.25);
  send(SDL_FINGERDOWN, 1, 0.5);
  send(SDL_FINGERMOTION, 1, 0.75);
  send(SDL_FINGERUP, 0, 0.25);
  // Finger 9 never went down, so its release is ignored. Suspending cancels finger 1, which is
  // still down, and finger 2 lands in the background unheard.
  send(SDL_FINGERUP, 9, 0.1);
  screen.suspend();
  send(SDL_FINGERDOWN, 2, 0.1);
  EXPECT_THAT(touches, ElementsAre("began from 400 at 400", "began from 800 at 800",
                                   "moved from 800 at 1200", "ended from 400 at 400",
                                   "cancelled from 800 at 1200"));
}

TEST_F(Desktop, TheWheelScrollsTheListUnderThePointerUnlessSomethingCoversIt) {
  const auto list = screen->stage.root().add<ScrollView>(
      {screen->scheduler, {1000, 1000}, {800, 1280}, {0.5, 0.5}, 3000});
  // A button whose release is never heard must not leave the wheel dead.
  input.handle({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = 1, .state = SDL_PRESSED}});
  screen.suspendFor(1s);

  for (int notch = 0; notch < 20; ++notch) turnWheel(-1);
  screen.run(1s);
  // A view 1000 high over 3000 of content ends at 1000 - 3000 = -2000.
  EXPECT_EQ(list->offset(), -2000);

  // A box over it that scrolls in its own way takes the wheel itself.
  const auto board =
      screen->stage.root().add<Container>({.size = {500, 500}, .position = {800, 1280}});
  board->add<Rect>({{500, 500}, {0, 0}});
  board->onTouch([](const TouchEvent&) { return true; });
  std::vector<double> turns;
  board->onWheel = [&](double notches) { turns.push_back(notches); };
  turnWheel(1.5);
  screen.run(1s);
  EXPECT_THAT(turns, ElementsAre(1.5));
  EXPECT_EQ(list->offset(), -2000);
  board->remove();

  screen->stage.root().add<Rect>({{1600, 2560}, {800, 1280}})->blockTouches();
  // The list is at its end, so a notch the other way would show if it got past the cover.
  turnWheel(1);
  screen.run(1s);
  EXPECT_EQ(list->offset(), -2000);
}

TEST(DesktopClock, WakingIsASuspendDatedToTheStartOfTheSleepAndThenAResume) {
  TestPlatform test;
  Milliseconds slept = 5h;
  // The five hours already counted when the clock is made are not a sleep to report; only growth
  // after that is.
  DesktopClock clock([&] { return slept; });
  std::vector<EpochTime> times;
  const auto noteTime = [&] { times.push_back(clock.now()); };
  test.scope().listen(test->lifecycle.suspended, noteTime);
  test.scope().listen(test->lifecycle.resumed, noteTime);

  clock.reportSleep(test->lifecycle);
  EXPECT_TRUE(times.empty());
  slept += 8h;
  clock.reportSleep(test->lifecycle);
  clock.reportSleep(test->lifecycle);
  ASSERT_EQ(times.size(), 2U);
  // Each listener reads the clock as it is called, so suspended must see the time before the eight
  // hours and resumed the time after. Rounding absorbs the moments between.
  EXPECT_EQ(std::chrono::round<std::chrono::hours>(times[1] - times[0]), 8h);

  test.suspend();
  slept += 1h;
  clock.reportSleep(test->lifecycle);
  EXPECT_TRUE(test->lifecycle.isSuspended()) << "the window is still minimised";
}

}  // namespace
}  // namespace vantoro
