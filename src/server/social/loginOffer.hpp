#pragma once

#include "platform/display/scope.hpp"
#include "server/game/remoteConnect.hpp"
#include "shared/widgets/popup.hpp"

namespace vantoro {

/// The offer to log in. This one is never made.
class LoginPopup {
public:
  virtual ~LoginPopup() = default;

  virtual void show() {}
  virtual bool getIsShowing() const { return false; }
};

/// The offer to log in with the social network, which the daily bonus makes once in a player's
/// life: three panels of what the log-in brings (twice the recharge, one game on every device,
/// friends to beat) with a log-in button and a cancel button, below the panel when the screen
/// stands upright and beside it when it lies. A build without the social log-in offers only
/// cancel. The log-in starts the social network's log-in, or says that the network cannot be
/// reached.
class LoginOffer final : public LoginPopup {
public:
  /// Reaches the server client through its slot at each press.
  LoginOffer(const Context& context, ServerEvents& events, const ClientSlot& client);

  /// Raises the blind and slides the offer in; nothing while it shows.
  void show() override;
  bool getIsShowing() const override { return popup_.isShowing(); }

private:
  void layOut(Group& content);
  void close();
  void logIn();

  const Context& context_;
  ServerEvents& events_;
  const ClientSlot& client_;
  Popup popup_;
  Scope scope_;
};

}  // namespace vantoro
