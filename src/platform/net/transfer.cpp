/*
 * Carries one HTTP exchange on a curl easy handle. The constructor judges the request, decides
 * where its connections may go and sets the options; a refused request ends there, without a
 * handle. Otherwise the transfer thread drives the handle, calls check() between rounds and
 * finishes with end(), which fills the response, frees the handle and wakes wait(). The response
 * belongs to the transfer thread until hasEnded_ is set; the atomics carry progress one way and
 * cancellation the other.
 */
#include "platform/net/transfer.hpp"

#include <fmt/format.h>
#include <sys/socket.h>

#include <algorithm>

#include "platform/core/ascii.hpp"
#include "platform/net/url.hpp"

namespace vantoro {
namespace {

constexpr std::size_t largestAnswer = std::size_t{64} << 20;
// A long, because curl reads numeric options as long through variable arguments.
constexpr long mostRedirects = 5;

// A line break in a name or a value would begin another header line in the request.
bool hasLineBreak(const std::pair<std::string, std::string>& header) {
  return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
}

// Value must be the type that curl writes for `what`, such as long for the status, since curl
// writes through an untyped pointer.
template <class Value>
Value infoOf(CURL* handle, CURLINFO what) {
  Value value{};
  curl_easy_getinfo(handle, what, &value);
  return value;
}

}  // namespace

Transfer::Transfer(const HttpRequest& request, Goal goal, Http::Reach reach)
    : timeout_(request.timeout), check_(request.check) {
  const auto url = Url::parse(request.url);
  if (!url || (url->scheme != "http" && url->scheme != "https") ||
      std::ranges::any_of(request.headers, hasLineBreak)) {
    end(CURLE_URL_MALFORMAT);
    return;
  }
  const bool isHome = isLoopbackName(url->host);
  // The caller's limit comes first. Otherwise only plain HTTP to this machine is confined; a
  // request that starts with HTTPS, or at another host, is not.
  if (reach == Http::Reach::loopbackOnly) {
    confinement_ = Confinement::home;
  } else if (url->scheme == "http" && isHome) {
    confinement_ = Confinement::plainAtHome;
  }
  if (confinement_ == Confinement::home && !isHome) {
    end(CURLE_COULDNT_CONNECT);
    return;
  }
  handle_.reset(curl_easy_init());
  if (!handle_) {
    end(CURLE_FAILED_INIT);
    return;
  }

  configure(request, url->scheme == "https");
  if (goal == Goal::connection) curl_easy_setopt(handle(), CURLOPT_CONNECT_ONLY, 1L);
  // The empty string turns off even a proxy named in the environment. Through a proxy,
  // openSocket() would see the proxy's address instead of the host's, and a probe would test the
  // wrong machine.
  if (goal == Goal::connection || isHome) curl_easy_setopt(handle(), CURLOPT_PROXY, "");
  curl_easy_setopt(handle(), CURLOPT_OPENSOCKETFUNCTION, &Transfer::openSocket);
  curl_easy_setopt(handle(), CURLOPT_OPENSOCKETDATA, this);
}

curl_socket_t Transfer::openSocket(void* self, curlsocktype, curl_sockaddr* address) {
  const auto& transfer = *static_cast<Transfer*>(self);
  // Judges the resolved address, so a name that leads elsewhere is caught too, as is each new
  // connection after a redirect.
  if (!transfer.mayConnect(address->addr)) return CURL_SOCKET_BAD;
  // Not handed to the processes that the game starts, such as the web engine's.
  return socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
}

bool Transfer::mayConnect(const sockaddr& address) const {
  switch (confinement_) {
    case Confinement::none: return true;
    case Confinement::home: return isLoopbackAddress(address);
    case Confinement::plainAtHome: {
      // Plain HTTP that began on this machine may be sent elsewhere only over HTTPS: a redirect is
      // refused here, before anything is sent.
      const char* scheme = nullptr;
      curl_easy_getinfo(handle(), CURLINFO_SCHEME, &scheme);
      // A scheme that is not known yet counts as plain, which is the stricter reading.
      const bool isPlain = scheme == nullptr || asciiLower(scheme) != "https";
      return !isPlain || isLoopbackAddress(address);
    }
  }
  return false;
}

void Transfer::configure(const HttpRequest& request, bool isSecure) {
  CURL* curl = handle();
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, mostRedirects);
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, isSecure ? "https" : "http,https");
  curl_easy_setopt(curl, CURLOPT_USERAGENT, "Vantoro");
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // Or a cancelled transfer would wait for its name look-up, and the game's exit with it.
  curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Transfer::receive);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
  // The size has to be set before the copy is made. Without it curl would measure the text itself
  // and stop at the first zero byte.
  if (request.body) {
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t{std::ssize(*request.body)});
    curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, request.body->c_str());
  }

  // Curl keeps only a pointer to this list, so it is a member declared before handle_ and is freed
  // after it. Appending to a list that has an entry returns the same head, so the later results
  // can be dropped.
  headers_.reset(curl_slist_append(nullptr, "Expect:"));  // No extra round trip for a large body.
  for (const auto& [name, value] : request.headers) {
    curl_slist_append(headers_.get(), fmt::format("{}: {}", name, value).c_str());
  }
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers_.get());
}

