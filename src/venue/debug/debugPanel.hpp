#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "platform/display/group.hpp"
#include "platform/display/scope.hpp"
#include "venue/base/venueModules.hpp"

namespace vantoro {

class DebugActions;

/// The hidden controls of a debug build. To open them, slide from the bottom right corner to the
/// bottom left and back; in the simulator a tap on the corner is enough.
class DebugPanel {
public:
  DebugPanel(const VenueModules& game, VenueVars& vars, DebugActions& actions, Ref<Group> parent);

  /// Builds the panel anew for the screen as it lies.
  void createDebugGroup();
  void refreshClock();
  /// The game has taken up the stored clock offset.
  void resetClockCounter();

  // These two hide the panel first.
  void offerWheel();
  void offerDailyBonus();

private:
  struct Square {
    std::string label;
    Color color;
    Vec2 position;
    double side = 0;
    Color textColor;
    double fontDivisor = 36;  // Of the screen's shorter side.
  };

  Ref<Text> addSquare(const Square& square, TouchHandler handler);
  Ref<Text> addButton(const Square& square, std::function<void()> action);
  void addControls();
  void addClockBar();
  void addZoomButtons();
  void addSideButtons();
  void addCorners();
  void shiftClock(std::chrono::hours offset, std::chrono::hours added);
  void toggleLogin();
  void setShown(bool isShown);

  const VenueModules& game_;
  VenueVars& vars_;
  DebugActions& actions_;
  Ref<Group> parent_;
  Owned<Group> group_;
  Ref<Group> debugPanel_;
  Ref<Text> date_;
  Ref<Text> addedHoursLabel_;
  Ref<Text> loginLabel_;
  std::chrono::hours storedOffset_;
  std::chrono::hours addedHours_{};
  bool isArmed_ = false;
  Task zooming_;
  Scope scope_;
};

}  // namespace vantoro
