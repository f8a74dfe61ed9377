#pragma once

#include <initializer_list>

#include "support/gameDriver.hpp"

// What a player does with a television's remote control.
//
//     pressKeys(game, {"down", "right", "enter"});
//     EXPECT_TRUE(pointsAt(game, "confirm"));

namespace vantoro {

/// Presses each key, and waits until the cursor has arrived and takes the next.
void pressKeys(GameDriver& game, std::initializer_list<const char*> keys);

/// Holds the back key until it has acted as the menu key once.
void holdBack(GameDriver& game);

/// Moves from the open question's first answer to this one.
void steerToAnswer(GameDriver& game, int answer);

/// The cursor shows, on the screen, with its fingertip on the object.
testing::AssertionResult pointsAt(GameDriver& game, const Ref<DisplayObject>& object);
testing::AssertionResult pointsAt(GameDriver& game, std::string_view label);

}  // namespace vantoro
