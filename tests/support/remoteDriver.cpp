/*
 * Steers the game with remote control keys and checks where the cursor points. Key presses are
 * spaced by a run of frames, so that each move ends before the next begins.
 */
#include "support/remoteDriver.hpp"

#include "shared/catalogue/edition.hpp"

namespace vantoro {

void pressKeys(GameDriver& game, std::initializer_list<const char*> keys) {
  for (const char* key : keys) {
    game.press(key);
    game.run(450ms);
  }
}

void holdBack(GameDriver& game) {
  game.press("back", 600ms);
  game.run(450ms);
}

void steerToAnswer(GameDriver& game, int answer) {
  const int columns = game.context().unique.isPictureQuiz ? 1 : 2;
  // Answers count from 1, row by row. In two columns answer 4 takes one "right" (3 % 2 = 1) and
  // one "down" (3 / 2 = 1); in a picture quiz's single column it takes three "down".
  if ((answer - 1) % columns > 0) pressKeys(game, {"right"});
  for (int row = 0; row < (answer - 1) / columns; ++row) pressKeys(game, {"down"});
}

testing::AssertionResult pointsAt(GameDriver& game, const Ref<DisplayObject>& object) {
  const auto cursor = game.find("cursor");
  if (!cursor || !object) {
    return testing::AssertionFailure()
           << "No cursor or no target; the screen shows " << game.describe();
  }
  const Vec2 tip = cursor->position();
  if (object->contentBounds().contains(tip) && game.visibleBounds().contains(tip)) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "The cursor is elsewhere, at " << tip.x << ", " << tip.y;
}

testing::AssertionResult pointsAt(GameDriver& game, std::string_view label) {
  return pointsAt(game, game.find(label));
}

}  // namespace vantoro
