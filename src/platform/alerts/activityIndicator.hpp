#pragma once

#include "platform/display/scope.hpp"

namespace vantoro {

class Stage;

/// The system's busy wheel. While it shows, the game is dimmed and takes no touches.
class ActivityIndicator {
public:
  ActivityIndicator(Stage& stage, Scheduler& scheduler);
  ~ActivityIndicator();

  void setShown(bool isShown);
  bool isShown() const { return static_cast<bool>(view_); }

private:
  Stage& stage_;
  Owned<Group> view_;
  Scope scope_;
};

}  // namespace vantoro