std::size_t Transfer::receive(char* bytes, std::size_t, std::size_t count, void* self) {
  std::string& body = static_cast<Transfer*>(self)->response_.body;
  // Taking fewer bytes than offered makes curl fail the transfer, and end() then discards the
  // partial body. Exactly 64 MB still passes.
  if (body.size() + count > largestAnswer) return 0;
  body.append(bytes, count);
  return count;
}

// The age counts from construction, not from this call, so a transfer already older than `age`
// returns at once.
void Transfer::wait(Milliseconds age) const {
  std::unique_lock lock(mutex_);
  ended_.wait_until(lock, start_ + std::chrono::ceil<RealClock::duration>(age),
                    [this] { return hasEnded(); });
}

std::optional<std::int64_t> Transfer::bytesExpected() const {
  const std::int64_t count = bytesExpected_;
  return count >= 0 ? std::optional(count) : std::nullopt;
}

std::optional<CURLcode> Transfer::check() {
  bytesExpected_ = infoOf<curl_off_t>(handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
  bytesReceived_ = std::ssize(response_.body);
  const std::int64_t moved = bytesReceived_ + infoOf<curl_off_t>(handle(), CURLINFO_SIZE_UPLOAD_T);
  // Bytes in either direction count as progress. With a timeout of 30 s, an answer that brings
  // something every 20 s goes on, while a connection that moves nothing ends 30 s after
  // construction.
  if (std::exchange(bytesMoved_, moved) != moved) lastProgress_ = RealClock::now();

  if (isCancelled_) return CURLE_ABORTED_BY_CALLBACK;
  if (RealClock::now() - lastProgress_ > timeout_) return CURLE_OPERATION_TIMEDOUT;
  return {};
}

// The status and headers are read from the handle, so it is freed only afterwards. A failure
// replaces the whole response, which leaves status 0 and no body. The request's check runs before
// the lock is taken, so a slow one does not hold the mutex.
void Transfer::end(CURLcode result) {
  if (result == CURLE_OK) {
    response_.status = static_cast<int>(infoOf<long>(handle(), CURLINFO_RESPONSE_CODE));
    readHeaders();
    response_.isSound = check_ && response_.status / 100 == 2 && check_(response_.body);
  } else {
    response_ = {.error = curl_easy_strerror(result),
                 .hasTimedOut = result == CURLE_OPERATION_TIMEDOUT};
  }
  handle_.reset();

  // The flag is set under the lock so that a waiter cannot miss the wake-up between testing it and
  // falling asleep. It comes last because it tells the other thread that the response may be read.
  const std::scoped_lock lock(mutex_);
  hasEnded_ = true;
  ended_.notify_all();
}

// Takes the headers of the last request alone, so those of redirects are not mixed in. When a name
// repeats, the last value stays.
void Transfer::readHeaders() {
  constexpr int lastRequest = -1;
  curl_header* header = nullptr;
  while ((header = curl_easy_nextheader(handle(), CURLH_HEADER, lastRequest, header))) {
    response_.headers[asciiLower(header->name)] = header->value;
  }
}

}  // namespace vantoro
