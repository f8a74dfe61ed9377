/*
 * Runs an HTTP server on a thread of its own and answers with what the test has registered. Each
 * request is turned into a ServedRequest, recorded, matched to a handler and passed through the
 * alteration, if there is one; answer() then acts out the reply's delay or fault while it sends
 * it. The state lies behind a pointer, since the library's callbacks keep its address. open() and
 * close() can follow one another on the same port, and handlers and recorded requests last through
 * that.
 */
#include "support/loopbackServer.hpp"

#include <fmt/format.h>
#include <httplib.h>

#include <sys/socket.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "platform/core/ascii.hpp"
#include "platform/core/time.hpp"
#include "platform/net/url.hpp"

namespace vantoro {
namespace {

constexpr const char* contentType = "application/octet-stream";
/// Connections that may wait to be accepted.
constexpr int acceptQueue = 256;

ServedRequest describe(const httplib::Request& request, std::string body) {
  ServedRequest served{.method = request.method, .path = request.path, .body = std::move(body)};
  if (const std::size_t mark = request.target.find('?'); mark != std::string::npos) {
    served.query = request.target.substr(mark + 1);
  }
  for (const auto& [name, value] : request.headers) served.headers[asciiLower(name)] = value;
  // The query comes before the body in the joined text, and a later pair of the same name replaces
  // an earlier one in this loop.
  for (const auto& [name, value] : decodeForm(served.query + "&" + served.body)) {
    served.fields[name] = value;
  }
  return served;
}

}  // namespace

struct LoopbackServer::State {
  // The handler and the alteration run under the lock, so one request at a time reaches them. The
  // mutex is recursive, so a handler may itself call requests() or handle().
  ServedReply replyTo(const ServedRequest& request) {
    const std::scoped_lock lock(mutex);
    requests.push_back(request);
    auto found = handlers.find(request.path);
    for (std::size_t size = request.path.size() + 1; found == handlers.end() && size-- > 0;) {
      found = handlers.find(request.path.substr(0, size) + "*");
    }
    // A copy of the handler is called, since it may replace itself in the map while it runs.
    ServedReply reply =
        found == handlers.end() ? ServedReply{.status = 404} : Handler(found->second)(request);
    if (alteration) alteration(request, reply);
    return reply;
  }

  void answer(const ServedRequest& request, httplib::Response& response) {
    const ServedReply reply = replyTo(request);
    // Waits here, outside the lock of replyTo(), so that a slow or held reply does not keep others
    // waiting.
    if (reply.delay > 0ms) std::this_thread::sleep_for(reply.delay);
    if (reply.fault == ServedReply::Fault::silence) isStopping.wait(false);
    if (reply.fault == ServedReply::Fault::held) {
      // Comparing counts instead of reading a flag lets one release free all that are held now,
      // while a reply held later waits for the next.
      const int heldAt = releases;
      while (releases == heldAt && !isStopping && !isClosing) releases.wait(heldAt);
    }
    response.status = reply.status;
    // A page for a browser says what it is; everything else is plain bytes.
    std::string type = contentType;
    for (const auto& [name, value] : reply.headers) {
      if (asciiLower(name) == "content-type") {
        type = value;
      } else {
        response.set_header(name, value);
      }
    }
    if (reply.fault == ServedReply::Fault::none || reply.fault == ServedReply::Fault::held) {
      response.set_content(reply.body, type);
      return;
    }
    // Promises one byte more than the body has, so that even an empty body ends too soon. For 100
    // bytes it announces 101, sends 50, and returns false to make the library drop the connection.
    // The body is copied because the provider runs after the reply is gone.
    response.set_content_provider(
        reply.body.size() + 1, type,
        [this, body = reply.body, fault = reply.fault](auto, auto, httplib::DataSink& sink) {
          sink.write(body.data(), body.size() / 2);
          if (fault == ServedReply::Fault::stalledHalfWay) {
            isStopping.wait(false);
          }
          return false;
        });
  }

