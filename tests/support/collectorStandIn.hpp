#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/json/json.hpp"
#include "support/loopbackServer.hpp"

namespace vantoro {

/// One hit as the collector received it: its fields, unescaped.
using ReceivedHit = std::map<std::string, std::string>;

/// A collector of usage statistics on this machine. It answers every hit at "/collect" with a
/// small picture, as a real one does, and records it.
///
///     CollectorStandIn collector;
///     GameDriver game({.settings = collector.settings()});
///     collector.hits();
class CollectorStandIn {
public:
  /// Says how a hit is answered; it runs on the server's thread.
  using Answer = std::function<ServedReply(const ReceivedHit& hit)>;
  /// The property that its settings name, which every hit of the game counts for.
  static constexpr const char* property = "P-STANDIN-1";

  CollectorStandIn();

  /// What points the game at it, with a property to count for.
  Json settings() const;
  std::string url() const { return loopback_.url(); }

  /// Every hit so far, in the order of arrival.
  std::vector<ReceivedHit> hits() const;
  /// Those that came again from the game's cache, which carry their time in the queue.
  std::vector<ReceivedHit> resends() const;

  /// In place of the usual answer, from now on.
  void answerWith(Answer answer);
  /// Called with each hit as it arrives, on the server's thread.
  void watch(std::function<void(const ReceivedHit& hit)> watcher);

  LoopbackServer& loopback() { return loopback_; }

  static ServedReply usualAnswer();

private:
  struct Shared {
    std::mutex mutex;
    Answer answer;
    std::function<void(const ReceivedHit&)> watcher;
  };

  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
  LoopbackServer loopback_;
};

}  // namespace vantoro
