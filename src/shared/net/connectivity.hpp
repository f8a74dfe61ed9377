#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/display/scope.hpp"

namespace vantoro {

class CatList;
class Platform;
struct GameConfig;

/// Whether the network can be reached. The hosts to try are the settings `probeHost`,
/// `socialProbeHost` and `fallbackProbeHosts`, each "host" or "host:port".
class Connectivity {
public:
  enum class Host { resolver, social };
  using Answer = std::function<void(bool isOnline)>;

  Connectivity(Platform& platform, const GameConfig& config, const CatList& catList);

  /// Without a probe: online unless the debug switch has turned the network off.
  bool hasInternet();
  /// Tries the host, then its stand-ins, for a second each. The answer comes in a later frame,
  /// unless the scope has ended; with no host set it is offline.
  void hasInternet(Scope& scope, Host host, Answer onAnswer);
  /// Reports a failure that was seen elsewhere.
  void reportOffline() { announce(false); }

  /// Every answer of the three, for the ticker's offline line and the like.
  Signal<bool /*isOnline*/> answered;

private:
  struct Endpoint {
    std::string host;
    int port = 0;
  };

  std::vector<Endpoint> endpointsFor(Host host);
  void tryInTurn(std::vector<Endpoint> endpoints, Answer onAnswer);
  bool announce(bool isReachable);

  Platform& platform_;
  const GameConfig& config_;
  const CatList& catList_;
  bool hasProbed_ = false;
  Scope scope_;
};

}  // namespace vantoro
