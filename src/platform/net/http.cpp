/*
 * Starts transfers and hands their outcome to the callers' handlers, which run inside deliver(),
 * on the thread that calls it. Each call makes a Transfer, passes it to a thread created on first
 * need, and wraps it with a reporter in a job that the given scope adopts. deliver() asks each
 * reporter in turn whether it has given its last event, and then drops the jobs that have ended.
 */
#include "platform/net/http.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "platform/display/scope.hpp"
#include "platform/files/files.hpp"
#include "platform/net/transferThread.hpp"

namespace vantoro {
namespace {

/// Turns what a transfer has done so far into the phases of a download.
class DownloadReporter {
public:
  DownloadReporter(const Transfer& transfer, std::function<bool(std::string_view)> save,
                   Http::DownloadHandler onEvent)
      : transfer_(transfer), save_(std::move(save)), onEvent_(std::move(onEvent)) {}

  /// Gives one event a call. True when that was the last.
  bool operator()(bool hasEnded) {
    const std::int64_t received =
        hasEnded ? std::ssize(transfer_.response().body) : transfer_.bytesReceived();
    DownloadEvent event{.bytesTransferred = received, .bytesEstimated = transfer_.bytesExpected()};
    const bool isAnswering = hasEnded ? !transfer_.response().isNetworkError() : received > 0;
    // An answer is announced with 0 bytes before anything else, even if it is already complete. A
    // body of 500 bytes that ended before the first call gives began with 0 now, and its outcome
    // with 500 on the next call.
    if (isAnswering && !reported_) {
      event.phase = DownloadEvent::Phase::began;
      event.bytesTransferred = 0;
    } else if (hasEnded) {
      event.response = transfer_.response();
      // Written before the handler is called, so the handler can rely on the result; a response
      // that is not OK writes nothing.
      event.isSaved = event.response.isOk() && save_(event.response.body);
    } else if (received > reported_.value_or(0)) {
      event.phase = DownloadEvent::Phase::progress;
    } else {
      return false;
    }
    reported_ = event.bytesTransferred;
    if (onEvent_) onEvent_(event);
    return event.phase == DownloadEvent::Phase::ended;
  }

private:
  // Only a reference: the job that owns this reporter also holds the transfer and keeps it alive.
  const Transfer& transfer_;
  std::function<bool(std::string_view)> save_;
  Http::DownloadHandler onEvent_;
  std::optional<std::int64_t> reported_;
};

}  // namespace

struct Http::Pending : Job {
  Pending(std::shared_ptr<Transfer> running, Reporter reporter)
      : transfer(std::move(running)), report(std::move(reporter)) {}
  ~Pending() override { transfer->cancel(); }

  std::shared_ptr<Transfer> transfer;
  Reporter report;
};

Http::Http(Files& files, Reach reach) : files_(files), reach_(reach) {}

Http::~Http() = default;

Task Http::request(Scope& scope, HttpRequest request, ResponseHandler onResponse) {
  const auto transfer = std::make_shared<Transfer>(request, Transfer::Goal::answer, reach_);
  return start(scope, transfer, [transfer, onResponse = std::move(onResponse)](bool hasEnded) {
    if (hasEnded && onResponse) onResponse(transfer->response());
    return hasEnded;
  });
}

Task Http::get(Scope& scope, std::string url, ResponseHandler onResponse) {
  return request(scope, {.url = std::move(url)}, std::move(onResponse));
}

Task Http::post(Scope& scope, std::string url, std::string form, ResponseHandler onResponse) {
  return request(scope, {.url = std::move(url), .body = std::move(form)}, std::move(onResponse));
}

Task Http::download(Scope& scope, HttpRequest request, std::string file, Directory directory,
                    DownloadHandler onEvent) {
  const auto transfer = std::make_shared<Transfer>(request, Transfer::Goal::answer, reach_);
  const auto save = [this, file = std::move(file), directory](std::string_view body) {
    return files_.write(file, body, directory);
  };
  return start(scope, transfer, DownloadReporter(*transfer, save, std::move(onEvent)));
}

Task Http::probe(Scope& scope, const std::string& host, int port, Milliseconds timeout,
                 std::function<void(bool)> onResult) {
  const HttpRequest request{.url = fmt::format("http://{}:{}", host, port), .timeout = timeout};
  const auto transfer = std::make_shared<Transfer>(request, Transfer::Goal::connection, reach_);
  return start(scope, transfer, [transfer, onResult = std::move(onResult)](bool hasEnded) {
    // Only the absence of an error counts; the status of a response is not looked at.
    if (hasEnded && onResult) onResult(transfer->response().error.empty());
    return hasEnded;
  });
}

Task Http::start(Scope& scope, const std::shared_ptr<Transfer>& transfer, Reporter report) {
  // A transfer may have ended as soon as it is made. It skips the thread but still becomes a job,
  // so its handler waits for deliver() and does not run inside the caller's request.
  if (!transfer->hasEnded()) {
    if (!thread_) thread_ = std::make_unique<TransferThread>();
    thread_->add(transfer);
  }
  return scope.adopt(pending_.emplace_back(std::make_shared<Pending>(transfer, std::move(report))));
}

int Http::pendingCount() const {
  return static_cast<int>(std::ranges::count(pending_, false, &Job::hasEnded));
}

void Http::deliver() {
  // Works on a copy, because a handler may start another request and so grow the list during the
  // loop. Such a new job has its first turn in the next deliver().
  for (const auto& job : std::vector(pending_)) {
    if (job->hasEnded || job->isPaused) continue;
    if (!job->report(job->transfer->hasEnded())) continue;
    // Set after the handler returns, so pendingCount() called from inside it still counts this
    // job.
    job->hasEnded = true;
    ++answeredCount_;
  }
  dropEndedJobs(pending_);
}

void Http::waitForAnswers(Milliseconds patience) const {
  // Each job is given the full patience in turn, so the waits can add up. No handler runs here;
  // that takes a deliver() afterwards.
  for (const auto& job : pending_) {
    if (!job->hasEnded) job->transfer->wait(patience);
  }
}

}  // namespace vantoro
