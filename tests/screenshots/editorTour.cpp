#include "player/shell.hpp"
#include "screenshots/tour.hpp"
#include "support/savedGame.hpp"
#include "venue/editor/editorScene.hpp"

namespace vantoro {
namespace {

/// The venue editor of a debug build: as it opens, with a block moved and reshaped, with a block's
/// panel of rows, and after a save.
TEST_P(Tour, VenueEditor) {
  if (isTelevision()) return;
  GameDriver& game = start({.settings = Json::object({{"isDebug", true}})});
  startSavedGame(game, {.seatsFilled = 12});
  game.modules().shell.switchToEditMode();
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
  const Bounds screen = game.visibleBounds();
  game.drag({screen.xMax - 200, screen.yMax - 50}, {screen.xMax - 200, screen.yMin + 200});
  game.run(1s);
  game.tap("OK");
  game.tap("Save Data");
  game.run(300ms);
  shoot("editor-saved");
}

}  // namespace
}  // namespace vantoro
