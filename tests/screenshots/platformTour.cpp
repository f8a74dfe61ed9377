/*
 * Shows alerts, a text field and the activity indicator on an empty stage, with no game behind
 * them.
 */
#include "platform/alerts/activityIndicator.hpp"
#include "platform/alerts/alerts.hpp"
#include "platform/input/textField.hpp"
#include "screenshots/tour.hpp"

namespace vantoro {
namespace {

TEST_P(Tour, SystemDialogs) {
  ScreenDriver& screen = startEmpty();
  const Bounds area = screen.visibleBounds();
  Group& root = screen->stage.root();
  root.add<Rect>({.size = area.size(), .position = area.center(), .color = {0.5, 0.2, 0.5}});
  root.add<TextField>({.input = &screen->input,
                       .scheduler = &screen->scheduler,
                       .size = {900, 150},
                       .position = {area.center().x, area.yMin + 200},
                       .placeholder = "Enter your code"});

  // Both alerts are requested before either is answered. The first is shot and answered with "No",
  // and then the second is awaited by its own button, "No thanks".
  screen->alerts.show({"Exit", "Are you sure you want to leave the theatre?", {"No", "Yes"}});
  screen->alerts.show({"Thank you!",
                       "Would you like to rate the game? It only takes a moment.",
                       {"Yes, I would love to", "Remind me later", "No thanks"}});
  ASSERT_TRUE(screen.waitFor("Yes"));
  shoot("alert");
  screen.tap("No");
  ASSERT_TRUE(screen.waitFor("No thanks"));
  shoot("alert-stacked");
  // The second alert has to go before the field beneath it can be tapped.
  screen.press("back");

  screen.tap("Enter your code");
  // The accented letters check that typed text outside ASCII reaches the screen whole.
  screen.type("Théâtre 42");
  screen->activityIndicator.setShown(true);
  EXPECT_TRUE(screen.shows("Théâtre 42"));
  shoot("activity");
}

}  // namespace
}  // namespace vantoro
