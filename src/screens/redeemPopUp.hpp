#pragma once

#include <optional>
#include <string>

#include "shared/widgets/popup.hpp"

namespace vantoro {

class TextField;
struct PromoAnswer;
struct Server;

/// Where a player of the social network types a promo code. The server client gives the reward
/// and words it; this pop-up only sends the code and shows the answer, in an alert that comes even
/// when the pop-up has been closed while the code was on its way. Turning the device builds it
/// again, empty.
class RedeemPopUp {
public:
  RedeemPopUp(const Context& context, Server& server);
  virtual ~RedeemPopUp();

  /// Slides in from the right. False, and nothing happens, while it is showing.
  virtual bool open();
  void close();
  /// Goes without sliding out.
  void dismiss() { popup_.dismiss(); }
  /// From open() until it has slid out.
  virtual bool getIsShowing() const { return popup_.isShowing(); }

private:
  void layOut(Group& content);
  /// Sends the code typed, unless one is on its way already. `explainsEmpty` shows the hint for an
  /// empty field, which a field that merely loses the keyboard does not.
  void submit(bool explainsEmpty);
  void showAnswer(int opening, const PromoAnswer& answer);

  const Context& context_;
  Server& server_;
  Ref<TextField> code_;
  bool isBusy_ = false;
  int opening_ = 0;  ///< Counts the openings, so that a late answer closes none but its own.
  Popup popup_;
  Scope scope_;
};

}  // namespace vantoro