  /// Listens on the port, or on any free one at first.
  void open() {
    server = std::make_unique<httplib::Server>();
    server->set_keep_alive_max_count(1);
    server->set_tcp_nodelay(true);
    // Setting this replaces the library's own options, hence the call to its defaults. The socket
    // is kept for the listen() below.
    server->set_socket_options([this](int socket) {
      httplib::default_socket_options(socket);
      listening = socket;
    });
    server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      answer(describe(request, ""), response);
    });
    // Through a reader, since the library would otherwise refuse a form above 8 kB.
    server->Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                              const httplib::ContentReader& read) {
      std::string body;
      read([&](const char* bytes, std::size_t count) {
        body.append(bytes, count);
        return true;
      });
      answer(describe(request, std::move(body)), response);
    });
    // Reopening takes the port of the first time, so that addresses already given to the game
    // still lead here.
    if (port == 0) {
      port = server->bind_to_any_port(address);
      if (port < 0) throw std::runtime_error("no loopback port is free");
    } else if (!server->bind_to_port(address, port)) {
      throw std::runtime_error("the loopback port could not be opened again");
    }
    // The game asks for dozens of pictures at once, and the library queues only five connections:
    // the rest would wait a second for the system to send their first packet again.
    ::listen(listening, acceptQueue);
    thread = std::jthread([this] { server->listen_after_bind(); });
    while (!server->is_running()) std::this_thread::sleep_for(100us);
  }

  void close() {
    // Nothing is open after an earlier close(), so calling it again does nothing.
    if (!server) return;
    // The server waits for every answer to end before it closes.
    isClosing = true;
    // Comes after isClosing is set: a reply that reads the new count as its own then sees the flag
    // and does not wait. The other way round, it could sleep with nobody left to wake it.
    ++releases;
    releases.notify_all();
    server->stop();
    // Assigning an empty thread joins the old one, which must end before the server that it runs
    // is destroyed.
    thread = {};
    server.reset();
    isClosing = false;
  }

  std::recursive_mutex mutex;
  std::map<std::string, Handler> handlers;
  Alteration alteration;
  std::vector<ServedRequest> requests;
  std::atomic<bool> isStopping = false;
  std::atomic<bool> isClosing = false;
  std::atomic<int> releases = 0;
  std::unique_ptr<httplib::Server> server;
  std::string address;  ///< Of this machine, that it listens on.
  int listening = -1;   ///< The server's socket, which it opens as it binds.
  int port = 0;
  std::jthread thread;
};

LoopbackServer::LoopbackServer(std::string address) : state_(std::make_unique<State>()) {
  state_->address = std::move(address);
  state_->open();
}

LoopbackServer::~LoopbackServer() {
  // Frees the silent and stalled replies first, since close() waits for every answer to end and
  // would otherwise not return.
  state_->isStopping = true;
  state_->isStopping.notify_all();
  releaseHeld();
  state_->close();
}

void LoopbackServer::releaseHeld() {
  ++state_->releases;
  state_->releases.notify_all();
}

void LoopbackServer::setRefusing(bool isRefusing) {
  if (isRefusing) {
    state_->close();
  } else if (!state_->server) {
    state_->open();
  }
}

int LoopbackServer::port() const {
  return state_->port;
}

std::string LoopbackServer::url(std::string_view path) const {
  const std::string& address = state_->address;
  const bool isIpv6 = address.find(':') != std::string::npos;
  return fmt::format("http://{}:{}{}", isIpv6 ? "[" + address + "]" : address, port(), path);
}

int LoopbackServer::closedPort() {
  return 1;  // Reserved for a service long out of use, and never handed to another test's server.
}

void LoopbackServer::handle(std::string path, Handler handler) {
  const std::scoped_lock lock(state_->mutex);
  // Replaces an earlier handler of the same path. A path that ends in a star serves whatever
  // begins with the rest.
  state_->handlers[std::move(path)] = std::move(handler);
}

void LoopbackServer::serve(std::string path, ServedReply reply) {
  // Each request gets its own copy, so an alteration does not carry over to the next reply.
  handle(std::move(path), [reply = std::move(reply)](const ServedRequest&) { return reply; });
}

void LoopbackServer::serve(std::string path, std::string body, int status) {
  serve(std::move(path), ServedReply{.status = status, .body = std::move(body)});
}

void LoopbackServer::alterReplies(Alteration alteration) {
  const std::scoped_lock lock(state_->mutex);
  // There is one alteration at a time; a new one takes the place of the last.
  state_->alteration = std::move(alteration);
}

std::vector<ServedRequest> LoopbackServer::requests(std::string_view path) const {
  const std::scoped_lock lock(state_->mutex);
  std::vector<ServedRequest> found = state_->requests;
  // An empty path keeps all requests; otherwise the path must match exactly, and a star has no
  // special meaning here.
  std::erase_if(found, [&](const auto& request) { return !path.empty() && request.path != path; });
  return found;
}

// Goes through the text once, so the ampersands that it adds are not escaped again. Single quotes
// stay as they are, so an attribute with such text needs double quotes.
std::string escapeHtml(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '&': escaped += "&amp;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

}  // namespace vantoro
