#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ads/analytics/hitCache.hpp"
#include "ads/analytics/measurement.hpp"
#include "ads/analytics/measurementHit.hpp"
#include "platform/display/scope.hpp"

namespace vantoro {

struct Context;

/// Usage statistics: every event becomes one hit of the measurement protocol, sent by GET to the
/// collector that the setting `analyticsCollector` names, over verified HTTPS or, to this machine,
/// plain HTTP. Without such a setting it sends, keeps and saves nothing.
///
/// A hit that gets no answer is kept, and saved as `analyticsCache.json` when the shell asks
/// (on suspend and exit). Any answer counts as delivered, and 500 ms after the first hit delivered
/// since the last resend the oldest kept hits are sent again, never more than two at once and never
/// one that is on its way; each new event puts that off until its own delivery.
/// Each costs a request on the network's thread; no frame waits.
class MeasurementClient final : public GoogleAnalytics {
public:
  static constexpr const char* cacheFile = "analyticsCache.json";
  static constexpr Milliseconds dumpDelay = 500ms;
  static constexpr Milliseconds sendTimeout = 3s;
  static constexpr int maxResends = 2;

  explicit MeasurementClient(Context& context);

  /// Reads the kept hits the first time; the defaults replace any given before.
  void start(const AnalyticsDefaults& defaults) override;
  void logEvent(const AnalyticsEvent& event) override;
  /// Page views are not reported; a visit only puts off the resends, as an event does.
  void visitPage(std::string_view path, std::string_view title) override;
  void cancelCacheDump() override;
  /// Writes the file even when nothing is kept, so that delivered hits are not read again.
  void saveCache() override;

  /// The collector's address for hits, or empty when there is none that may be reached.
  static std::string collectorOf(std::string_view setting);

private:
  void sendNew(FormFields fields, bool listens);
  void resend(std::uint64_t id);
  /// Sends the fields with a fresh cache buster, and with the queue time of a kept hit.
  Task send(FormFields fields, std::optional<EpochTime> cachetime,
            std::function<void(bool isDelivered)> onEnded);
  void armDump();
  void dumpCache();

  Context& context_;
  std::string collector_;
  std::optional<AnalyticsDefaults> defaults_;
  HitDevice device_;
  HitCache cache_;
  bool hasReadCache_ = false;
  Task dump_;
  Scope scope_;
};

}  // namespace vantoro
