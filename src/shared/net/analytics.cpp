/*
 * Forwards events to the plug-in behind two flags: start() sets the first where device and edition
 * allow it, and the plug-in's report sets the second.
 */
#include "shared/net/analytics.hpp"

#include "platform/platform.hpp"
#include "platform/services/services.hpp"
#include "shared/catalogue/edition.hpp"
#include "shared/state/gameConfig.hpp"

namespace vantoro {

Analytics::Analytics(Platform& platform, const GameConfig& config, const Edition& unique)
    : plugIn_(*platform.services.analytics), config_(config), unique_(unique) {}

void Analytics::start() {
  const bool isOnDevice = !config_.isSimulator && (config_.isAndroid() || config_.isIOS());
  const bool isExempt = config_.isAmazon && unique_.is(EditionKey::talbrisk);
  if (isStarted_ || !isOnDevice || isExempt) return;
  // Both flags are set before the plug-in starts, so a report that came at once would not be
  // overwritten.
  isStarted_ = true;
  // On iOS the plug-in takes events at once; elsewhere only from its first report.
  isReady_ = config_.isIOS();
  plugIn_.start(unique_.flurryKey, /*reportsCrashes=*/!config_.isIOS(),
                [this] { isReady_ = true; });
}

void Analytics::logEvent(const std::string& name, const AnalyticsParams& parameters) {
  if (!isStarted_) return;
  // Events before the plug-in is ready are not kept for later; only the breadcrumb has them.
  if (isReady_) plugIn_.logEvent(name, parameters);
  breadcrumb.emit(name);
}

}  // namespace vantoro
