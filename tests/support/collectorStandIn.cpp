/*
 * Turns a loopback server into a usage collector. Each request to its one path becomes a map of
 * fields, goes to the watcher if there is one, and is then answered by the test's own function or
 * with a tiny picture. The test's thread and the server's meet in a shared block under one mutex.
 * Hits are not stored here: hits() rebuilds them from the server's record of requests on each
 * call.
 */
#include "support/collectorStandIn.hpp"

#include <algorithm>

namespace vantoro {
namespace {

constexpr const char* collectPath = "/collect";

/// The one transparent pixel that collectors answer with.
constexpr unsigned char pixel[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80,
                                   0x00, 0x00, 0x00, 0x00, 0x00, 0xff, 0xff, 0xff, 0x21, 0xf9, 0x04,
                                   0x01, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x01,
                                   0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3b};

}  // namespace

CollectorStandIn::CollectorStandIn() {
  // The handler holds its own share of the state instead of `this`, so the state lives as long as
  // the handler does.
  loopback_.handle(collectPath, [shared = shared_](const ServedRequest& request) {
    const ReceivedHit hit(request.fields.begin(), request.fields.end());
    // Held while the watcher and the answer run, so neither may call watch() or answerWith(): the
    // mutex is not recursive.
    std::lock_guard lock(shared->mutex);
    if (shared->watcher) shared->watcher(hit);
    return shared->answer ? shared->answer(hit) : usualAnswer();
  });
}

ServedReply CollectorStandIn::usualAnswer() {
  // Built from a range because the picture has zero bytes, at which a C string would end.
  return {.body = std::string(std::begin(pixel), std::end(pixel)),
          .headers = {{"Content-Type", "image/gif"}}};
}

Json CollectorStandIn::settings() const {
  return Json::object({{"analyticsCollector", loopback_.url()}, {"analyticsPropertyId", property}});
}

std::vector<ReceivedHit> CollectorStandIn::hits() const {
  std::vector<ReceivedHit> hits;
  for (const ServedRequest& request : loopback_.requests(collectPath)) {
    hits.emplace_back(request.fields.begin(), request.fields.end());
  }
  return hits;
}

std::vector<ReceivedHit> CollectorStandIn::resends() const {
  std::vector<ReceivedHit> resends = hits();
  std::erase_if(resends, [](const ReceivedHit& hit) { return !hit.contains("qt"); });
  return resends;
}

void CollectorStandIn::answerWith(Answer answer) {
  std::lock_guard lock(shared_->mutex);
  shared_->answer = std::move(answer);
}

void CollectorStandIn::watch(std::function<void(const ReceivedHit& hit)> watcher) {
  std::lock_guard lock(shared_->mutex);
  shared_->watcher = std::move(watcher);
}

}  // namespace vantoro
