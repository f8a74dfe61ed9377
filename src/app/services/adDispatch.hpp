#pragma once

#include <optional>

#include "platform/display/scope.hpp"
#include "shared/kinds/adType.hpp"

namespace vantoro {

class AdHandler;
struct Modules;

/// Sends a request for an advert, of the kind in `adType` of the globals, to the right network, and
/// deals with there being none. The reward for one that was watched is the network's to pay.
class AdDispatch {
public:
  explicit AdDispatch(Modules& game);

  void showAd();
  void tryNextAdProvider();
  void failedAdView();

private:
  AdHandler& rotation() const;
  void explainFailure(std::optional<AdType> kind, bool isOnline);
  void liftLock();

  Modules& game_;
  Scope scope_;
};

}  // namespace vantoro
