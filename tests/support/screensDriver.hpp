#pragma once

#include "overlay/base/menuTabs.hpp"
#include "support/gameDriver.hpp"

// The ways to the blind's pages and to asking a friend.

namespace vantoro {

/// Lowers the blind onto that tab, and runs until it is at rest.
testing::AssertionResult openTab(GameDriver& game, TabKind tab);

/// Opens the seat's question, presses its first hint, and runs until the still is in its place.
testing::AssertionResult openAskAFriend(GameDriver& game, int seat);

}  // namespace vantoro
