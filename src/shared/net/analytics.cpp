#include "shared/net/analytics.hpp"

#include "platform/platform.hpp"
#include "platform/services/services.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/state/globals.hpp"

namespace vantoro {

Analytics::Analytics(Platform& platform, const Globals& globals, const Edition& unique)
    : plugIn_(*platform.services.analytics), globals_(globals), unique_(unique) {}

void Analytics::start() {
  const bool isOnDevice = !globals_.isSimulator && (globals_.isAndroid() || globals_.isIOS());
  const bool isExempt = globals_.isAmazon && unique_.is(EditionKey::talbrisk);
  if (isStarted_ || !isOnDevice || isExempt) return;
  isStarted_ = true;
  plugIn_.start(unique_.flurryKey, /*reportsCrashes=*/!globals_.isIOS());
}

void Analytics::logEvent(const std::string& name, const AnalyticsParams& parameters) {
  if (!isStarted_) return;
  plugIn_.logEvent(name, parameters);
  breadcrumb.emit(name);
}

}  // namespace vantoro
