#pragma once

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/net/transfer.hpp"

namespace vantoro {

/// Runs all transfers side by side, off the game's thread, since even a handshake outlasts a frame.
/// Destroying it drops those that have not ended.
class TransferThread {
public:
  TransferThread();
  ~TransferThread();

  void add(std::shared_ptr<Transfer> transfer);

private:
  void run(const std::stop_token& stop);
  void admit();
  void end(CURL* handle, CURLcode result);

  CHandle<CURLM, curl_multi_cleanup> multi_;
  std::mutex mutex_;
  std::vector<std::shared_ptr<Transfer>> arrivals_;
  std::map<CURL*, std::shared_ptr<Transfer>> running_;
  std::jthread thread_;
};

}  // namespace vantoro
