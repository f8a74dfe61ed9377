#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/screen.hpp"
#include "platform/display/display.hpp"
#include "support/testPlatform.hpp"

namespace vantoro {

class OffscreenContext;
class Renderer;

/// A TestPlatform with a player's eyes and hands. Touches take the real way through the display
/// list, so whatever lies in front gets them. Positions are in content units.
///
/// A `label` is the whole of a text, the name of an object, or the name of a picture: a sheet's
/// frame, or a file with or without its folder and ending. Only what is shown, and at least partly
/// on the screen, is found; what is merely covered still is.
class ScreenDriver : public TestPlatform {
public:
  explicit ScreenDriver(TestOptions testOptions = {});
  ~ScreenDriver() override;

  // Looking.

  /// The frontmost, or null.
  Ref<DisplayObject> find(std::string_view label) const;
  /// Back to front. A label with a shadow is two texts.
  std::vector<Ref<DisplayObject>> findAll(std::string_view label) const;
  Ref<Text> findTextContaining(std::string_view part) const;
  /// Everything on the screen, back to front, each group before its children.
  std::vector<Ref<DisplayObject>> shownObjects() const;
  /// Back to front, each once.
  std::vector<std::string> texts() const;

  /// For EXPECT_TRUE; a failure says what is on the screen.
  testing::AssertionResult shows(std::string_view label) const;
  testing::AssertionResult showsTextContaining(std::string_view part) const;
  /// Runs until the label is there and has come to rest, or until it is gone.
  testing::AssertionResult waitFor(std::string_view label, Milliseconds limit = 30s);
  testing::AssertionResult waitUntilGone(std::string_view label, Milliseconds limit = 30s);
  /// The texts, pictures and names on the screen, for a failure's message.
  std::string describe() const;

  Bounds visibleBounds() const;

  // Touching. Each runs the frames that it takes, and one more.

  void tap(Vec2 position);
  /// In the middle of the part that is on the screen. Finding nothing fails the test.
  void tap(const Ref<DisplayObject>& object);
  void tap(std::string_view label);
  void doubleTap(Vec2 position);
  void drag(Vec2 from, Vec2 to, Milliseconds time = 300ms);
  /// Two fingers, side by side around `center`, going from one distance apart to the other.
  void pinch(Vec2 center, double fromSpan, double toSpan, Milliseconds time = 300ms);
  void touchDown(Vec2 position, TouchId id = 1);
  void touchMove(Vec2 position, TouchId id = 1);
  void touchUp(Vec2 position, TouchId id = 1);

  // Keys, named as in KeyEvent.

  void press(const std::string& keyName, Milliseconds heldFor = frameDuration);
  void keyDown(const std::string& keyName);
  void keyUp(const std::string& keyName);
  /// Into the text field that has the focus.
  void type(std::string_view text);

  // The device.

  void turn(DeviceOrientation orientation);
  /// From portrait to landscape, or back.
  void turn();
  void resize(Vec2 pixels);

  /// The title and message of the alert that is up, on two lines; empty when there is none.
  std::string alertText() const;
  /// Presses a button of the alert that is up. Having no such button fails the test.
  void answerAlert(int button);
  void answerAlert(std::string_view caption);

  // Drawing.

  /// From now on, and after restarts, the game's own captures hold real pictures.
  Renderer& enableDrawing();
  /// Draws the screen as it stands into a PNG file.
  void saveScreenshot(const std::filesystem::path& file);

protected:
  void onStart() override;
  void onStop() override;

private:
  void slide(Milliseconds time, const std::function<void(double share)>& moveFingers);

  std::unique_ptr<OffscreenContext> graphics_;
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace vantoro
