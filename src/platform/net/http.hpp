#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/task.hpp"
#include "platform/core/time.hpp"
#include "platform/files/directory.hpp"

namespace vantoro {

class Files;
class Scope;
class Transfer;
class TransferThread;

struct HttpRequest {
  std::string url;                  ///< Only http and https; anything else gets no answer.
  std::optional<std::string> body;  ///< Makes it a POST, of a form unless a header says otherwise.
  std::vector<std::pair<std::string, std::string>> headers;
  /// In real time: for connecting, and then for any silence.
  Milliseconds timeout = 30s;
  /// Looks at the body of a 2xx answer on the transfer thread, so that a slow look, such as
  /// decoding a picture, takes no frame; HttpResponse::isSound holds its verdict. It must touch
  /// nothing that the game's thread uses.
  std::function<bool(std::string_view body)> check;
};

struct HttpResponse {
  int status = 0;  ///< 0 when no whole answer came.
  std::string body;
  std::map<std::string, std::string> headers;  ///< Names in lower case.
  std::string error;                           ///< Why there was no answer. It holds no address.
  bool hasTimedOut = false;
  /// What the request's check said of a 2xx answer's body; false without a check.
  bool isSound = false;

  /// No answer at all, as opposed to an answer with an error status.
  bool isNetworkError() const { return status == 0; }
  bool isOk() const { return status == 200; }
};

struct DownloadEvent {
  enum class Phase { began, progress, ended };

  Phase phase = Phase::ended;
  std::int64_t bytesTransferred = 0;
  std::optional<std::int64_t> bytesEstimated;
  HttpResponse response;  ///< When it has ended.
  bool isSaved = false;   ///< The status was 200 and the file is in place.
};

/// The network. No call waits: answers arrive in a later frame, unless the scope has ended or the
/// task was cancelled, either of which also drops the connection.
///
/// Certificates are verified. Redirects are followed, but never from https to http. An answer above
/// 64 MB is no answer. An empty address fails without a connection being opened.
class Http {
public:
  using ResponseHandler = std::function<void(const HttpResponse&)>;
  using DownloadHandler = std::function<void(const DownloadEvent&)>;

  enum class Reach { anywhere, loopbackOnly };

  explicit Http(Files& files, Reach reach = Reach::anywhere);
  ~Http();

  Task request(Scope& scope, HttpRequest request, ResponseHandler onResponse);
  Task get(Scope& scope, std::string url, ResponseHandler onResponse);
  /// `form` as encodeForm() makes it.
  Task post(Scope& scope, std::string url, std::string form, ResponseHandler onResponse);

  /// Replaces the file only with the whole body of a 200 answer. To check what came before it is
  /// kept, use request() and write the file yourself.
  Task download(Scope& scope, HttpRequest request, std::string file, Directory directory,
                DownloadHandler onEvent);

  /// Tells whether a TCP connection could be made in time. Nothing is sent.
  Task probe(Scope& scope, const std::string& host, int port, Milliseconds timeout,
             std::function<void(bool isReachable)> onResult);

  /// Transfers that have neither ended nor been cancelled.
  int pendingCount() const;
  /// Transfers whose last report has been given since the start: a frame in which this grows is
  /// one that an answer landed in.
  int answeredCount() const { return answeredCount_; }

  // For the platform.

  /// Calls the handlers of whatever has happened since the last frame.
  void deliver();
  /// Waits, without calling anyone, until every transfer has ended or is older than `patience`.
  void waitForAnswers(Milliseconds patience) const;

private:
  struct Pending;
  /// Called each frame until it answers that it has given its last report.
  using Reporter = std::function<bool(bool hasEnded)>;

  Task start(Scope& scope, const std::shared_ptr<Transfer>& transfer, Reporter report);

  Files& files_;
  Reach reach_;
  std::vector<std::shared_ptr<Pending>> pending_;
  int answeredCount_ = 0;
  std::unique_ptr<TransferThread> thread_;  // Started with the first transfer.
};

}  // namespace vantoro
