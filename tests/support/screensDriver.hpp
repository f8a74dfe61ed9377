#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "overlay/base/menuTabs.hpp"
#include "platform/services/webView.hpp"
#include "support/gameDriver.hpp"

// The ways to the blind's pages and to asking a friend, and what a player does on the pages.

namespace vantoro {

/// Lowers the blind onto that tab, and runs until it is at rest.
testing::AssertionResult openTab(GameDriver& game, TabKind tab);

/// Opens the seat's question, presses its first hint, and runs until the still is in its place.
testing::AssertionResult openAskAFriend(GameDriver& game, int seat);

/// The home page's web view: the game makes one, on its first visit.
FakeWebView& homeView(GameDriver& game);
/// Follows a link of the home page, as its reader would, and lets the game act on it.
NavigationDecision followLink(GameDriver& game, const std::string& url);

/// The pictures of the catalogue page's banners, in the order of the page.
std::vector<std::string> catalogueBanners(GameDriver& game);
/// Scrolls the banner with this picture into view and taps it.
testing::AssertionResult tapCatalogueBanner(GameDriver& game, std::string_view picture);

}  // namespace vantoro
