/*
 * Sends events as GET requests and keeps those that get no answer. `logEvent` builds the fields
 * and `sendNew` sends them; a network error puts them in the cache, while a delivery arms a timer
 * whose `dumpCache` resends kept hits. A delivered resend arms it again, so a backlog drains in
 * small steps; a failed one does not, so resending rests until another delivery. `start` must come
 * first: until then events are dropped and nothing is saved.
 */
#include "ads/analytics/measurementClient.hpp"

#include <algorithm>
#include <utility>

#include "platform/core/clock.hpp"
#include "platform/core/random.hpp"
#include "platform/device/settings.hpp"
#include "platform/net/http.hpp"
#include "platform/net/url.hpp"
#include "platform/platform.hpp"
#include "shared/state/context.hpp"
#include "shared/state/loginState.hpp"
#include "shared/storage/jsonHandler.hpp"

namespace vantoro {
namespace {

constexpr int minCacheBuster = 1000;
constexpr int maxCacheBuster = 100000;

}  // namespace

MeasurementClient::MeasurementClient(Context& context)
    : context_(context),
      collector_(collectorOf(context.platform.settings.text("analyticsCollector"))),
      scope_(context.scheduler) {}

// Yields an empty text for a setting that cannot be parsed, lacks a host, has a query, or is
// neither secure nor loopback. `start` then returns before it sets the defaults, which leaves the
// client off.
std::string MeasurementClient::collectorOf(std::string_view setting) {
  const auto url = Url::parse(setting);
  if (!url || url->host.empty() || !url->query.empty()) return {};
  if (!isSecureOrLoopback(*url)) return {};
  std::string address(setting);
  while (address.ends_with('/')) address.pop_back();
  return address + "/collect";
}

void MeasurementClient::start(const AnalyticsDefaults& defaults) {
  if (collector_.empty()) return;
  defaults_ = defaults;
  // Reading the file again would replace the hits that have failed since and forget which are in
  // flight.
  if (std::exchange(hasReadCache_, true)) return;
  device_ = describeDevice(context_);
  cache_.read(context_.jsonHandler.loadFile(cacheFile), context_.platform.clock.now());
}

void MeasurementClient::logEvent(const AnalyticsEvent& event) {
  cancelCacheDump();
  if (!defaults_) return;
  sendNew(eventHit(*defaults_, device_, event, context_.login.account.userType),
          !event.skiplistener);
}

void MeasurementClient::visitPage(std::string_view /*path*/, std::string_view /*title*/) {
  cancelCacheDump();
}

void MeasurementClient::cancelCacheDump() {
  dump_.cancel();
  dump_ = {};
}

void MeasurementClient::saveCache() {
  // Before the file has been read the cache is empty, and writing it would wipe the hits saved
  // earlier.
  if (!hasReadCache_) return;
  context_.jsonHandler.saveData(cache_.document(), cacheFile, JsonHandler::IfEmpty::write);
}

void MeasurementClient::sendNew(FormFields fields, bool listens) {
  if (!listens) {
    send(std::move(fields), std::nullopt, nullptr);
    return;
  }
  // The callback holds its own copy of the fields, without the cache buster and queue time that
  // `send` adds, so a kept hit gets fresh ones at each attempt.
  send(fields, std::nullopt, [this, fields](bool isDelivered) mutable {
    if (isDelivered) {
      armDump();
    } else {
      cache_.add(std::move(fields), context_.platform.clock.now());
    }
  });
}

void MeasurementClient::resend(std::uint64_t id) {
  const CachedHit* hit = cache_.find(id);
  if (hit == nullptr) return;
  send(hit->fields, hit->cachetime, [this, id](bool isDelivered) {
    if (!isDelivered) {
      cache_.failedAgain(id);
      return;
    }
    cache_.delivered(id);
    armDump();
  });
}

Task MeasurementClient::send(FormFields fields, std::optional<EpochTime> cachetime,
                             std::function<void(bool isDelivered)> onEnded) {
  fields.emplace_back("z", std::to_string(context_.random.between(minCacheBuster, maxCacheBuster)));
  if (cachetime) {
    // A clock set back would give a negative wait, which is raised to zero; a wait of 90 seconds
    // is sent as 90000 milliseconds.
    const Seconds waited = std::max(context_.platform.clock.now() - *cachetime, Seconds{});
    fields.emplace_back("qt", std::to_string(std::chrono::milliseconds(waited).count()));
  }
  return context_.platform.http.request(
      scope_, {.url = collector_ + "?" + encodeForm(fields), .timeout = sendTimeout},
      [onEnded = std::move(onEnded)](const HttpResponse& response) {
        // The collector's status says nothing about whether it counted the hit.
        if (onEnded) onEnded(!response.isNetworkError());
      });
}

void MeasurementClient::armDump() {
  // The first delivery since the last dump sets its time; later ones do not put it off.
  if (dump_.isActive()) return;
  dump_ = scope_.after(dumpDelay, [this] { dumpCache(); });
}

void MeasurementClient::dumpCache() {
  dump_ = {};
  for (const std::uint64_t id : cache_.takeForResend(maxResends)) resend(id);
}

}  // namespace vantoro
