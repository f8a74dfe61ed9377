/*
 * Runs one timer that hides the activity indicator and the spinner at its end, early or not;
 * arming it again starts the new span from zero.
 */
#include "server/account/loginWait.hpp"

#include "platform/alerts/activityIndicator.hpp"
#include "platform/platform.hpp"
#include "shared/state/context.hpp"
#include "shared/widgets/spinner.hpp"

namespace vantoro {

LoginWait::LoginWait(Context& context) : context_(context), scope_(context.scheduler) {}

void LoginWait::arm(Milliseconds span) {
  timer_.cancel();
  timer_ = scope_.after(span, [this] { end(); });
}

void LoginWait::end() {
  timer_.cancel();
  context_.platform.activityIndicator.setShown(false);
  context_.spinner.hide();
}

}  // namespace vantoro
