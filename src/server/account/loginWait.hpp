#pragma once

#include "platform/core/task.hpp"
#include "platform/core/time.hpp"
#include "platform/display/scope.hpp"

namespace vantoro {

struct Context;

/// The one wait of the log-ins, the check-in and the save choice, which ends the spinner and the
/// activity indicator when it runs out, without an alert. There is a single wait whichever flow
/// arms it: arming it replaces the wait armed before, and any flow's end ends it, so that a wait
/// left over from one flow never hides the spinner of a later one.
class LoginWait {
public:
  explicit LoginWait(Context& context);

  void arm(Milliseconds span);
  /// Ends the wait, early or not: the spinner and the activity indicator go.
  void end();
  bool isArmed() const { return timer_.isActive(); }

private:
  Context& context_;
  Task timer_;
  Scope scope_;
};

}  // namespace vantoro
