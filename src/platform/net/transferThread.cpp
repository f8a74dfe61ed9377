/*
 * Drives all transfers from one thread through a curl multi handle. add() queues a transfer under
 * the mutex and wakes the loop, which admits arrivals, moves data, ends what has finished or must
 * stop, and sleeps. Only that thread touches running_, so it needs no lock.
 */
#include "platform/net/transferThread.hpp"

#include "platform/files/descriptor.hpp"

namespace vantoro {
namespace {

constexpr int checkIntervalMs = 20;
constexpr int idleIntervalMs = 60'000;

}  // namespace

TransferThread::TransferThread()
    : multi_(curl_multi_init()), thread_([this](const std::stop_token& stop) { run(stop); }) {}

TransferThread::~TransferThread() {
  // The stop is requested before the wake-up, or the loop could go back to sleep. thread_ is
  // declared last, so it is joined before the members it uses are destroyed.
  thread_.request_stop();
  curl_multi_wakeup(multi_.get());
}

void TransferThread::add(std::shared_ptr<Transfer> transfer) {
  {
    const std::scoped_lock lock(mutex_);
    arrivals_.push_back(std::move(transfer));
  }
  curl_multi_wakeup(multi_.get());
}

void TransferThread::run(const std::stop_token& stop) {
  while (!stop.stop_requested()) {
    admit();
    int count = 0;
    curl_multi_perform(multi_.get(), &count);
    // The library's own descriptors, of its wake-up and its name look-ups, lack the mark.
    keepDescriptorsFromChildren();
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
      end(message->easy_handle, message->data.result);
    }
    // Goes through a copy, because end() removes entries from running_.
    for (const auto& [handle, transfer] : std::map(running_)) {
      if (const auto reason = transfer->check()) end(handle, *reason);
    }
    curl_multi_poll(multi_.get(), nullptr, 0, running_.empty() ? idleIntervalMs : checkIntervalMs,
                    nullptr);
  }
  while (!running_.empty()) end(running_.begin()->first, CURLE_ABORTED_BY_CALLBACK);
}

void TransferThread::admit() {
  // The lock only hands the arrivals over, so that the game's thread never waits for the
  // connection's set-up.
  std::vector<std::shared_ptr<Transfer>> arrivals;
  {
    const std::scoped_lock lock(mutex_);
    arrivals.swap(arrivals_);
  }
  for (const auto& transfer : arrivals) {
    // Needs a transfer with a handle, which one that ended in its constructor lacks.
    curl_multi_add_handle(multi_.get(), transfer->handle());
    running_[transfer->handle()] = transfer;
  }
}

void TransferThread::end(CURL* handle, CURLcode result) {
  // Detached first, since Transfer::end() frees the handle.
  curl_multi_remove_handle(multi_.get(), handle);
  running_.extract(handle).mapped()->end(result);
}

}  // namespace vantoro
