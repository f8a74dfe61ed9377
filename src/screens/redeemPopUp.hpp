#pragma once

#include "platform/display/scope.hpp"
#include "shared/catalogue/phrases.hpp"
#include "shared/state/context.hpp"
#include "shared/widgets/phraseAlert.hpp"

namespace vantoro {

/// Where a promo code is typed. This class answers as a device without a network does.
class RedeemPopUp {
public:
  explicit RedeemPopUp(const Context& context) : context_(context), scope_(context.scheduler) {}
  virtual ~RedeemPopUp() = default;

  /// The pop-up's group, for the caller to slide in; empty when none opened.
  virtual Ref<Group> open() {
    showOkAlert(context_, scope_, "notice", context_.phrases("checkInternetTry"));
    return {};
  }
  virtual bool getIsShowing() const { return false; }

private:
  const Context& context_;
  Scope scope_;
};

}  // namespace vantoro
