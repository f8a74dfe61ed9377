/*
 * Finds out whether the network can be reached by probing a list of hosts one after another until
 * one answers. endpointsFor() builds the list, tryInTurn() works through it, and every result
 * passes through announce(), which applies the debug switch and tells the listeners.
 */
#include "shared/net/connectivity.hpp"

#include "platform/device/settings.hpp"
#include "platform/net/http.hpp"
#include "platform/net/url.hpp"
#include "platform/platform.hpp"
#include "shared/catalogue/catList.hpp"
#include "shared/state/gameConfig.hpp"

namespace vantoro {
namespace {

constexpr int resolverPort = 53;
constexpr int webPort = 80;
constexpr Milliseconds connectTimeout = 1s;

}  // namespace

Connectivity::Connectivity(Platform& platform, const GameConfig& config, const CatList& catList)
    : platform_(platform), config_(config), catList_(catList), scope_(platform.scheduler) {}

bool Connectivity::hasInternet() {
  return announce(true);
}

void Connectivity::hasInternet(Scope& scope, Host host, Answer onAnswer) {
  // Only the caller's answer hangs on the caller's scope. The probes run in scope_, so `answered`
  // is still emitted when that caller has gone.
  tryInTurn(endpointsFor(host), scope.guard([onAnswer = std::move(onAnswer)](bool isOnline) {
    if (onAnswer) onAnswer(isOnline);
  }));
}

std::vector<Connectivity::Endpoint> Connectivity::endpointsFor(Host host) {
  std::vector<Endpoint> endpoints;
  const auto add = [&](const std::string& address, int usualPort) {
    if (address.empty()) return;
    // The scheme is added so that the URL parser can split "host:8080"; an address it cannot parse
    // is left out.
    if (const auto url = Url::parse("http://" + address)) {
      endpoints.push_back({url->host, url->port.value_or(usualPort)});
    }
  };

  const Settings& settings = platform_.settings;
  if (host == Host::social) {
    add(settings.text("socialProbeHost"), webPort);
  } else {
    add(settings.text("probeHost"), resolverPort);
  }
  add(catList_.startUp().backupIPCheck.value_or(""), webPort);
  // The first call for either kind of host uses this up, so the fallbacks are tried only if that
  // call is for the social host.
  const bool isFirstProbe = !std::exchange(hasProbed_, true);
  if (isFirstProbe && host == Host::social) {
    for (const std::string& address : settings.texts("fallbackProbeHosts")) add(address, webPort);
  }
  return endpoints;
}

void Connectivity::tryInTurn(std::vector<Endpoint> endpoints, Answer onAnswer) {
  if (endpoints.empty()) {
    // Even with nothing to probe, the answer waits for the scheduler, so callers never get it
    // inside their own call.
    scope_.after(0ms, [this, onAnswer = std::move(onAnswer)] { onAnswer(announce(false)); });
    return;
  }
  const Endpoint first = endpoints.front();
  endpoints.erase(endpoints.begin());
  platform_.http.probe(
      scope_, first.host, first.port, connectTimeout,
      [this, rest = std::move(endpoints), onAnswer = std::move(onAnswer)](bool isReachable) {
        // Only the final result is announced; a failed host with others left stays silent. The
        // list loses one entry each time, so three dead hosts take up to three seconds.
        if (isReachable || rest.empty()) {
          onAnswer(announce(isReachable));
        } else {
          tryInTurn(rest, onAnswer);
        }
      });
}

bool Connectivity::announce(bool isReachable) {
  const bool isOnline = isReachable && !config_.shouldTurnOffNetwork;
  answered.emit(isOnline);
  return isOnline;
}

}  // namespace vantoro
