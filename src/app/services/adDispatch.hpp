#pragma once

#include <optional>

#include "platform/display/scope.hpp"
#include "shared/kinds/adType.hpp"

namespace vantoro {

class AdHandler;
struct Modules;

/// Sends a request for an advert, of the kind that the advert layer's request names, to the right
/// network, and deals with there being none. The reward for one that was watched is the network's
/// to pay.
class AdDispatch {
public:
  explicit AdDispatch(Modules& game);

  void showAd(AdType kind);
  void tryNextAdProvider();
  void failedAdView();

private:
  void show();
  AdHandler& rotation() const;
  void explainFailure(std::optional<AdType> kind, bool isOnline);
  void liftLock();

  Modules& game_;
  Scope scope_;
};

}  // namespace vantoro
