#include "player/shell.hpp"
#include "screenshots/tour.hpp"
#include "support/savedGame.hpp"
#include "venue/editor/editorScene.hpp"

namespace vantoro {
namespace {

/// The venue editor of a debug build, opened from the debug panel: as it opens, with a block moved
/// and reshaped, with a block's panel of rows, after a save, after a mail with no mailbox set, and
/// back in the venue.
TEST_P(Tour, VenueEditor) {
  if (isTelevision()) return;
  GameDriver& game = start({.settings = Json::object({{"isDebug", true}})});
  startSavedGame(game, {.seatsFilled = 12});
  // The debug panel opens to a slide from the bottom right corner to the left and back.
  const Bounds screen = game.visibleBounds();
  const Vec2 right{screen.xMax - 10, screen.yMax - 10};
  game.touchDown(right);
  game.run(100ms);
  game.touchMove({screen.xMin + 10, right.y});
  game.run(100ms);
  game.touchMove(right);
  game.run(100ms);
  game.touchUp(right);
  game.run(300ms);
  game.tap("Edit\nMode");
  ASSERT_TRUE(game.waitFor("editorToolbar"));
  game.run(500ms);
  shoot("editor");

  auto& editor = dynamic_cast<EditorScene&>(*game.context().platform.scenes.find("editScene"));
  // The block nearest the middle of the screen.
  const Vec2 screenMiddle = game.visibleBounds().center();
  int block = 1;
  for (int number = 1; number <= editor.layout().numBlocks(); ++number) {
    const auto away = [&](int k) {
      const Vec2 center = editor.shapes().quad(k)->contentBounds().center() - screenMiddle;
      return std::hypot(center.x, center.y);
    };
    if (away(number) < away(block)) block = number;
  }
  const Vec2 middle = editor.shapes().quad(block)->contentBounds().center();
  game.drag(middle, middle + Vec2(60, 30));
  const Vec2 corner = editor.shapes().dot(block, 3)->contentBounds().center();
  game.drag(corner, corner + Vec2(40, 40));
  game.run(200ms);
  shoot("editor-reshaped");

  game.tap(editor.shapes().quad(block));
  game.tap("field0");
  game.press("deleteBack");
  game.type("9");
  game.press("enter");
  game.run(200ms);
  shoot("editor-panel");

  // With many rows the panel scrolls to its buttons.
  game.drag({screen.xMax - 200, screen.yMax - 50}, {screen.xMax - 200, screen.yMin + 200});
  game.run(1s);
  game.tap("OK");
  game.tap("Save Data");
  game.run(300ms);
  shoot("editor-saved");

  game.tap("Email to Vantoro");
  game.run(300ms);
  EXPECT_NE(game.alertText(), "");
  shoot("editor-unmailed");
  game.answerAlert(1);

  game.tap("Return\nTo Game");
  ASSERT_TRUE(waitForVenue(game));
  game.run(1s);
  shoot("editor-returned");
}

}  // namespace
}  // namespace vantoro
