/*
 * Listens to the connectivity answers and turns the first offline one of each outage into a ticker
 * line. An online answer makes it ready for the next outage.
 */
#include "overlay/topbar/offlineLine.hpp"

#include "overlay/topbar/headerItems.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/net/connectivity.hpp"
#include "shared/state/context.hpp"
#include "shared/state/loginState.hpp"

namespace vantoro {

OfflineLine::OfflineLine(const Context& context, HeaderItems& headerItems)
    : context_(context), headerItems_(headerItems), scope_(context.scheduler) {
  scope_.listen(context.connectivity.answered, [this](bool isOnline) {
    if (isOnline) {
      isUp_ = false;
    } else if (!isUp_ && headerItems_.exists()) {
      raise();
    }
  });
}

void OfflineLine::raise() {
  isUp_ = true;
  const LoginState& login = context_.login;
  std::string text;
  // The flag is tested last, so it is set only when the check-in message is really used.
  if (login.account.hasLoggedIn &&
      !(login.account.authenticated && login.account.checkedInServer) &&
      !std::exchange(hasToldOfCheckIn_, true)) {
    text = context_.phrases("oops") + " " + context_.phrases("failAuth");
  }
  headerItems_.addOfflineLineToTicker(std::move(text));
}

}  // namespace vantoro
