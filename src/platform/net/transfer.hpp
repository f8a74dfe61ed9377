#pragma once

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "platform/core/cHandle.hpp"
#include "platform/net/http.hpp"

namespace vantoro {

/// One exchange with a server. The game's thread makes it and watches it; the transfer thread runs
/// it.
class Transfer {
public:
  enum class Goal { answer, connection };

  /// One that may not be made has ended at once.
  Transfer(const HttpRequest& request, Goal goal, Http::Reach reach);

  // For the game's thread.

  bool hasEnded() const { return hasEnded_; }
  /// Until it has ended or is as old as `age`.
  void wait(Milliseconds age) const;
  void cancel() { isCancelled_ = true; }
  std::int64_t bytesReceived() const { return bytesReceived_; }
  std::optional<std::int64_t> bytesExpected() const;
  /// Only once it has ended. A connection that was made has no error.
  const HttpResponse& response() const { return response_; }

  // For the transfer thread.

  CURL* handle() const { return handle_.get(); }
  /// Notes the progress, and gives the reason if there is one to stop early.
  std::optional<CURLcode> check();
  void end(CURLcode result);

private:
  using RealClock = std::chrono::steady_clock;
  /// Where its connections may go.
  enum class Confinement {
    none,
    home,         ///< To this machine alone.
    plainAtHome,  ///< Plain HTTP to this machine alone, HTTPS anywhere.
  };

  static curl_socket_t openSocket(void* self, curlsocktype, curl_sockaddr* address);
  bool mayConnect(const sockaddr& address) const;

  void configure(const HttpRequest& request, bool isSecure);
  void readHeaders();
  static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self);

  CHandle<curl_slist, curl_slist_free_all> headers_;
  CHandle<CURL, curl_easy_cleanup> handle_;
  HttpResponse response_;
  Milliseconds timeout_;
  Confinement confinement_ = Confinement::none;
  std::function<bool(std::string_view body)> check_;
  const RealClock::time_point start_ = RealClock::now();
  RealClock::time_point lastProgress_ = start_;
  std::int64_t bytesMoved_ = 0;
  std::atomic<std::int64_t> bytesReceived_ = 0;
  std::atomic<std::int64_t> bytesExpected_ = -1;
  std::atomic<bool> isCancelled_ = false;
  std::atomic<bool> hasEnded_ = false;
  mutable std::mutex mutex_;
  mutable std::condition_variable ended_;
};

}  // namespace vantoro
